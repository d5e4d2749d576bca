/*
 * Shows the frame rate, tints a sprite from typed text, and lets fingers pan, zoom and turn a
 * camera. The gestures share one method: a finger's pixels, now and before its last move, are cast
 * onto a plane through the object, and the camera moves to make up the difference. `onFrame` sets
 * that plane first, because `pan` and `pinch` both measure on it.
 */
#include "game/house/debug_helpers.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui.hpp"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

constexpr float kLabelPixels = 100, kMaxPinch = 10;

}  // namespace

void FPSController::onCreate() {
  ui::Canvas& canvas = ui::addCanvas(&object(), "FPS", std::numeric_limits<short>::max());
  const ui::TextStyle style{.color = engine::rgb(0xFFEF00), .align = ui::Align::Left};
  label_ = ui::label(canvas.object(), "Label", "", style, ui::stretch());
}

void FPSController::onFrame() {
  // Each frame closes a tenth of the gap, which evens out single spikes: from 10 ms, one frame of
  // 110 ms brings the mean to 20 ms.
  deltaTime += (engine::Time::delta() - deltaTime) * 0.1f;
  // Keeps the rate below from dividing by zero before any time has passed.
  if (deltaTime <= 0) return;
  label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);

  const float unitsPerPixel = 1 / ui::Canvas::pixelsPerUnit();
  const auto fontPixels = float(engine::Screen::height() * 5 / 110);
  // A label centres its line in height, so a box of one line keeps the text at the top.
  const Vec2 box(engine::Screen::size().x, std::min(fontPixels * 1.3f, kLabelPixels));
  // `yShow` counts down from the top while the anchor counts up, hence the flip.
  const Vec2 corner(xShow, 1 - yShow);
  label_->style.size = fontPixels * unitsPerPixel;
  label_->place({corner, corner, Vec2(0), box * unitsPerPixel, ui::kTopLeft});
}

std::optional<engine::Color> parseHtmlColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Up to four digits are read singly and more in pairs, so "F80" has three channels. Five or
  // seven digits leave a remainder and are refused.
  const std::size_t width = text.size() <= 4 ? 1 : 2, channels = text.size() / width;
  if (text.size() % width != 0 || channels < 3 || channels > 4) return std::nullopt;

  // Starting from white leaves alpha at 1 when only three channels are given.
  engine::Color color = engine::kWhite;
  for (std::size_t i = 0; i < channels; ++i) {
    const char *first = text.data() + i * width, *last = first + width;
    unsigned value = 0;
    // A pair such as "1G" stops the parse before its end, which refuses the whole text.
    if (std::from_chars(first, last, value, 16).ptr != last) return std::nullopt;
    color[static_cast<int>(i)] = float(value) / (width == 1 ? 15.f : 255.f);
  }
  return color;
}

void test::onFrame() {
  if (const auto color = parseHtmlColor(object().require<ui::TextField>().text())) spr->color = *color;
}

void testDrag::onCreate() {
  if (!Camera) Camera = engine::Camera::main();
}

void testDrag::onFrame() {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  if (touches.empty()) return;
  Plane = {object().up(), -glm::dot(object().up(), object().position())};
  pan(touches[0]);
  if (touches.size() >= 2) pinch(touches[0], touches[1]);
}

std::optional<Vec3> testDrag::pointUnder(Vec2 pixel) const {
  const engine::Ray ray = Camera->screenRay(pixel);
  const float slope = glm::dot(ray.direction, Plane.normal);
  // A ray almost parallel to the plane has no usable meeting point, and one that meets it behind
  // its origin is refused below.
  if (std::abs(slope) < 1e-6f) return std::nullopt;
  const float along = -(glm::dot(ray.origin, Plane.normal) + Plane.distance) / slope;
  if (along <= 0) return std::nullopt;
  return ray.at(along);
}

void testDrag::pan(const engine::Touch& touch) {
  if (touch.phase != engine::Touch::Phase::Moved) return;
  const auto before = pointUnder(touch.position - touch.delta), now = pointUnder(touch.position);
  // Moving by the old point minus the new one brings the old point back under the finger.
  if (before && now) Camera->object().setPosition(Camera->object().position() + *before - *now);
}

void testDrag::pinch(const engine::Touch& first, const engine::Touch& second) {
  const auto at = [this](Vec2 pixel) { return pointUnder(pixel).value_or(Vec3(0)); };
  const Vec3 a = at(first.position), b = at(second.position);
  const Vec3 a0 = at(first.position - first.delta), b0 = at(second.position - second.delta);
  const float factor = glm::distance(a, b) / glm::distance(a0, b0);
  // The negated test also turns away NaN and infinity, which arise when the fingers' earlier
  // points coincide.
  if (!(factor > 0 && factor <= kMaxPinch)) return;

  engine::Object& rig = Camera->object();
  // Fingers twice as far apart give a factor of 2, which halves the camera's distance to the first
  // finger's point.
  rig.setPosition(a + (rig.position() - a) / factor);
  if (!Rotate || glm::dot(b - b0, b - b0) < 1e-10f) return;

  const Vec3 from = b - a, to = b0 - a0;
  // The signed angle runs from the fingers' present line back to the earlier one, so the camera
  // turns to undo their twist.
  const float angle = std::atan2(glm::dot(glm::cross(from, to), Plane.normal), glm::dot(from, to));
  const engine::Quat turn = engine::turnAbout(Plane.normal, glm::degrees(angle));
  rig.setPosition(a + turn * (rig.position() - a));
  rig.setRotation(turn * rig.rotation());
}

}  // namespace game
