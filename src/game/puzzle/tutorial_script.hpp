#pragma once

#include <optional>
#include <span>

#include "game/puzzle/slots.hpp"

// The pours by which a hand leads a new player through the first levels of the newer mode.
namespace game {

struct ScriptedPour {
  int source = 0, target = 0;
};

/// Followed by step. At step 2k the hand shows the source of pour k; once it is picked, at step 2k + 1, the target,
/// until that pour has ended. Past the last step the player is free.
struct TutorialScript {
  std::span<const ScriptedPour> pours;
  /// Any pour wins the first level, so there the hand only suggests: a source that is not the tube that it pours
  /// into, and a target that is not the source.
  bool suggestsOnly = false;

  bool empty() const { return pours.empty(); }
  int stepCount() const { return 2 * static_cast<int>(pours.size()); }
  /// Whether a pour is under way at this step; its end moves the script on.
  static bool isPourStep(int step) { return step % 2 == 1; }
  /// Where the hand points at this step; nothing past the last.
  std::optional<int> handAt(int step) const;
  bool allowsFirstTap(int step, int tube) const;
  bool allowsSecondTap(int step, int source, int target) const;
  /// Whether the tube that the hand shows at this step can play its part on this board: it is there and not sorted,
  /// and a source holds liquid. A level file need not fit the script.
  bool canPlay(int step, std::span<const Slots> board) const;
};

/// The script of that level of the newer mode, which is empty after the second.
TutorialScript tutorialScript(int level);

}  // namespace game
