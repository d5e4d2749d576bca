/*
 * Moves the player's row up the list in steps chained through play(): AnimUpRank lifts it, climb
 * carries it to its new place, settle lands it while the passed rows step down, and
 * handOutBackgrounds ends the chain. Each tween is held in phase_ and starts the next step on
 * completion, so the steps share from_, to_, myRank and passed_. AnimUpRank has to come first,
 * since it sets both ranks and spawns the row.
 */
#include "game/ranking/testtttt.hpp"

#include <cmath>

#include "game/puzzle/prefs_utils.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/ranking/player_list.hpp"

namespace game {
namespace {

constexpr float kLiftSeconds = 0.5f, kLiftedScale = 1.05f;
/// The player's row is shown as this row of the view, so a shorter climb needs no scrolling.
constexpr int kRowInView = 6;
constexpr int kPodiumPlaces = 3;

}  // namespace

void testtttt::onEnable() {
  player->txtName->text = player->userName = PrefsUtils::PlayerName();
  if (playerList->myRank == 0) player->DisPlayFlag(playerCountry());
}

void testtttt::scrollToRank(int rank) {
  scrollView->scrollTo(playerList->distance * static_cast<float>(std::max(rank - kRowInView, 0)));
}

// Takes a pending newPos first, so that a climb not yet begun is also carried through to its end.
void testtttt::finish() {
  AnimUpRank();
  skipToEnd();
}

// Completing one tween starts the next, which replaces phase_, so this loops until no step is left
// and completes a copy.
void testtttt::skipToEnd() {
  while (phase_.running()) engine::Tween(phase_).complete();
}

void testtttt::play(float seconds, std::function<void(float)> pose, engine::Action next) {
  phase_ = engine::tween::value(*this, 0, 1, seconds, std::move(pose)).ease(eeee).onComplete(std::move(next));
}

void testtttt::AnimUpRank() {
  if (newPos == 0 || playerList->myRank == 0) return;
  skipToEnd();
  from_ = playerList->myRank;
  // Zeroed as it is read, so that one result is animated once.
  to_ = std::exchange(newPos, 0);
  playerList->recordResult(dailyLevel->myInfo);
  player->show(dailyLevel->myInfo);
  scrollToRank(from_);
  // Without a better place, the new result is recorded and shown, but no row moves.
  if (to_ >= from_) return;

  myRank = playerList->SpawnPlayerInfo(from_ - 1);
  myRank->showRank(to_);  // While it grows; the climb then counts down from the old place.
  engine::Object& row = myRank->object();
  row.setSiblingIndex(row.parent()->childCount());
  scrollView->draggable = false;
  const auto grow = [this](float t) { myRank->object().localScale = engine::Vec3(std::lerp(1.f, kLiftedScale, t)); };
  play(kLiftSeconds, grow, owned(&testtttt::climb));
}

void testtttt::climb() {
  const int places = from_ - to_;
  const float startOffset = scrollView->offset();
  const auto pose = [this, places, startOffset](float t) {
    const float goal = playerList->heightOfRank(to_);
    myRank->object().localPosition.y = std::lerp(playerList->heightOfRank(from_), goal, t);
    // The number follows the position: from 10 to 7, halfway gives lround(1.5) = 2, so the row
    // shows 8.
    myRank->showRank(from_ - static_cast<int>(std::lround(static_cast<float>(places) * t)));
    if (places >= kRowInView) scrollView->scrollTo(std::lerp(startOffset, -goal, t));
  };
  // From deep in a long page, the climb would take minutes.
  play(time * static_cast<float>(std::min(places, PlayerList::kPlaces)), pose, owned(&testtttt::settle));
}

void testtttt::settle() {
  passed_ = playerList->promotePlayer(to_);
  scrollView->draggable = true;
  onArrival();
  const auto pose = [this](float t) {
    myRank->object().localScale = engine::Vec3(std::lerp(kLiftedScale, 1.f, t));
    for (const auto& row : passed_) {
      // A passed row starts one row above the height of its rank and reaches that height at t = 1.
      if (row)
        row->object().localPosition.y = playerList->heightOfRank(row->rankPlayer) + playerList->distance * (1 - t);
    }
  };
  play(kLiftSeconds, pose, owned(&testtttt::handOutBackgrounds));
}

void testtttt::handOutBackgrounds() {
  if (to_ > kPodiumPlaces) return;
  myRank->DisPlayBg();
  for (const auto& row : passed_) {
    // Includes fourth place, where the row pushed off the podium now stands.
    if (row && row->rankPlayer <= kPodiumPlaces + 1) row->DisPlayBg();
  }
}

}  // namespace game
