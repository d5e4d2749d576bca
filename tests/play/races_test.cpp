// What the player does while the winning pour is still on its way.
#include "game/puzzle/prefs_utils.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "soak/saves.hpp"

namespace test {
namespace {

class Races : public GameTest {
 protected:
  /// It is a long one, of three units.
  void startWinningPour() {
    soak::writeShortLevels(*this, 7);
    prepareLevel(*this, 7);
    boot();
    enterLevel(*this);
    const Tubes tubes = shownTubes();
    const auto holding = [&](game::Slots slots) { return int(std::ranges::find(tubes, slots) - tubes.begin()); };
    const int first = holding({1, 1, 1, 2}), second = holding({2, 2, 2, 1}), empty = holding({});
    pour(*this, first, empty);
    pour(*this, second, first);
    startPour(*this, second, empty);
  }
};

TEST_F(Races, TheShopGivesWayToTheWin) {
  startWinningPour();
  tap("shopBtn");
  EXPECT_FALSE(runUntil([this] { return has("btnBack"); }, 6));
  EXPECT_TRUE(has("nextButton"));
  EXPECT_EQ(game::PrefsUtils::Level1(), 8);
}

}  // namespace
}  // namespace test
