/*
 * Records the board step by step in the preferences and puts it back on undo. CacheAllTube writes
 * one tube's slots under a step, and BackStep reads them for StepCount, which undo has just
 * lowered. When the undos run out, a rewarded ad can refill them; another ad can add one extra
 * tube, whose slots must then be written for the earlier steps too. Both ads change the board or
 * the count only in their reward callback.
 */
#include "engine/engine.hpp"
#include "engine/scene/collider.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"
#include "game/puzzle/wave_water.hpp"
#include "game/screens/ad_breaks.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace game {
namespace {

using zuvizi::sdk::FIRhelper;

constexpr int kUndoDebounceMillis = 300;
constexpr const char* kAdPlacement = "in_game";

// Step 3, tube 1, slot 0 is kept under "step_3_tube_1_color_0".
std::string snapshotKey(int step, int tube, int slot) {
  return fmt::format("step_{}_tube_{}_color_{}", step, tube, slot);
}

Slots snapshot(int step, int tube) {
  Slots slots;
  for (int slot = 0; slot < kSlotCount; ++slot) slots[slot] = engine::prefs().getInt(snapshotKey(step, tube, slot));
  return slots;
}

}  // namespace

void LevelManager::CacheAllTube(int id, int step, const Tube& tub) {
  for (int slot = 0; slot < kSlotCount; ++slot)
    engine::prefs().setInt(snapshotKey(step, id, slot), tub.tubeColors[slot]);
}

void LevelManager::AddedTube(bool withExtraTube, int step) {
  const auto count = withExtraTube ? std::ssize(tubes) : std::ssize(leveData.data);
  for (int id = 0; id < count; ++id) CacheAllTube(id, step, *tubes.at(id));
}

void LevelManager::setStep() { setUndosLeft(backStep); }

void LevelManager::setUndosLeft(int count) {
  // The stored count and its label change together here, so the two agree.
  PrefsUtils::BackStep.set(count);
  stepBack->text = std::to_string(count);
}

void LevelManager::ClickBackStep() {
  const std::int64_t now = zuvizi::sdk::SdkUtil::CurrentTimeMilis();
  // A clock that was set back costs one tap, and not every tap until it has caught up.
  tclickBack = std::min(tclickBack, now);
  // After a tap accepted at 1000, one at 1300 is ignored and one at 1301 counts. An ignored tap
  // does not restart the wait.
  if (now - tclickBack <= kUndoDebounceMillis) return;
  tclickBack = now;

  if (StepCount > 0 && PrefsUtils::BackStep() > 0) {
    // Pours under way still change their tubes, so a restore now would mix two states. A tube that
    // is merely selected also blocks the undo.
    if (anyTubeBusy()) return;
    undo();
  }
  // This is tested after the undo, so spending the last one brings up the offer in the same tap.
  if (PrefsUtils::BackStep() == 0) {
    WatchAds5Step->show();
    iswatch = false;
  }
}

void LevelManager::undo() {
  for (const auto& tube : tubes) {
    if (tube->wave) tube->wave->StopWave();
    if (hasDancers()) tube->Stopshake();
  }
  setUndosLeft(PrefsUtils::BackStep() - 1);
  // The step must go down before the restore: from StepCount 3, the board comes back from snapshot
  // 2.
  --StepCount;
  BackStep();
}

void LevelManager::BackStep() {
  if (StepCount < 0) return;
  for (const auto& tube : tubes) {
    // The colours from before the restore are kept to tell below whether this tube changed. A
    // complete tube that did not change stays closed.
    const Slots currentColor = std::exchange(tube->tubeColors, snapshot(StepCount, tube->idTube));
    tube->UpdateTube(tube->fillSendCount);
    if (tube->iscomplete && tube->tubeColors != currentColor) reopen(*tube);
    tube->countColor4WillFill();
  }
  SameStep();
}

// The daily level has dancers whatever the skin, so the glass always comes back.
void LevelManager::reopen(Tube& tube) {
  tube.reopen();
  // The dance hides the glass after its waits, so left running it could hide this tube again.
  StopIEBreakAndDance();
}

// Pours that overlap leave two steps with the same snapshot, and an undo should always change something.
void LevelManager::SameStep() {
  const auto isAsBefore = [this](const auto& tube) {
    return tube->tubeColors == snapshot(StepCount - 1, tube->idTube);
  };
  // If the board just restored for step 4 equals snapshot 3, StepCount becomes 3 and the next undo
  // restores snapshot 2. At step 0 there is nothing earlier to compare.
  if (StepCount > 0 && std::ranges::all_of(tubes, isAsBefore)) --StepCount;
}

void LevelManager::watchAdsAdd5Step() {
  if (st) return;
  const auto onReward = owned([this] {
    iswatch = true;
    WatchAds5Step->hide();
    // The count is set to five, not raised by five.
    setUndosLeft(kUndoAllowance);
    engine::log("add 5 step OK");
  });
  const auto onEnd = owned([this] {
    st = false;
    engine::log("add 5step - Music on");
  });
  // With ads removed, the ad is over before the call returns.
  st = true;
  if (showRewardedAd({kAdPlacement, Retry::AddFiveSteps, onReward, onEnd})) {
    engine::log("add 5step - Music off");
  } else {
    // Without this, a call that returns false would leave the flag set and later taps would be
    // turned away.
    st = false;
  }
  FIRhelper::logEvent("click_add_5_Step_in_game");
}

void LevelManager::ClickAddTube() {
  if (isAddTube) return;
  if (anyTubeBusy()) return engine::log("cant add");
  const auto onReward = owned([this] {
    AddTube();
    engine::log("add tube ok");
    UIManager::Instance->EnableButton();
  });
  const auto onEnd = owned([] {
    engine::log("add tube - music on");
    UIManager::Instance->EnableButton();
  });
  if (showRewardedAd({kAdPlacement, Retry::AddTube, onReward, onEnd})) engine::log("add tube - music off");
  FIRhelper::logEvent("click_add_tube_in_game");
}

void LevelManager::AddTube() {
  if (std::exchange(isAddTube, true)) return;
  const Tube& extra = createTube({});
  UIManager::Instance->DisableAddTube();
  // dropSelection works on selectTube, so it must run before that is cleared.
  if (currentSelectTube) dropSelection();
  selectTube = nullptr;
  NewAddTube();
  // An undo may go back to steps from before this tube existed, so each needs an empty snapshot
  // for it, or old values under the same keys could be read. With StepCount 2, steps 0 to 3 are
  // written.
  for (int step = 0; step <= StepCount + 1; ++step) CacheAllTube(extra.idTube, step, extra);
}

void LevelManager::NewAddTube() {
  // One more tube can change the place and size of the others, so all are laid out anew.
  for (const auto& tube : tubes) TestPos(*tube, true);
  SwitchView();
}

}  // namespace game
