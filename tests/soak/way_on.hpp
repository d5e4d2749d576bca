#pragma once

#include <map>
#include <optional>

#include "play/puzzle_player.hpp"

namespace test::soak {

/// Knows, on any screen, what a player taps who wants to win the next level. It takes no offer and never restarts the
/// program, so where it finds no way on, a player is stranded.
class WayOn {
 public:
  explicit WayOn(Scenario& game) : game_(game) {}

  /// Nothing when it is best to wait.
  std::optional<std::string> nextTap();
  /// The same, but it plays any board that takes taps, the daily level's too.
  std::optional<std::string> nextTapToWin();

  /// Until a level takes taps under a working HUD. Both throw at a dead end.
  void reachLevel();
  /// Wins that level, and goes on until the next takes taps.
  void winAndReachNext();

 private:
  std::optional<std::string> nextTapOnBoard();
  void plan(Tubes position);
  void playUntil(const char* goal, const std::function<bool()>& reached);

  Scenario& game_;
  std::map<Tubes, std::pair<int, int>> pours_;  ///< For each position on the way to a win.
  int guesses_ = 0;
};

/// Whether every tube on the board is sorted or empty.
bool isBoardSorted();

}  // namespace test::soak
