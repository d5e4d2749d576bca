#include <span>

#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"

namespace game {
namespace {

// The tubes to tap, by step: even steps pick a source, and odd ones its target.
constexpr int kFirstLevelTaps[] = {1, 0};
constexpr int kSecondLevelTaps[] = {0, 2, 1, 2, 0, 1, 0, 2};

constexpr float kHandOffset = 0.05f;

std::span<const int> script() {
  if (!PrefsUtils::checkmode() || PrefsUtils::IsPlayDailyLevel()) return {};
  switch (PrefsUtils::Level1()) {
    case 1: return kFirstLevelTaps;
    case 2: return kSecondLevelTaps;
    default: return {};
  }
}

/// Nothing when the player is free to choose.
std::optional<int> scriptedTap(int step) {
  return step < std::ssize(script()) ? std::optional(script()[step]) : std::nullopt;
}

/// Any pour wins the first level, so there the hand only suggests.
bool isLenient() { return PrefsUtils::Level1() == 1; }

}  // namespace

bool LevelManager::isScripted() { return !script().empty(); }

void LevelManager::placeHand() {
  tutTap->hide();
  if (isScripted()) {
    pointAt(script().front());
  } else if (activeLevel() == 1 && !PrefsUtils::IsPlayDailyLevel()) {
    pointAt(kFirstLevelTaps[0]);
  }
}

void LevelManager::pointAt(int tubeId) {
  if (tubeId >= std::ssize(tubes)) return;
  tutTap->setPosition(tubes[tubeId]->worldHome() + engine::kRight * kHandOffset);
  tutTap->show();
}

bool LevelManager::scriptAllowsFirstTap(const Tube& tube) {
  const std::optional<int> expected = scriptedTap(stepTut);
  if (!expected) {
    // The classic mode's first level has a hand but no script; it points at whichever tube was not picked.
    if (tutTap->activeSelf()) pointAt(tube.idTube == 0 ? 1 : 0);
    return true;
  }
  const bool pourUnderWay = stepTut % 2 == 1;
  const bool suits = isLenient() ? tube.idTube != script().back() : tube.idTube == *expected;
  if (pourUnderWay || !suits) return false;
  pointAt(script()[++stepTut]);
  return true;
}

bool LevelManager::scriptAllowsSecondTap(const Tube& target) const {
  const std::optional<int> expected = scriptedTap(stepTut);
  return !expected || (isLenient() ? &target != selectTube.get() : target.idTube == *expected);
}

// A level file from the data folder need not fit the script, and must not strand the player.
void LevelManager::leaveScript() {
  stepTut = static_cast<int>(script().size());
  tutTap->hide();
}

void LevelManager::Tutorial2(int step) {
  if (!isScripted() || step % 2 == 0) return;
  stepTut = step + 1;
  if (const std::optional<int> next = scriptedTap(stepTut)) pointAt(*next);
}

}  // namespace game
