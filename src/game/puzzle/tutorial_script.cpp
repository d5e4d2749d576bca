/*
 * Answers what the tutorial shows and permits at a step, from fixed lists of pours. The other
 * tests build on `handAt`, and a step outside the script gives no hand and so no restriction.
 */
#include "game/puzzle/tutorial_script.hpp"

namespace game {
namespace {

constexpr ScriptedPour kFirstLevel[] = {{1, 0}};
// Four pours make steps 0 to 7.
constexpr ScriptedPour kSecondLevel[] = {{0, 2}, {1, 2}, {0, 1}, {0, 2}};

}  // namespace

TutorialScript tutorialScript(int level) {
  switch (level) {
    case 1: return {kFirstLevel, true};
    case 2: return {kSecondLevel};
    default: return {};
  }
}

std::optional<int> TutorialScript::handAt(int step) const {
  if (step < 0 || step >= stepCount()) return std::nullopt;
  // Step 3 of the second level is pour 1, {1, 2}, and being odd it shows the target, tube 2.
  const ScriptedPour& pour = pours[step / 2];
  return isPourStep(step) ? pour.target : pour.source;
}

bool TutorialScript::allowsFirstTap(int step, int tube) const {
  const std::optional<int> shown = handAt(step);
  if (!shown) return true;
  // No new source may be picked until the pour has ended.
  if (isPourStep(step)) return false;
  return suggestsOnly ? tube != pours[step / 2].target : tube == *shown;
}

bool TutorialScript::allowsSecondTap(int step, int source, int target) const {
  const std::optional<int> shown = handAt(step);
  return !shown || (suggestsOnly ? target != source : target == *shown);
}

bool TutorialScript::canPlay(int step, std::span<const Slots> board) const {
  const std::optional<int> shown = handAt(step);
  if (!shown) return true;
  if (*shown >= std::ssize(board)) return false;
  const Slots& tube = board[*shown];
  return !isSorted(tube) && (isPourStep(step) || filledLength(tube) > 0);
}

}  // namespace game
