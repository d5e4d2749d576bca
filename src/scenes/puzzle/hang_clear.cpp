#include "scenes/puzzle/hang_clear.hpp"

#include <algorithm>
#include <optional>

#include "engine/scene/collider.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/label.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "scenes/style.hpp"

namespace scenes {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// Room between what hangs and what shows over it, as a share of the screen's height.
constexpr float kClearance = 0.006f;
constexpr float kLeastShrink = 0.25f, kShrinkStep = 0.01f;
/// What a place to one side costs, as a share of its size: a thing is better a little smaller where it belongs.
constexpr float kAsideCost = 0.25f;
/// Places this much nearer than another, in pixels, are as near.
constexpr float kTie = 0.5f;

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.high().x && b.x < a.high().x && a.y < b.high().y && b.y < a.high().y;
}

Rect grown(const Rect& rect, float by) { return Rect::between(rect.low() - by, rect.high() + by); }

Rect scaledAbout(const Rect& rect, Vec2 about, float scale) {
  return Rect::between(about + (rect.low() - about) * scale, about + (rect.high() - about) * scale);
}

Rect moved(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

/// The glass from its place up to where a tap lifts it, so that nothing has to move when a tube is picked up.
Rect tubeBounds(const game::Tube& tube, const engine::Camera& camera) {
  const engine::BoxCollider& box = *tube.collider;
  const Vec3 scale = tube.object().localScale, half = box.size * scale / 2.f, centre = box.center * scale;
  const engine::Mat4& board = tube.object().parent()->worldMatrix();
  const Vec3 foot = engine::transformPoint(board, tube.home());
  const Vec3 lifted = engine::transformPoint(board, tube.home() + engine::kUp * game::Tube::kLift);
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec3 corner :
       {foot + centre - half, foot + centre + half, lifted + centre - half, lifted + centre + half}) {
    const Vec2 pixel(camera.worldToScreen(corner));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return Rect::between(low, high);
}

/// Whether it is part of a dialog or a hint over the HUD, which lies beside a dim: that darkens the level for a while,
/// and nothing that hangs makes way for it.
bool inDialog(const engine::Object& object) {
  for (const engine::Object* up = object.parent(); up; up = up->parent()) {
    if (std::ranges::any_of(up->ownedChildren(), [](const auto& child) { return child->tag == style::kDimTag; })) {
      return true;
    }
  }
  return false;
}

/// In pixels: the tubes' glass, and each button and text that stays over the level.
std::vector<Rect> whatShowsOver() {
  std::vector<Rect> shown;
  const auto& board = game::LevelManager::Instance;
  if (board && board->Camre2D) {
    for (const auto& tube : board->tubes) shown.push_back(tubeBounds(*tube, *board->Camre2D));
  }
  const Rect screen = Rect::between(Vec2(0), engine::Screen::size());
  for (const engine::ui::Canvas* canvas : engine::ui::Canvas::all()) {
    if (canvas->sortingOrder < style::kHudOrder || canvas->sortingOrder >= style::kScreenOrder) continue;
    engine::ui::walk(*canvas, engine::ui::Pressing::Ignored, [&](const engine::ui::Shown& seen) {
      const auto* widget = seen.object->widget();
      const auto* label = dynamic_cast<const engine::ui::Label*>(widget);
      if (!seen.object->get<engine::ui::Button>() && !(label && !label->text.empty())) return;
      if (inDialog(*seen.object)) return;
      const Rect bounds = engine::ui::boundsOf(widget->rect(), seen.toPixels).clippedTo(seen.clip);
      if (!bounds.empty() && bounds.size() != screen.size()) shown.push_back(bounds);
    });
  }
  return shown;
}

/// Takes a point to where the camera, with its mount at rest, would see it. The 3D views sway by turning the
/// camera's mount, and a place found for one moment of the sway would not be the one found for the next: it is found
/// for the view at rest, and the drift of what hangs keeps it clear to either side.
engine::Mat4 swayUndone(const engine::Camera& camera) {
  const engine::Object* mount = camera.object().parent();
  if (!mount) return engine::Mat4(1);
  const engine::Mat4 above = mount->parent() ? mount->parent()->worldMatrix() : engine::Mat4(1);
  const engine::Mat4 atRest =
      above * glm::scale(glm::translate(engine::Mat4(1), mount->localPosition), mount->localScale);
  return mount->worldMatrix() * glm::inverse(atRest);
}

bool sameAs(std::span<const Rect> these, std::span<const Rect> those) {
  return std::ranges::equal(these, those, [](const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.low() - b.low()), Vec2(1))) &&
           glm::all(glm::lessThan(glm::abs(a.high() - b.high()), Vec2(1)));
  });
}

}  // namespace

