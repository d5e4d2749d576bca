#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"
#include "game/puzzle/tutorial_script.hpp"

namespace game {
namespace {

constexpr float kHandOffset = 0.05f;
/// The classic mode's first level has a hand but no script. It starts on this tube, and then points at whichever of
/// the first two tubes was not picked.
constexpr int kClassicHandStart = 1;

TutorialScript script() {
  if (!PrefsUtils::checkmode() || PrefsUtils::IsPlayDailyLevel()) return {};
  return tutorialScript(PrefsUtils::Level1());
}

}  // namespace

bool LevelManager::isScripted() { return !script().empty(); }

bool LevelManager::handLeads() const { return script().handAt(stepTut).has_value(); }

void LevelManager::placeHand() {
  tutTap->hide();
  if (isScripted()) {
    showStep();
  } else if (activeLevel() == 1 && !PrefsUtils::IsPlayDailyLevel()) {
    pointAt(kClassicHandStart);
  }
}

void LevelManager::pointAt(int tubeId) {
  if (tubeId >= std::ssize(tubes)) return;
  tutTap->setPosition(tubes[tubeId]->worldHome() + engine::kRight * kHandOffset);
  tutTap->show();
}

bool LevelManager::scriptAllowsFirstTap(const Tube& tube) const {
  return script().allowsFirstTap(stepTut, tube.idTube);
}

bool LevelManager::scriptAllowsSecondTap(const Tube& target) const {
  return script().allowsSecondTap(stepTut, selectTube->idTube, target.idTube);
}

void LevelManager::moveHandOn(const Tube& picked) {
  if (script().handAt(stepTut)) {
    ++stepTut;
    showStep();
  } else if (tutTap->activeSelf()) {
    // On the classic mode's first level.
    pointAt(picked.idTube == 0 ? 1 : 0);
  }
}

// A level file from the data folder need not fit the script, and must not strand the player: the script leaves
// when the tube that it wants cannot play its part, as it does when a pour that it asks for is refused.
void LevelManager::showStep() {
  const TutorialScript steps = script();
  const std::optional<int> shown = steps.handAt(stepTut);
  if (!shown) return;
  std::vector<Slots> board;
  for (const auto& tube : tubes) board.push_back(tube->tubeColors);
  if (!steps.canPlay(stepTut, board)) return leaveScript();
  pointAt(*shown);
}

void LevelManager::leaveScript() {
  stepTut = script().stepCount();
  tutTap->hide();
}

void LevelManager::Tutorial2(int step) {
  if (script().empty() || !TutorialScript::isPourStep(step)) return;
  stepTut = step + 1;
  showStep();
}

}  // namespace game
