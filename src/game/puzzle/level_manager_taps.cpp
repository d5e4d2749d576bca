/*
 * Turns touches into picks and pours. Each frame onFrame first lets a waiting departure go, then
 * passes its guards and looks for a tube under the pointer. While currentSelectTube is set a tap
 * counts as the second one, which pours, drops the selection, refuses or is ignored; otherwise it
 * is a first tap. Once a pour starts, currentSelectTube is cleared but selectTube still names the
 * source, so another pick can follow at once.
 */
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/collider.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "game/puzzle/wave_water.hpp"
#include "game/ranking/daily_level.hpp"
#include "platform/text.hpp"

namespace game {
namespace {

/// Holds the colour that is on its way into a tube.
std::string incomingColorKey(const Tube& tube) { return fmt::format("tube_{}", tube.idTube); }

bool canBePicked(const Tube& tube) { return !tube.isBusy() && !tube.isFullData() && !tube.IsNone(); }

}  // namespace

void LevelManager::onFrame() {
  // This comes before the returns below, so a departure that waits is served even while the hint
  // holds the board.
  leaveOnceSettled();
  if (std::exchange(testLevelPass, false)) testBoard();
  // The old value is kept so that the log line is written only on the frame in which the hold
  // begins.
  const bool wasHeld = std::exchange(heldByHint_, !PrefsUtils::TutisShow());
  if (heldByHint_ && !wasHeld) engine::log("aaa_{}", platform::flagText(false));
  if (heldByHint_) return;
  if (GameManager::Instance->IsWin) IsStartPlay = false;
  if (!engine::Input::pointerDown() || !takesTaps()) return;
  if (Tube* tube = tubeAt(engine::Input::pointerPosition())) tap(*tube);
}

bool LevelManager::takesTaps() const {
  const GameManager& game = *GameManager::Instance;
  // A waiting departure blocks taps, or new pours could put it off without end.
  return Camre2D->running() && PrefsUtils::TutisShow() && !game.IsWin && !game.IsWait && !leaving_;
}

Tube* LevelManager::tubeAt(engine::Vec2 pixel) const {
  const auto hit = engine::raycast(Camre2D->screenRay(pixel), layerMask);
  // The collider may sit on a child of the tube's object, so the search goes up through the
  // parents.
  return hit ? hit->collider->object().getInParents<Tube>() : nullptr;
}

void LevelManager::testBoard() {
  std::vector<Data> position;
  // The count comes from the level's data, so an extra tube is left out.
  for (std::size_t id = 0; id < leveData.data.size(); ++id) position.push_back({tubes.at(id)->tubeColors});
  engine::log("tube count = {}", position.size());
  CheckLevelValid::TestLevelValid(position);
}

void LevelManager::tap(Tube& tube) { currentSelectTube ? secondTap(tube) : firstTap(tube); }

void LevelManager::firstTap(Tube& tube) {
  // The daily clocks start at the first tap on any tube, even one that cannot be picked.
  if (PrefsUtils::IsPlayDailyLevel()) {
    if (dailyLevel) dailyLevel->isPlay = true;
    IsStartPlay = true;
  }
  selectTube = nullptr;
  if (!canBePicked(tube) || !scriptAllowsFirstTap(tube)) return;
  // This may advance stepTut, which the script's test above reads, so it must come after that
  // test.
  moveHandOn(tube);
  if (tube.wave) tube.wave->StopWave();
  pickUp(tube);
  SoundManager::Instance->PlayOneShot(Sfx::kSelectTube);
}

void LevelManager::secondTap(Tube& target) {
  Tube& source = *selectTube;
  const int color = source.GetLastItem();
  // The first pour into a tube notes its colour. While the tube is still receiving, only a source
  // with the same colour on top may join in.
  if (!target.isContain) {
    engine::prefs().setInt(incomingColorKey(target), color);
  } else if (engine::prefs().getInt(incomingColorKey(target)) != color) {
    return refuse();
  }
  // Unlike a refusal, a tap that the script does not allow leaves the selection as it was.
  if (!scriptAllowsSecondTap(target)) return;
  if (PrefsUtils::Mode() == kWholeRunOntoOwnColor && !isScripted() && target.GetLastItem() != color) return refuse();
  if (&target == &source) return dropSelection();

  if (!source.CheckFill(target)) {
    // The player most likely meant to pick that tube instead.
    refuse();
    if (canBePicked(target)) pickUp(target);
    return;
  }
  if (target.isPouring) return dropSelection();
  if (target.isWillFull() || !source.willFit(target)) return refuse();

  currentSelectTube = nullptr;
  tutTap->hide();
  SetStatusTube(target, TubeStatus::Contain);
  source.Pouring(target, stepTut);
}

void LevelManager::pickUp(Tube& tube) {
  selectTube = currentSelectTube = tube;
  SetStatusTube(tube, TubeStatus::Pouring);
  // A tube that is still moving is only marked here; onTubefinishMove picks it up again once it
  // has come to rest.
  tube.iswaitPuring = tube.isMoving;
  if (!tube.isMoving) tube.select();
}

void LevelManager::dropSelection() {
  selectTube->iswaitPuring = false;
  if (!selectTube->isMoving) selectTube->unSelect();
  SetStatusTube(*selectTube, TubeStatus::Idle);
  selectTube = currentSelectTube = nullptr;
}

void LevelManager::refuse() {
  dropSelection();
  if (isScripted()) leaveScript();
  SoundManager::Instance->PlayOneShot(Sfx::kRefusePour);
}

void LevelManager::onTubefinishMove() {
  if (selectTube && selectTube->iswaitPuring && !selectTube->isMoving) pickUp(*selectTube);
}

void LevelManager::SetStatusTube(Tube& t, TubeStatus s) {
  // Setting one status clears the other, and Idle clears both.
  t.isPouring = s == TubeStatus::Pouring;
  t.isContain = s == TubeStatus::Contain;
}

bool LevelManager::anyTubeBusy() const {
  return std::ranges::any_of(tubes, [](const auto& tube) { return tube->isBusy(); });
}

}  // namespace game