HangClear::Place HangClear::place(const Rect& seen, Vec2 hook, const Rect& screen, std::span<const Rect> shown,
                                  const Hanging& hanging, const Place& before, const std::optional<Opening>& through) {
  const float room = kClearance * screen.height;
  const auto clearOfShown = [&](const Rect& rect) {
    return std::ranges::none_of(shown, [&](const Rect& other) { return overlap(grown(rect, room), other); });
  };
  // Its rest is where the room has it, behind an arch or not. Where it moves to, it shows whole through the arch, all
  // but its top slack.
  const float inside = through ? through->radius - room : 0;
  const auto reachOf = [&](const Rect& rect) {
    return std::max(through->centre.x - rect.x, rect.high().x - through->centre.x);
  };
  const auto shownTop = [&](const Rect& rect) { return rect.high().y - hanging.slack * rect.height; };
  const auto clear = [&](const Rect& rect) {
    if (!clearOfShown(rect)) return false;
    if (!through) return true;
    const float reach = reachOf(rect), above = shownTop(rect) - through->centre.y;
    return reach <= inside && (above <= 0 || reach * reach + above * above <= inside * inside);
  };
  if (clearOfShown(seen)) return {};

  // Each size from its own down, at the hook's x or beside one of the others, at the height nearest its rest that
  // is clear. The top may rise out of sight by the slack, and sink by its own height at most, whatever its size: it
  // hangs from above.
  std::optional<Place> best;
  float bestWorth = -INFINITY;
  for (float scale = 1; scale >= kLeastShrink - 1e-4f && scale > bestWorth; scale -= kShrinkStep) {
    const Rect rect = scaledAbout(seen, hook, scale);
    // Aside, it hangs in the middle of the room between another and the screen's edge, not pressed against it.
    std::vector<float> asides{0};
    // Behind an arch, the arch's sides are its edges.
    const float left = through ? std::max(screen.x, through->centre.x - inside) : screen.x;
    const float right = through ? std::min(screen.high().x, through->centre.x + inside) : screen.high().x;
    for (const Rect& other : hanging.movesAside ? shown : std::span<const Rect>()) {
      asides.push_back((left + other.x - room) / 2 - rect.center().x);
      asides.push_back((other.high().x + room + right) / 2 - rect.center().x);
    }
    for (const float aside : asides) {
      const float worth = scale - (aside != 0 ? kAsideCost : 0);
      const Rect beside = moved(rect, {aside, 0});
      if (worth < bestWorth || (aside != 0 && (beside.x < screen.x || beside.high().x > screen.high().x))) continue;
      std::vector<float> heights{0};
      const float highest = screen.high().y + hanging.slack * beside.height - beside.high().y;
      for (const Rect& other : shown) {
        heights.push_back(other.high().y + room - beside.y);
        heights.push_back(other.y - room - beside.high().y);
      }
      // Up to the arch.
      if (through && reachOf(beside) <= inside) {
        const float reach = reachOf(beside);
        heights.push_back(through->centre.y + std::sqrt(inside * inside - reach * reach) - shownTop(beside) - 0.5f);
      }
      for (const float rise : heights) {
        const Place candidate{scale, {aside, rise}};
        // Of two as near, as on either side of a board in the middle, the one nearer where it hung before, so
        // that it does not cross over when something that it keeps clear of comes or goes.
        const auto nearer = [&] {
          const float by = glm::length(best->shift) - glm::length(candidate.shift);
          return by > kTie || (by > -kTie &&
                               glm::distance(candidate.shift, before.shift) < glm::distance(best->shift, before.shift));
        };
        if (rise > highest || rise < -seen.height || !clear(moved(beside, {0, rise}))) continue;
        if (!best || worth > bestWorth || nearer()) best = candidate, bestWorth = worth;
      }
    }
    if (!hanging.shrinks) break;
  }
  if (best) return *best;
  // Nothing fits: out of sight, as small as it may be, and clear of the edge that it might peep over as it sways.
  const float least = hanging.shrinks ? kLeastShrink : 1;
  return {least, {0, screen.high().y + room - scaledAbout(seen, hook, least).y}};
}

std::vector<Rect> HangClear::glassShown() {
  std::vector<Rect> glass;
  const auto& board = game::LevelManager::Instance;
  if (board && board->Camre2D) {
    for (const auto& tube : board->tubes) glass.push_back(tubeBounds(*tube, *board->Camre2D));
  }
  return glass;
}

