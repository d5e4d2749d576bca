/*
 * Each late frame, measures where the tubes stand, lays the shelves under them, sets the height of
 * the goals and fits the camera around it all. The shelves use the bare bounds of the feet, so
 * they are placed before the margins are added.
 */
#include "scenes/puzzle/board_framing.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "scenes/style.hpp"

namespace scenes {
namespace {

using engine::Rect;
using engine::Vec2;

// Around the feet of the tubes: the shelf below them, and above them the glass and room to pour.
constexpr float kSideMargin = 0.85f, kBelow = 0.75f, kAbove = 5.15f;
constexpr float kShelfOverhang = 0.76f;
/// A tube that pours lies across half of this.
constexpr float kLeastWidth = 7.9f;
constexpr float kGoalsHeight = 2.6f;

}  // namespace

Rect boardArea() {
  const Rect safe = engine::Screen::safeArea();
  const float pixels = engine::ui::Canvas::pixelsPerUnit();
  return Rect::between(safe.low() + Vec2(0, style::kHudBottomHeight * pixels),
                       safe.high() - Vec2(0, style::kHudTopHeight * pixels));
}

void BoardFraming::onLateFrame() {
  // Without tubes the bounds would stay infinite, so the last framing is kept.
  if (board->tubes.empty()) return;
  Vec2 low(INFINITY), high(-INFINITY);
  for (const auto& tube : board->tubes) {
    const Vec2 foot = tube->worldHome();
    low = glm::min(low, foot);
    high = glm::max(high, foot);
  }
  placeShelves(Rect::between(low, high));

  high.y += kAbove;
  board->goalGroup->localPosition.y = high.y - 0.6f;
  if (board->goalGroup->activeSelf() && !board->requireTubes.empty()) high.y += kGoalsHeight;
  frame(Rect::between(low - Vec2(kSideMargin, kBelow), high + Vec2(kSideMargin, 0)));
}

void BoardFraming::placeShelves(const Rect& tubeFeet) {
  for (int row = 0; row < std::ssize(shelves); ++row) {
    engine::SpriteRenderer& shelf = *shelves[row];
    const float height = row * board->distanceRows;
    // Rows count up from the lowest feet: with one row the span is 0, so a second shelf at a
    // positive distance is hidden.
    shelf.object().setActive(height <= tubeFeet.height);
    shelf.object().setPosition({tubeFeet.center().x, tubeFeet.y + height, 3});
    shelf.size.x = tubeFeet.width + 2 * kShelfOverhang;
  }
}

void BoardFraming::frame(const Rect& content) {
  const Rect area = boardArea();
  if (area.empty()) return;
  // The tighter direction decides: 1000 by 1500 pixels for 5 by 5.9 units gives min(1000 / 7.9,
  // 1500 / 5.9), about 127.
  const float pixelsPerUnit = std::min(area.width / std::max(content.width, kLeastWidth), area.height / content.height);
  // If the free area's centre is 100 pixels above the screen's, at 100 pixels per unit the camera
  // aims 1 unit lower.
  const Vec2 centre = content.center() + (engine::Screen::size() / 2.f - area.center()) / pixelsPerUnit;

  engine::Camera& camera = *board->Camre2D;
  camera.orthographicSize = engine::Screen::size().y / 2 / pixelsPerUnit;
  object().localPosition = engine::Vec3(centre - Vec2(camera.object().localPosition), 0);
}

}  // namespace scenes
