// What the player does while the winning pour is still on its way.
#include "game/puzzle/level_data.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "platform/files.hpp"
#include "play/board_view.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "soak/saves.hpp"

namespace test {
namespace {

class Races : public GameTest {
 protected:
  /// Into level 7, and what its tubes hold.
  Tubes enter() {
    prepareLevel(*this, 7);
    boot();
    enterLevel(*this);
    return shownTubes();
  }

  /// The first tube after `after` that holds these.
  static int holding(const Tubes& tubes, const game::Slots& slots, int after = -1) {
    return int(std::find(tubes.begin() + after + 1, tubes.end(), slots) - tubes.begin());
  }

  /// It is a long one, of three units.
  void startWinningPour() {
    soak::writeShortLevels(*this, 7);
    const Tubes tubes = enter();
    const int first = holding(tubes, {1, 1, 1, 2}), second = holding(tubes, {2, 2, 2, 1}), empty = holding(tubes, {});
    pour(*this, first, empty);
    pour(*this, second, first);
    startPour(*this, second, empty);
  }

  /// A pour that sorts nothing, of the source's one unit on top into an empty tube.
  void startAPourThatDoesNotWin() {
    soak::writeShortLevels(*this, 7);
    const Tubes tubes = enter();
    startPour(*this, holding(tubes, {1, 1, 1, 2}), holding(tubes, {}));
  }

  /// The last pour has landed its run of three units, which has come a long way: every tube is sorted, and the
  /// source is still on its way home.
  void sortTheBoard() {
    game::LevelData level;
    level.data = {{{1, 1, 1, 2}}, {{2, 2, 2, 1}}, {}, {}, {{3, 3, 3, 3}}, {{4, 4, 4, 4}},
                  {{5, 5, 5, 5}}, {{6, 6, 6, 6}}};
    platform::writeFile(data / "Level_0_SN/Level_7.txt", game::levelFileText(level));
    const Tubes tubes = enter();
    const int first = holding(tubes, {1, 1, 1, 2}), second = holding(tubes, {2, 2, 2, 1});
    const int empty1 = holding(tubes, {}), empty2 = holding(tubes, {}, empty1);
    const BoardView board = viewBoard();
    const auto away = [&](int tube) { return glm::distance(board.tubes[tube].position, board.tubes[second].position); };
    const int far = away(empty1) > away(empty2) ? empty1 : empty2;
    pour(*this, first, far);
    pour(*this, second, first);
    startPour(*this, second, far);
    ASSERT_TRUE(runUntil([] {
      return std::ranges::all_of(viewBoard().tubes, [](const auto& tube) {
        return game::isSorted(tube.slots) || tube.slots == game::Slots{};
      });
    }));
    ASSERT_TRUE(viewBoard().busy);
    ASSERT_FALSE(viewBoard().won);
  }
};

TEST_F(Races, TheShopGivesWayToTheWin) {
  startWinningPour();
  tap("shopBtn");
  EXPECT_FALSE(runUntil([this] { return has("btnBack"); }, 6));
  EXPECT_TRUE(has("nextButton"));
  EXPECT_EQ(game::PrefsUtils::Level1(), 8);
}

TEST_F(Races, BackLetsAPourThatDoesNotWinLandAndThenLeaves) {
  startAPourThatDoesNotWin();
  tap("back");
  EXPECT_TRUE(runUntil([this] { return has("_newmode"); }, 5));
  EXPECT_EQ(game::PrefsUtils::Level1(), 7);
}

// The player has opened the menu over the board while the way back waited for the pour.
TEST_F(Races, AScreenThatOpensWhileBackWaitsKeepsTheBoard) {
  startAPourThatDoesNotWin();
  tap("back");
  tap("menuBtn");
  run(3);
  EXPECT_FALSE(has("_newmode"));
  tap("closeButton");
  EXPECT_TRUE(runUntil([] { return std::ranges::any_of(viewBoard().tubes, &BoardView::Tube::reachable); }));
}

/// A control that leaves the board, tapped once the board is sorted and before the win is counted, and the taps that
/// would then bring the player back to a level.
struct WayOff {
  const char* control;
  std::vector<const char*> wayBack;
};

void PrintTo(const WayOff& way, std::ostream* out) { *out << way.control; }

class LeavingASortedBoard : public Races, public testing::WithParamInterface<WayOff> {};

TEST_P(LeavingASortedBoard, KeepsTheWin) {
  sortTheBoard();
  tap(GetParam().control);
  for (const char* step : GetParam().wayBack) {
    run(0.5);
    if (has(step)) tap(step);
  }
  EXPECT_TRUE(runUntil([this] { return has("nextButton"); }, 10));
  EXPECT_EQ(game::PrefsUtils::Level1(), 8);
}

INSTANTIATE_TEST_SUITE_P(Races, LeavingASortedBoard,
                         testing::Values(WayOff{"back", {"_newmode"}}, WayOff{"btn_PlayDailyLevel", {"buttonBack"}},
                                         WayOff{"restartBtn", {}}, WayOff{"skipBtn", {"adClose"}},
                                         WayOff{"menuBtn", {"btnHouse", "BtnBack"}},
                                         WayOff{"btnSelectBG", {"Btn2D", "BtnCloseSelectBGPanel"}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
