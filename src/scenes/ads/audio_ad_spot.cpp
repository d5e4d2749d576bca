/*
 * Moves the icon of a playing audio ad to the spot where it covers the least of what a finger
 * could work. Each late frame collects the tappable areas, measures the overlap by placing the
 * widget at the spots in turn, and leaves it at the best one. The chosen spot is kept in at_
 * between frames, and `spots` must hold at least one place.
 */
#include "scenes/ads/audio_ad_spot.hpp"

#include "engine/scene/collider.hpp"
#include "engine/ui/inspect.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "scenes/puzzle/hang_clear.hpp"
#include "sdk/ads/inscene/ad_audio_helper.hpp"

namespace scenes {
namespace {

using engine::Rect;
using engine::Vec2;

/// What the icon keeps between itself and a control, as a share of its side.
constexpr float kClearance = 0.12f;

/// In pixels: where a tap reaches the tube.
Rect tapArea(const game::Tube& tube, const engine::Camera& camera) {
  const engine::BoxCollider& box = *tube.collider;
  // The face of the box in its own x and y; half the depth is passed on separately.
  const Rect face = Rect::between(Vec2(box.center - box.size / 2.f), Vec2(box.center + box.size / 2.f));
  return HangClear::screenBounds(camera, box.object().worldMatrix(), face, box.size.z / 2);
}

/// In pixels: all that a finger could work now.
std::vector<Rect> workable() {
  std::vector<Rect> areas;
  for (const engine::ui::Control& control : engine::ui::reachableControls()) areas.push_back(control.area);
  const auto& board = game::LevelManager::Instance;
  if (board && board->Camre2D && board->takesTaps()) {
    const engine::ui::TapMap widgets;
    for (const auto& tube : board->tubes) {
      // A tube whose centre lies under a widget is left out, since the widget would take the tap.
      if (!widgets.at(Vec2(board->Camre2D->worldToScreen(tube->collider->worldCenter())))) {
        areas.push_back(tapArea(*tube, *board->Camre2D));
      }
    }
  }
  return areas;
}

float coveredBy(const Rect& icon, const std::vector<Rect>& areas) {
  // Added on every side: an icon of 100 by 50 pixels keeps 12 to the left and right and 6 above
  // and below.
  const Vec2 margin = icon.size() * kClearance;
  const Rect reach = Rect::between(icon.low() - margin, icon.high() + margin);
  float covered = 0;
  for (const Rect& area : areas) {
    const Rect common = reach.clippedTo(area);
    // Where areas overlap each other the shared part counts more than once, so the sum serves to
    // compare spots.
    covered += common.width * common.height;
  }
  return covered;
}

}  // namespace

void AudioAdSpot::onLateFrame() {
  engine::ui::Widget& widget = *object().widget();
  const auto& audio = zuvizi::sdk::AdAudioHelper::Instance;
  if (!audio || !audio->isPlaying()) {
    // Goes back to the first spot once after the ad, and only if the icon had moved.
    if (std::exchange(at_, 0) != 0) widget.place(spots.front());
    return;
  }

  const std::vector<Rect> areas = workable();
  const auto coveredAt = [&](std::size_t spot) {
    // The widget has to be placed before its screen rectangle can be read, so every measurement
    // moves it.
    widget.place(spots[spot]);
    return coveredBy(widget.screenRect(), areas);
  };
  float least = coveredAt(at_);
  // A free spot is kept even if an earlier one has become free too, which stops the icon from
  // hopping about.
  if (least == 0) return;
  std::size_t best = at_;
  // Ends at the first spot that covers nothing. If none does, only a strictly smaller overlap
  // wins, so a tie leaves the icon where it was.
  for (std::size_t spot = 0; spot < spots.size() && least > 0; ++spot) {
    if (const float covered = coveredAt(spot); covered < least) {
      least = covered;
      best = spot;
    }
  }
  // Needed even when the best spot is the old one, because the search left the widget at the last
  // spot it tried.
  widget.place(spots[at_ = best]);
}

}  // namespace scenes
