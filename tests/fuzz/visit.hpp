#pragma once

#include <string>
#include <string_view>

#include "engine/scene/random.hpp"
#include "play/scenario.hpp"

namespace test::fuzz {

/// A player who makes the best of whatever the game shows, by taps alone. Throws when stranded. No request leaves the
/// process, whatever address the input names.
class Visit : public Scenario {
 public:
  Visit();
  ~Visit() override { stop(); }

  /// What the leaderboard answers to everything.
  std::string leaderboardReply = R"({"data":[],"status":1})";

  /// Starts the program anew, and gets past the splash and its popups.
  void arrive();
  /// Taps each of these controls, given with blanks between them, if it turns up soon. A name may end in `#` for any of
  /// several. Ads on the way are watched to their end.
  void follow(std::string_view route);
  /// Taps whatever is there.
  void wander(int taps);
  /// From wherever the player is, until a board takes taps.
  void reachLevel();
  /// Wins the level, or skips one that cannot be won, and reaches the next.
  void passLevel();
  /// From a level, if it is on offer: the name, the daily level, the ranking, and back.
  void playDaily();

  /// Whether an update that cannot be declined covers the game. This alone may stop the player.
  bool mustUpdate();
  /// Ends the program, and throws if its loop has caught an error.
  void leave();

 private:
  bool tapIfThere(std::string_view control);
  bool waitToTap(std::string_view control, double seconds);
  void watchAds();
  bool tryToWin();

  engine::RandomStream random_;
};

}  // namespace test::fuzz
