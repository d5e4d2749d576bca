#include "scenes/puzzle/hang_clear.hpp"

#include <algorithm>

#include "engine/scene/collider.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/tube.hpp"

namespace scenes {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// Room below what hangs, in the hook's units.
constexpr float kClearance = 0.1f;
constexpr float kLeastShrink = 0.5f;

/// The glass at its place.
Rect tubeBounds(const game::Tube& tube, const engine::Camera& camera) {
  const engine::BoxCollider& box = *tube.collider;
  const Vec3 scale = tube.object().localScale, half = box.size * scale / 2.f, centre = box.center * scale;
  const Vec3 foot = tube.worldHome();
  const Vec2 low(camera.worldToScreen(foot + centre - half)), high(camera.worldToScreen(foot + centre + half));
  return Rect::between(glm::min(low, high), glm::max(low, high));
}

}  // namespace

Rect HangClear::screenBounds(const engine::Camera& camera, const engine::Mat4& world, const Rect& rect) {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec2 corner : {rect.low(), rect.high(), Vec2(rect.x, rect.high().y), Vec2(rect.high().x, rect.y)}) {
    const Vec2 pixel(camera.worldToScreen(engine::transformPoint(world, Vec3(corner, 0))));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return Rect::between(low, high);
}

void HangClear::onCreate() {
  rest_ = object().localPosition;
  scale_ = object().localScale;
}

void HangClear::onEnable() {
  for (engine::Object* up = object().parent(); up && !camera_; up = up->parent()) {
    if (auto* camera = up->getInChildren<engine::Camera>()) camera_ = *camera;
  }
  onLateFrame();
}

void HangClear::onLateFrame() {
  object().localPosition = rest_;
  object().localScale = scale_;
  const auto& board = game::LevelManager::Instance;
  if (!camera_ || !board || !board->Camre2D || board->tubes.empty()) return;

  // Where it hangs at the ends of its drift, with a little room below.
  const Rect& rest = hanging_.bounds;
  const Vec2 widened(std::abs(hanging_.drift) + kClearance, kClearance);
  const Rect lights = screenBounds(*camera_, object().worldMatrix(),
                                   Rect::between(rest.low() - widened, rest.high() + Vec2(widened.x, 0)));
  float lowest = lights.y;
  for (const auto& tube : board->tubes) {
    const Rect glass = tubeBounds(*tube, *board->Camre2D);
    if (glass.x < lights.high().x && lights.x < glass.high().x) lowest = std::max(lowest, glass.high().y);
  }
  if (lowest <= lights.y) return;

  const float top = lights.high().y, height = lights.height, need = lowest - lights.y;
  float lift = need;
  if (hanging_.shrinks) {
    lift = std::clamp(camera_->pixelRect().high().y + hanging_.slack * height - top, 0.f, need);
    const float shrink = std::max(std::min(1.f, (top + lift - lowest) / height), kLeastShrink);
    lift = lowest - top + shrink * height;
    object().localScale = scale_ * Vec3(shrink, shrink, 1);
  }
  const Vec3 hook = object().position();
  const float pixelsPerUnit = camera_->worldToScreen(hook + engine::kUp).y - camera_->worldToScreen(hook).y;
  if (pixelsPerUnit > 0) object().localPosition.y += lift / pixelsPerUnit;
}

}  // namespace scenes