Rect HangClear::screenBounds(const engine::Camera& camera, const engine::Mat4& world, const Rect& rect, float depth) {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec2 corner : {rect.low(), rect.high(), Vec2(rect.x, rect.high().y), Vec2(rect.high().x, rect.y)}) {
    // A flat one once.
    for (int side = depth != 0 ? -1 : 1; side <= 1; side += 2) {
      const Vec2 pixel(camera.worldToScreen(engine::transformPoint(world, Vec3(corner, side * depth))));
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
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
  shownWhenPlaced_.clear();
  settledIn_ = ~std::uint64_t(0);
  settle();
}

void HangClear::onLateFrame() { settle(); }

const std::vector<Rect>& HangClear::Seen::through(const engine::Camera& camera, const engine::Mat4& world) {
  const engine::Mat4 by = camera.projection() * camera.view() * world;
  if (by == seenBy && camera.pixelRect() == screen) return pixels;
  seenBy = by;
  screen = camera.pixelRect();
  pixels.clear();
  for (const Rect& part : parts) {
    const Rect seen = screenBounds(camera, world, part);
    if (overlap(seen, screen)) pixels.push_back(seen);
  }
  return pixels;
}

const std::vector<Rect>& HangClear::partsSeen() {
  if (partsSeen_.parts.empty()) {
    partsSeen_.parts = hanging_.parts.empty() ? std::vector{hanging_.bounds} : hanging_.parts;
    // Each part as far as it drifts to either side, as its own place is found for.
    const Vec2 drift(std::abs(hanging_.drift), 0);
    for (Rect& part : partsSeen_.parts) part = Rect::between(part.low() - drift, part.high() + drift);
  }
  return partsSeen_.through(*camera_, swayUndone(*camera_) * object().worldMatrix());
}

void HangClear::settle() {
  if (settledIn_ == engine::Time::frame()) return;
  settledIn_ = engine::Time::frame();
  object().localPosition = rest_;
  object().localScale = scale_;
  const auto& board = game::LevelManager::Instance;
  if (!camera_ || !board || board->tubes.empty()) return;

  // Where it hangs at rest, to the ends of its drift.
  const Rect& rest = hanging_.bounds;
  const Vec2 drift(std::abs(hanging_.drift), 0);
  const engine::Mat4 undone = swayUndone(*camera_);
  const Rect seen = screenBounds(*camera_, undone * object().worldMatrix(),
                                 Rect::between(rest.low() - drift, rest.high() + drift), hanging_.depth);
  const Vec3 hook = object().position();
  const auto pixelOf = [&](Vec3 point) { return Vec2(camera_->worldToScreen(engine::transformPoint(undone, point))); };
  const Vec2 hookPixel = pixelOf(hook);
  const Rect screen = camera_->pixelRect();
  std::vector<Rect> shown = whatShowsOver();
  for (const auto& other : others_) {
    if (!other || !other->camera_ || !other->object().activeInHierarchy()) continue;
    other->settle();
    std::ranges::copy(other->partsSeen(), std::back_inserter(shown));
  }
  for (Standing& standing : standing_) {
    if (!standing.space) continue;
    std::ranges::copy(standing.seen.through(*camera_, undone * standing.space->worldMatrix()),
                      std::back_inserter(shown));
  }
  std::optional<Opening> through;
  if (hanging_.through && object().parent()) {
    const engine::Mat4& room = object().parent()->worldMatrix();
    const Vec2 centre = pixelOf(engine::transformPoint(room, hanging_.through->centre));
    const Vec2 side =
        pixelOf(engine::transformPoint(room, hanging_.through->centre + engine::kRight * hanging_.through->radius));
    through = Opening{Vec3(centre, 0), glm::distance(centre, side)};
  }

  const auto placed = [&] { return moved(scaledAbout(seen, hookPixel, place_.scale), place_.shift); };
  const bool stillClear = std::ranges::none_of(shown, [&](const Rect& other) { return overlap(placed(), other); });
  if (screen != screenWhenPlaced_ || !sameAs(shown, shownWhenPlaced_) || !stillClear) {
    place_ = place(seen, hookPixel, screen, shown, hanging_, place_, through);
    shownWhenPlaced_ = shown;
    screenWhenPlaced_ = screen;
  }

  object().localScale = scale_ * place_.scale;
  const Vec2 pixelsPerUnit(pixelOf(hook + engine::kRight).x - hookPixel.x, pixelOf(hook + engine::kUp).y - hookPixel.y);
  if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
  const Vec3 shift(place_.shift / pixelsPerUnit, 0);
  const engine::Object* parent = object().parent();
  object().localPosition += parent ? Vec3(glm::inverse(parent->worldMatrix()) * engine::Vec4(shift, 0)) : shift;
}

}  // namespace scenes
