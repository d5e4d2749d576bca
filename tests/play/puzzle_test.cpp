/*
 * Tests the puzzle in the running game. The tests write level files and preferences into the data
 * folder, boot, pour by taps, and then compare the tubes shown, the stored preferences, the log
 * and the events with what the rules should give. Files and preferences are set before the game
 * that reads them starts, or are followed by an explicit LoadLevel or SwitchView, and a test with
 * several cases stops the game between them. The last tests project scenery, tubes and HUD to
 * screen pixels and look for overlaps.
 */
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level.hpp"
#include "game/puzzle/level_generator.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/seeded_random.hpp"
#include "game/puzzle/tube.hpp"
#include "game/ranking/show_rank_tut.hpp"
#include "game/screens/ui_manager.hpp"
#include "platform/files.hpp"
#include "play/daily_player.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "scenes/puzzle/board_framing.hpp"
#include "scenes/puzzle/hang_clear.hpp"
#include "support/loopback_server.hpp"

namespace test {
namespace {

using namespace game;
using testing::Contains;

// The fixture's shortcuts to the board. board() and tube() go through LevelManager::Instance, so
// they need a booted game, while writeLevel, enter and play prepare one. References from tube()
// belong to the level as it is built at the moment, so the tests fetch them anew by id.
class PuzzleTest : public GameTest {
 protected:
  static LevelManager& board() { return *LevelManager::Instance; }
  static Tube& tube(int id) { return *board().tubes.at(id); }

  // Slots run from the bottom of a tube to its top, with 0 for an empty one: {1, 2, 2, 0} pours
  // its two 2s first and then shows {1, 0, 0, 0}.
  void writeLevel(const std::string& path, const Tubes& tubes) {
    LevelData level;
    for (const Slots& slots : tubes) level.data.push_back({slots});
    platform::writeFile(data / path, levelFileText(level));
  }

  // The preferences must be stored before boot, and enterLevel returns only once the tubes take
  // taps.
  void enter(int level, std::string_view modeButton = "_newmode") {
    prepareLevel(*this, level);
    boot();
    enterLevel(*this, modeButton);
  }

  /// Level 3 of both modes is these tubes, in this order.
  void play(const Tubes& tubes, std::string_view modeButton = "_newmode", int newerModeLevel = 3) {
    writeLevel("Level_2_E/Level_3.txt", tubes);
    // enter stores newerModeLevel over CurrentLevel2 again, through prepareLevel. With a level
    // other than 3 there, only Level2 keeps the 3, which is how a test plays the classic mode on
    // level 3 while the newer mode stands elsewhere.
    for (const char* key : {"Level2", "CurrentLevel2"}) setPref(key, 3);
    enter(newerModeLevel, modeButton);
  }

  /// Also where a finger would find nothing to work.
  void touch(int id) { driver().tap(viewBoard().tubes.at(id).position); }

  // An undo tapped right after another is ignored, so the wait comes first, and calls can follow
  // one another directly.
  void undo() {
    run(0.4);
    tap("btn_BackStep");
  }

  // Counts the units of each colour over all tubes. Empty slots add an entry for 0 whose count
  // stays 0, so {1, 1, 0, 0} and {2, 0, 0, 0} give 0:0, 1:2, 2:1. Two such maps are equal however
  // the units have moved between the tubes.
  static std::map<int, int> unitsByColor() {
    std::map<int, int> units;
    for (const Slots& slots : shownTubes()) {
      for (const int color : slots) units[color] += color != 0;
    }
    return units;
  }

  // Finds what a broken animation leaves behind: a tube or its MainTube away from home, a busy
  // state that never ended, or a count or liquid level that no longer fits the colours.
  static void expectAllAtRest() {
    for (const auto& each : board().tubes) {
      EXPECT_LT(glm::distance(each->object().localPosition, each->home()), 1e-3f) << each->idTube;
      EXPECT_LT(glm::distance(each->MainTube->position(), each->worldHome()), 1e-3f) << each->idTube;
      EXPECT_FALSE(each->isBusy()) << each->idTube;
      EXPECT_EQ(each->countFill, unitCount(each->tubeColors)) << each->idTube;
      // fillAmount is in units of four to a tube: 2 should show as half of GetLength(). A shown
      // fill below zero counts as empty.
      EXPECT_NEAR(std::max(each->shownFill(), 0.f), each->fillAmount / 4 * each->GetLength(), 1e-3f) << each->idTube;
    }
  }
};

TEST_F(PuzzleTest, ANewPlayerWinsTwelveLevelsByTapsAlone) {
  boot();
  enterLevel(*this);
  for (int level = 1; level <= 12; ++level) {
    ASSERT_TRUE(shows(fmt::format("Level {}", level)));
    winLevel(*this);
    // The stored level moves on with the win itself, before the screens that follow it, which
    // goToNextLevel then has to pass so that the next label shows.
    ASSERT_EQ(PrefsUtils::Level1(), level + 1);
    goToNextLevel(*this);
  }
  EXPECT_THAT(events(), testing::IsSupersetOf({"level_001_play_25d", "level_007_win_25d", "level_013_play_25d"}));
}

// Taps at random through 2000 steps in each mode. The units are compared after each step, so also
// in the middle of a pour, where a unit could be counted twice or dropped between two tubes.
TEST_F(PuzzleTest, WildTappingKeepsEveryUnit) {
  for (const char* mode : {"_newmode", "_classic"}) {
    stop();
    setSetting("ads", "nofill");
    setPref("Level2", 101);
    enter(101, mode);
    const std::map<int, int> units = unitsByColor();
    // A fixed seed makes the same taps come again, so a failing step number can be reproduced.
    engine::RandomStream random(7);
    int mostAtOnce = 0;
    for (int step = 0; step < 2000; ++step) {
      // 0 restarts, 1 to 19 undo, and the rest touch a tube. Values above 294 also let a second
      // pass, so pours sometimes finish but mostly pile up.
      const int action = random.range(0, 300);
      const char* button = action == 0 ? "restartBtn" : action < 20 ? "btn_BackStep" : nullptr;
      if (!button) touch(random.range(0, 14));
      if (button && has(button)) tap(button);
      if (action > 294) run(1);
      ASSERT_EQ(unitsByColor(), units) << "at step " << step;
      mostAtOnce = std::max<int>(mostAtOnce, std::ranges::count_if(board().tubes, [](auto& t) { return t->isMoving; }));
    }
    // Without this the test could pass on pours that never overlapped, which is the case it is
    // for.
    EXPECT_GE(mostAtOnce, 2);
    run(4);
    // A tube still selected is held above its place and would fail the check for rest, so a second
    // tap on it puts it down.
    if (board().currentSelectTube) touch(board().currentSelectTube->idTube);
    run(1);
    expectAllAtRest();
  }
}

TEST_F(PuzzleTest, TheHandLeadsThroughLevelTwoAndRefusesOtherTaps) {
  enter(2);
  const Tubes asBuilt = shownTubes();
  const auto handIsOn = [](int id) {
    // The hand is compared with the tube's home and not with its present position, because a
    // selected tube is lifted away from there.
    return board().tutTap->activeSelf() && glm::distance(board().tutTap->position(), tube(id).worldHome()) < 0.1f;
  };
  EXPECT_TRUE(handIsOn(0));
  touch(1);
  EXPECT_FALSE(board().currentSelectTube);
  touch(0);
  touch(1);
  // Tapping a held tube would normally put it down. Under the hand it stays selected, since the
  // script now waits for tube 2 and takes nothing else.
  touch(0);
  EXPECT_EQ(board().currentSelectTube, &tube(0));
  EXPECT_TRUE(handIsOn(2));
  EXPECT_EQ(shownTubes(), asBuilt);
  touch(2);
  settle(*this);
  EXPECT_TRUE(handIsOn(1));
}

TEST_F(PuzzleTest, TheFirstLevelTakesAnyPourThatIsNotFromTheTubeItPointsTo) {
  writeLevel("Level_2_E/Level_1.txt", {{1, 0, 0, 0}, {2, 0, 0, 0}, {1, 2, 0, 0}, {1, 1, 2, 2}});
  enter(1);
  touch(0);
  EXPECT_FALSE(board().currentSelectTube);
  touch(2);
  pour(*this, 2, 1);
  // Tube 3 is never tapped and still holds 1, 1, 2, 2, so this first level is expected to be won
  // without the whole board being sorted.
  EXPECT_TRUE(viewBoard().won);
}

TEST_F(PuzzleTest, ALevelFileThatDoesNotFitTheScriptCanStillBeWon) {
  writeLevel("Level_2_E/Level_2.txt", {{1, 1, 1, 2}, {}, {2, 2, 2, 1}});
  enter(2);
  // The script opens with 0 into 2, but tube 2 is full here, so nothing is poured and tube 2
  // becomes the selection. The tap that follows puts it down; otherwise the next pour would start
  // from the wrong tube.
  pour(*this, 0, 2);
  touch(2);
  // 0 into 1 leaves {1, 1, 1, 0} and {2, 0, 0, 0}, 2 into 0 completes the 1s, and 1 into 2
  // completes the 2s.
  for (const auto& [source, target] : {std::pair{0, 1}, {2, 0}, {1, 2}}) pour(*this, source, target);
  EXPECT_TRUE(viewBoard().won);
}

// The hand wants a tube that is not there, or one that cannot take its part: the script gives the board to the player.
TEST_F(PuzzleTest, AScriptThatWantsATubeThatCannotPlayItsPartLetsThePlayerPour) {
  // One board that the script cannot lead: the level number, which decides the script, the tubes
  // in the file, the pour that the player tries, and the tubes expected after it.
  struct Case {
    int level;
    Tubes built;
    int source, target;
    Tubes poured;
  };
  // On level 2 the script pours 0 into 2 first. The first board has no tube 2, the second has an
  // empty tube 0, and the third a tube 0 that is complete. On level 1 it pours 1 into 0, and the
  // fourth board has nothing in tube 1.
  const Case cases[] = {
      {2, {{1, 1, 1, 0}, {1, 0, 0, 0}}, 0, 1, {{}, {1, 1, 1, 1}}},
      {2, {{}, {1, 1, 1, 0}, {1, 0, 0, 0}}, 1, 2, {{}, {}, {1, 1, 1, 1}}},
      {2, {{2, 2, 2, 2}, {1, 1, 1, 0}, {1, 0, 0, 0}}, 1, 2, {{2, 2, 2, 2}, {}, {1, 1, 1, 1}}},
      {1, {{1, 1, 0, 0}, {}, {1, 1, 0, 0}}, 0, 1, {{}, {1, 1, 0, 0}, {1, 1, 0, 0}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.built));
    // The game of the case before has to end first, so that enter boots one that reads the new
    // file and preferences.
    stop();
    writeLevel(fmt::format("Level_2_E/Level_{}.txt", each.level), each.built);
    enter(each.level);
    ASSERT_EQ(shownTubes(), each.built);
    pour(*this, each.source, each.target);
    EXPECT_EQ(shownTubes(), each.poured);
    EXPECT_FALSE(board().tutTap->activeSelf());
    expectAllAtRest();
  }

  // Nor does the win screen of the first level bring the hand back.
  stop();
  // Level 1 can follow its script, 1 into 0, and is won by it. Level 2 then has an empty tube 0,
  // from which its script would begin, so the hand has to stay hidden there.
  writeLevel("Level_2_E/Level_1.txt", {{2, 2, 0, 0}, {2, 2, 0, 0}});
  writeLevel("Level_2_E/Level_2.txt", {{}, {1, 1, 1, 0}, {1, 0, 0, 0}});
  enter(1);
  winLevel(*this);
  goToNextLevel(*this);
  EXPECT_FALSE(board().tutTap->activeSelf());
}

TEST_F(PuzzleTest, ASkipGivesWayToAWinThatIsLanding) {
  play({{1, 1, 1, 2}, {2, 2, 2, 1}, {}});
  pour(*this, 0, 2);
  pour(*this, 1, 0);
  // Two pours have left {1, 1, 1, 1}, {2, 2, 2, 0} and {2, 0, 0, 0}, so this one wins. It is only
  // started, so that the skip is tapped while the win is still on its way.
  startPour(*this, 2, 1);
  runUntil([] { return !board().anyTubeBusy(); });
  tap("skipBtn");
  waitFor("nextButton");
  EXPECT_FALSE(has("adClose")) << "the skip waits for the pour, which wins";
  run(2);
  // The level goes from 3 to 4 and not to 5: the skip and the win must not both count.
  EXPECT_EQ(PrefsUtils::Level1(), 4);
}

TEST_F(PuzzleTest, TheClassicModeHasNoShortcutsWhileTheNewerModeIsOnItsFirstLevel) {
  play({{1, 3, 3, 0}, {2, 4, 4, 0}, {2, 4, 0, 0}, {1, 1, 1, 3}, {3, 2, 2, 4}}, "_classic", 1);
  EXPECT_FALSE(has("btn_AddTube")) << "the newer mode's level is its gate in both modes";
  // The top of tube 0 is two 3s and tube 1 has one free slot. A run is not split to fit, so
  // nothing is poured, and the tap on tube 1 selects it instead. The touch after the check puts it
  // down again.
  pour(*this, 0, 1);
  EXPECT_EQ(board().currentSelectTube, &tube(1)) << "a tube without room becomes the selection";
  touch(1);
  // Tube 2 has its two free slots above a 4. That the 3s go in shows that the classic mode pours
  // onto another colour.
  pour(*this, 0, 2);
  EXPECT_EQ(shownTubes(), (Tubes{{1, 0, 0, 0}, {2, 4, 4, 0}, {2, 4, 3, 3}, {1, 1, 1, 3}, {3, 2, 2, 4}}));
  EXPECT_FALSE(viewBoard().won);
}

// Four pours go to the same empty tube without waiting for one another. The later ones must be
// judged against the units already on their way to it, not against the slots it shows at that
// moment.
TEST_F(PuzzleTest, OverlappingPoursShareATubeOnlyInOneColourAndWithinItsRoom) {
  play({{1, 2, 2, 0}, {3, 2, 2, 2}, {1, 3, 0, 0}, {3, 1, 2, 0}, {}, {1, 2, 2, 3}});
  startPour(*this, 0, 4);
  // After two 2s from tube 0, two slots are left. Tube 1 brings three 2s, too many, and tube 2
  // brings a 3, the wrong colour, so both are refused. The single 2 of tube 3 fits and makes {2,
  // 2, 2, 0}.
  for (const int source : {1, 2, 3}) startPour(*this, source, 4);
  settle(*this);
  EXPECT_EQ(shownTubes(), (Tubes{{1, 0, 0, 0}, {3, 2, 2, 2}, {1, 3, 0, 0}, {3, 1, 0, 0}, {2, 2, 2, 0}, {1, 2, 2, 3}}));
}

TEST_F(PuzzleTest, ATubePouredAgainInFlightReturnsToItsPlace) {
  play({{}, {3, 3, 0, 0}, {4, 4, 0, 0}, {}, {3, 4, 1, 2}, {1, 1, 1, 2}, {2, 2, 3, 4}});
  startPour(*this, 4, 0);
  waitAndTap("Tube4");
  // Makes sure that the second tap came while tube 4 was still in its first pour; otherwise the
  // test would show only two separate pours.
  ASSERT_TRUE(tube(4).iswaitPuring);
  tap("Tube3");
  settle(*this);
  run(0.5);
  // Tube 4 began as {3, 4, 1, 2}: the 2 went to tube 0 and then the 1 to tube 3.
  EXPECT_EQ(tube(4).tubeColors, (Slots{3, 4, 0, 0}));
  expectAllAtRest();
}

TEST_F(PuzzleTest, ARestartEndsThePoursAndTheSelectionOfItsLevel) {
  setSetting("ads", "nofill");
  const Tubes level{{1, 2, 2, 2}, {2, 1, 1, 1}, {}, {}};
  play(level);
  startPour(*this, 0, 3);
  // Tube 1 is selected while the pour from tube 0 is in flight, so the restart meets both kinds of
  // unfinished state at once.
  touch(1);
  tap("restartBtn");
  run(3);
  EXPECT_EQ(shownTubes(), level);
  EXPECT_EQ(board().StepCount, 0);
  // A selection left over from before the restart would show here: the first tap would put tube 1
  // down again instead of picking it up, and tube 2 would not receive the three 1s.
  pour(*this, 1, 2);
  EXPECT_EQ(tube(2).tubeColors, (Slots{1, 1, 1, 0}));
}

// No level is won in the room: the way back waits for the pour, and the win keeps the screen.
TEST_F(PuzzleTest, BackGivesWayToAWinThatIsLanding) {
  play({{1, 1, 1, 2}, {2, 2, 2, 1}, {}});
  pour(*this, 0, 2);
  pour(*this, 1, 0);
  startPour(*this, 2, 1);
  tap("back");
  waitFor("nextButton");
  EXPECT_FALSE(has("_newmode"));
  EXPECT_EQ(PrefsUtils::Level1(), 4);
}

TEST_F(PuzzleTest, UndoReopensATubeWaitsForPoursAndIsRefilledByAnAd) {
  const Tubes level{{2, 1, 0, 0}, {1, 1, 1, 0}, {2, 2, 2, 0}, {3, 4, 3, 4}, {4, 3, 4, 3}};
  play(level);
  // This pour completes tube 1. The undo is tapped while it runs and must neither act nor cost a
  // step, so the count is still 5 afterwards.
  startPour(*this, 0, 1);
  undo();
  settle(*this);
  EXPECT_EQ(PrefsUtils::BackStep(), 5);
  // A complete tube is no longer offered as a control, so only an undo can make it usable again.
  EXPECT_FALSE(has("Tube1"));

  // Each round takes back the pour into tube 1 and makes it again, so a complete tube is reopened
  // five times and the count runs from 5 down to 0.
  for (int left = 4; left >= 0; --left) {
    undo();
    EXPECT_EQ(shownTubes(), level);
    EXPECT_EQ(PrefsUtils::BackStep(), left);
    pour(*this, 0, 1);
  }
  // With no step left, the undo changes nothing and tube 1 stays complete. The ad then brings the
  // steps back.
  undo();
  EXPECT_TRUE(tube(1).iscomplete);
  tap("watchAdsAdd5Step");
  watchAds(*this);
  EXPECT_FALSE(has("watchAdsAdd5Step"));

  pour(*this, 0, 2);
  undo();
  // Tapped directly and not through undo(), which would wait first. The pour into tube 1 is still
  // there to be undone, so only the short delay can be what stops it.
  tap("btn_BackStep");
  EXPECT_EQ(PrefsUtils::BackStep(), 4) << "the second tap came too soon";

  // The clock goes back an hour, so the last undo seems to lie in the future. The first undo after
  // that leaves the count at 4 and the next brings it to 3: the delay must not last until the
  // clock has caught up.
  clock().jump(-3600);
  pour(*this, 0, 2);
  for (const int left : {4, 3}) {
    undo();
    EXPECT_EQ(PrefsUtils::BackStep(), left);
  }
}

TEST_F(PuzzleTest, TheExtraTubeJoinsTheLayoutAndTheUndoHistory) {
  const Tubes level{{1, 2, 1, 2}, {2, 1, 2, 1}, {3, 4, 3, 4}, {4, 3, 4, 3}, {}};
  // A stored colour from some earlier history, for a tube 5 that this level of five tubes does not
  // have. Once the extra tube takes that id, undoing back to step 0 must not fill it with the 9.
  setPref("step_0_tube_5_color_0", 9);
  play(level);
  pour(*this, 0, 4);
  run(2);
  tap("btn_AddTube");
  watchAds(*this);
  EXPECT_FALSE(has("btn_AddTube"));
  // The sixth tube changes the layout, after which tube 4 stands a row's distance up.
  EXPECT_EQ(tube(4).home().y, board().distanceRows);

  pour(*this, 1, 5);
  undo();
  undo();
  // Undoing both pours, one from before the extra tube and one into it, gives back the five first
  // tubes. The extra one stays on the board and is empty.
  Tubes withExtra = level;
  withExtra.push_back({});
  EXPECT_EQ(shownTubes(), withExtra);
}

TEST_F(PuzzleTest, ABonusLevelShowsALockedSkinAndEndsInADance) {
  for (const int owned : {9, 10, 12}) setPref(PrefsUtils::skinKey(owned), 1);
  enter(15);
  EXPECT_EQ(board().tubeLevelBonus, 2);
  winLevel(*this);
  run(3);
  for (const auto& each : board().tubes) {
    // Every tube's glass is gone after the win, but only a complete one has a character in its
    // place, so tubes that ended empty show neither.
    EXPECT_FALSE(each->MainTube->activeSelf());
    EXPECT_EQ(each->Character->activeSelf(), each->iscomplete);
  }
  goToNextLevel(*this);
  EXPECT_FALSE(board().isLevelBonus);
  EXPECT_THAT(events(), Contains("ranking_win_015"));
}

TEST_F(PuzzleTest, ADailyRunEndsOnceAndUndoBringsBackATubeThatDanced) {
  writeLevel("Level_2_Daily/Level_1.txt", {{1, 1, 1, 2}, {2, 2, 2, 1}, {}, {}});
  enter(5);
  // The daily mode is switched on in a running game, so the level has to be loaded again to come
  // from the daily file.
  PrefsUtils::IsPlayDailyLevel.set(true);
  board().LoadLevel(1, false);
  pour(*this, 0, 2);
  // The 1 from tube 1 completes tube 0, which earns the 1000 points that Timers shows and replaces
  // the glass with its character.
  pour(*this, 1, 0);
  run(1);
  EXPECT_TRUE(tube(0).Character->activeSelf());
  EXPECT_EQ(PrefsUtils::Timers(), 1000);
  undo();
  EXPECT_TRUE(tube(0).MainTube->activeSelf());

  pour(*this, 1, 3);
  // Before this the tubes are {1, 1, 1, 0}, {2, 2, 2, 0}, {2, 0, 0, 0} and {1, 0, 0, 0}. The last
  // two pours overlap and complete a tube each, so the end of the level could be noticed twice; it
  // must be logged once. The normal level stays at 5.
  startPour(*this, 3, 0);
  startPour(*this, 2, 1);
  settle(*this);
  EXPECT_EQ(log.count("End daily level"), 1);
  EXPECT_EQ(PrefsUtils::Level1(), 5);
  PrefsUtils::MoveCount.set(3);
  board().AddPoints();
  // Two tubes give 2 * 1000, and 3 moves count as 200 - 3 = 197 times 200, which makes 41400.
  EXPECT_EQ(board().PointThisLevel, 2 * 1000 + 197 * 200);
}

TEST_F(PuzzleTest, ATubeThatTwoPoursCompleteCountsItsDailyPointsOnce) {
  writeLevel("Level_2_Daily/Level_1.txt", {{1, 1, 0, 0}, {2, 2, 2, 1}, {2, 1, 0, 0}, {}});
  enter(5);
  PrefsUtils::IsPlayDailyLevel.set(true);
  // Tube 0 needs two more 1s and gets one from each of two tubes. Poured one after the other, the
  // second completes it; overlapping, both may find it complete on landing. Either way it is worth
  // 1000 once.
  for (const bool overlapping : {false, true}) {
    board().LoadLevel(1, false);
    PrefsUtils::Timers.set(0);
    if (overlapping) {
      startPour(*this, 1, 0);
      startPour(*this, 2, 0);
      ASSERT_TRUE(tube(1).isMoving) << "the second pour began after the first had landed";
      settle(*this);
    } else {
      pour(*this, 1, 0);
      pour(*this, 2, 0);
    }
    ASSERT_TRUE(tube(0).iscomplete);
    EXPECT_EQ(PrefsUtils::Timers(), 1000) << (overlapping ? "overlapping" : "one after the other");
  }
  // This follows the overlapping round, and a single undo takes back both pours.
  undo();
  ASSERT_FALSE(tube(0).iscomplete);
  ASSERT_EQ(shownTubes(), (Tubes{{1, 1, 0, 0}, {2, 2, 2, 1}, {2, 1, 0, 0}, {}})) << "both overlapping pours undone";
  pour(*this, 1, 0);
  pour(*this, 2, 0);
  ASSERT_TRUE(tube(0).iscomplete);
  EXPECT_EQ(PrefsUtils::Timers(), 1000) << "completed again after an undo";
}

TEST_F(PuzzleTest, TheOldestVariantShowsItsGoalsAndPoursOneUnit) {
  platform::writeFile(data / "Level_2_E/Level_3.txt", R"({"requireData":[{"_items":[0,3,3,3]},{"_items":[3,3,3,3]}],
      "data":[{"_items":[3,3,3,0]},{"_items":[3,0,0,0]}]})");
  enter(3);
  EXPECT_FALSE(board().goalGroup->activeSelf());
  // The mode is changed after the level was built, so it is loaded once more; only then do the
  // goals of the file appear.
  PrefsUtils::Mode.set(kSingleUnitWithGoals);
  board().LoadLevel(3, true);
  EXPECT_EQ(board().requireTubes.size(), 1u);
  EXPECT_TRUE(board().goalGroup->activeSelf());
  // Tube 1 has room for all three 3s, so the expected {3, 3, 0, 0} on both sides shows that this
  // mode moves one unit at a time.
  pour(*this, 0, 1);
  EXPECT_EQ(shownTubes(), (Tubes{{3, 3, 0, 0}, {3, 3, 0, 0}}));
}

TEST_F(PuzzleTest, TheDailyClockCostsATubeItsPoints) {
  enter(5);
  // The clock is started by hand, so the seconds below count from here and not from a first pour.
  board().IsStartPlay = true;
  int now = 0;
  for (const auto& [second, points] : {std::pair{9, 1000}, {11, 900}, {91, 100}, {101, 50}, {115, 50}}) {
    // std::exchange gives back the time of the row before, so only the difference is run: 9, 2,
    // 80, 10 and 14 seconds. A tube loses 100 points for each ten seconds and stops at 50.
    run(second - std::exchange(now, second));
    EXPECT_EQ(tube(0).currentPoint, points) << second;
  }
}

TEST_F(PuzzleTest, EveryLevelThatThePlansServeCanBeSolved) {
  boot();
  const auto solved = [this](int level) {
    // Only the level's data is loaded, and the solver works on that, with no tubes to build or
    // pour. An empty list of steps means that no solution was found.
    board().LoadLevelData(level);
    return !CheckLevelValid::solve(board().leveData.data).empty();
  };
  // The built-in plan serves the shuffled files, which are mostly generated, up to 1000, and the generator beyond.
  // Both modes are dealt the same, and the classic one allows every pour that the newer one does.
  for (const bool newer : {true, false}) {
    PrefsUtils::checkmode.set(newer);
    for (int level = 1; level <= 6000; ++level) EXPECT_TRUE(solved(level)) << level << (newer ? "" : " classic");
  }
  PrefsUtils::levelConfig.set(R"({"levelType":1})");
  for (int level = 4; level <= 1000; ++level) EXPECT_TRUE(solved(level)) << level << " generated";

  // From 4 on the daily level is dealt as the others are.
  PrefsUtils::IsPlayDailyLevel.set(true);
  for (int level = 1; level <= 3; ++level) {
    board().LoadLevelData(level);
    EXPECT_GT(board().leveData.data.size(), 5u) << "the daily files are larger than the first levels";
    EXPECT_FALSE(CheckLevelValid::solve(board().leveData.data).empty()) << level;
  }
}

TEST_F(PuzzleTest, ALevelWhoseFirstDealHadNoSolutionIsWonByTapsInBothModes) {
  // enter overwrites CurrentLevel2 but not Level2, which is the classic mode's own level.
  for (const char* classic : {"Level2", "CurrentLevel2"}) setPref(classic, 1467);
  enter(1467);
  winLevel(*this);
  EXPECT_EQ(PrefsUtils::Level1(), 1468);

  // The second game starts without prepareLevel. The classic mode must still be on 1467 although
  // the newer one has just moved on to 1468.
  stop();
  boot();
  enterLevel(*this, "_classic");
  ASSERT_TRUE(shows("Level 1467"));
  winLevel(*this);
  EXPECT_EQ(PrefsUtils::Level(), 1468);
}

TEST_F(PuzzleTest, ThePlanChoosesTheSourceAndWhatIsBrokenGivesWay) {
  const Tubes file{{1, 2, 1, 2}, {2, 1, 2, 1}, {3, 3, 3, 3}};
  writeLevel("Level_0_SN/Level_9.txt", file);
  platform::writeFile(data / "Level_0_SN/Level_8.txt", R"({"data":[{"_items":[99,0,0,0]}]})");
  boot();

  const auto generated = [](int level) { return LevelGenerator::levelNumbered(level).data; };
  // The tubes come by value, so the caller's list is left as it was. The number of the file is the
  // seed, so the expected order can be worked out here in the same way as in the game.
  const auto shuffled = [](std::vector<Data> tubes, int seed) {
    ListUtils::ShuffleWithSeed(tubes, seed);
    return tubes;
  };
  const std::vector<Data> ninth = shuffled({{file[0]}, {file[1]}, {file[2]}}, 9);
  // The list is read by position: entry 5 is 9, so level 5 gets file 9, shuffled with seed 9 and
  // not 5. Level 1001 lies beyond the list and is generated.
  const char* remapping = R"({"levelType":2,"shuffleType":1,"shuffleLevel":[0,1,2,3,4,9]})";
  const char* range = R"({"levelType":0,"configs":[{"minLvConfig":5,"maxLevelConfig":50,"countLvIE":1}]})";
  const struct {
    const char* plan;
    int level;
    std::vector<Data> expected;
  } cases[] = {
      {"", 9, ninth},           {"", 8, shuffled(generated(8), 8)},
      {remapping, 5, ninth},    {remapping, 1001, generated(1001)},
      {range, 9, ninth},  // A range counts from the build after the one that reads it.
      {range, 9, generated(9)}, {R"({"levelType":1})", 9, generated(9)},
      {"{broken", 9, ninth},
  };
  // The rows share one running game, and their order matters: the repeated range row depends on
  // the row before it having read that plan. The last row shows that a broken plan does not leave
  // the generated levels of the plan before it in force.
  for (const auto& [plan, level, expected] : cases) {
    PrefsUtils::levelConfig.set(plan);
    board().LoadLevelData(level);
    EXPECT_EQ(board().leveData.data, expected) << plan << " at " << level;
  }
  EXPECT_TRUE(log.contains("Level_8.txt is not valid"));
  EXPECT_TRUE(log.contains("level plan is not valid"));
}

// A file may spread a colour over more tubes than it fills, and is won once sorted; one with a colour that cannot fill
// whole tubes is refused, and another level is served.
TEST_F(PuzzleTest, ALevelFileIsWonOnceSortedWhateverTubesItUsesAndRefusedIfItCannotBe) {
  // Four 1s and four 2s lie in three tubes. They fill two whole tubes, so the file is valid though
  // it starts with more tubes in use than it will need.
  const Tubes spread{{1, 1, 2, 0}, {2, 2, 1, 0}, {1, 2, 0, 0}, {}};
  const struct {
    const char* modeButton;
    Tubes file;
    bool served;
  } cases[] = {
      {"_newmode", spread, true},
      {"_classic", spread, true},
      {"_newmode", {{3, 1, 3, 0}, {1, 3, 2, 2}, {1, 0, 0, 0}, {1, 3, 2, 2}, {}, {}}, true},
      {"_newmode", {{1, 1, 1, 0}, {2, 2, 2, 2}, {}}, false},
      {"_classic", {{1, 1, 2, 0}, {2, 2, 1, 0}, {1, 2, 2, 0}, {}}, false},
  };
  for (const auto& [modeButton, file, served] : cases) {
    SCOPED_TRACE(fmt::format("{} in {}", testing::PrintToString(file), modeButton));
    stop();
    writeLevel("Level_0_SN/Level_5.txt", file);
    for (const char* key : {"Level2", "CurrentLevel2"}) setPref(key, 5);
    enter(5, modeButton);
    // The file's tubes are dealt in a shuffled order, so only their contents are compared. Of the
    // two refused files, one has three 1s and the other five 2s, neither of which fills whole
    // tubes.
    const bool shown = std::ranges::is_permutation(shownTubes(), file);
    EXPECT_EQ(shown, served);
    EXPECT_EQ(log.contains("Level_5.txt is not valid"), !served);
    // When the file was refused, the board holds another level, which this test does not play.
    if (!shown) continue;
    winLevel(*this);
    EXPECT_EQ(activeLevel(), 6);
    EXPECT_NO_THROW(waitFor("nextButton"));
  }
}

TEST_F(PuzzleTest, WhatTheDesignersToolWritesIsServedAndCanBeCheckedOnTheBoard) {
  boot();
  board().RenLevelNew(2, 3, 6);
  // The second argument is an end that is not included: from 2 to 3 writes level 2 alone. That
  // level is then loaded from its file and compared with the generator's first one for 6.
  EXPECT_FALSE(std::filesystem::exists(data / "Level_2_E/Level_3.txt"));
  board().LoadLevel(2, true);
  board().testLevelPass = true;
  frame();
  EXPECT_EQ(board().leveData, LevelGenerator::SimpleGenerateLevel(1, 6));
  EXPECT_TRUE(log.contains("tube count = 8"));
  EXPECT_TRUE(log.contains("is passsssssssss = True"));
}

TEST_F(PuzzleTest, TheLevelPickerBuildsTheLevelThatItsLabelNames) {
  enter(5);
  auto& picker = engine::Object::create("Picker").add<Level>();
  picker.getlevel = UIManager::Instance->shopBtn;
  picker.lvtext = UIManager::Instance->level;
  frame();
  // The label is changed when the picker is already running, so the level has to be read from it
  // at the tap and not when the picker starts.
  picker.lvtext->text = "1001";
  tap("shopBtn");
  EXPECT_EQ(board().leveData, LevelGenerator::levelNumbered(1001));
}

TEST_F(PuzzleTest, TheDownloaderWritesOnlyPlainNamesAndOnlyAfterASuccess) {
  LoopbackServer server([](auto&) { return LoopbackServer::Reply{500, "Level_1|no"}; });
  // The stored version stays at 0 after the failed answer, though its body has the form of a
  // level, so the next start asks again.
  setPref("VersionLevel", 3);
  setPref("CurrentLevelUrl", server.url("/levels"));
  boot();
  EXPECT_EQ(PrefsUtils::CurrentVersionLevel(), 0);

  // Of these lines only the last is written. The first name would lead out of its folder, the
  // second line has no bar and the third is empty. What follows a second bar is dropped, so the
  // file holds just "one".
  server.setHandler([](auto&) { return LoopbackServer::Reply{200, "../escaped|x\nno bar\n\nLevel_1|one|more\n"}; });
  restart();
  EXPECT_EQ(PrefsUtils::CurrentVersionLevel(), 3);
  EXPECT_EQ(platform::readFile(data / "Level_1/Level_1.txt"), "one");
  EXPECT_FALSE(std::filesystem::exists(data / "escaped.txt"));
}

TEST_F(PuzzleTest, TheNextLevelKeyNeedsItsSettingAndAnUnknownSkinIsTheFirst) {
  setPref("CurrentTubeId", 13);
  enter(5);
  driver().pressKey(platform::Key('n'));
  EXPECT_EQ(PrefsUtils::Level1(), 5);
  // The same key is pressed again with the setting on. The restart is needed for the game to take
  // it in, and the level then goes from 5 to 6.
  setSetting("debug_keys", true);
  restart();
  driver().pressKey(platform::Key('n'));
  EXPECT_EQ(PrefsUtils::Level1(), 6);
}

TEST_F(PuzzleTest, EveryLayoutFitsEveryScreenAndEveryTubeCanBeTapped) {
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
    stop();
    options.display.width = width;
    options.display.height = height;
    play({{1, 1, 1, 1}});
    for (int count = 1; count <= 16; ++count) {
      SCOPED_TRACE(fmt::format("{} tubes at {}x{}", count, width, height));
      writeLevel("Level_2_E/Level_3.txt", Tubes(count, {1, 1, 1, 1}));
      // The skin number runs along with the count, so the sixteen layouts are also seen with
      // sixteen different skins, known or not.
      PrefsUtils::CurrentTubeId.set(count);
      board().LoadLevel(3, true);
      run(0.1);
      for (int id = 0; id < count; ++id) {
        EXPECT_TRUE(has(tubeControl(id))) << id;
        // Two opposite corners are enough for an upright rectangle. The upper one includes the
        // lift of a selected tube, which must not leave the board's area either.
        for (const engine::Vec3 corner : {engine::Vec3(-0.6f, -0.3f, 0), engine::Vec3(0.6f, 3.9f + Tube::kLift, 0)}) {
          EXPECT_TRUE(scenes::boardArea().contains(board().Camre2D->worldToScreen(tube(id).worldHome() + corner)))
              << id;
        }
      }
    }
  }
}

/// On a wide screen the board's backdrop is cropped to its top, where the strings of lights and the mirror ball hang,
/// between the HUD and the tubes.
TEST_F(PuzzleTest, WhatHangsInTheBackdropsKeepsClearOfEveryTubeAndTheHudAtEverySizeAndAfterAResize) {
  // Projects all four corners, since a turned piece or a perspective camera can make any of them
  // the outermost, and returns the upright box about them in pixels.
  const auto screenBounds = [](const engine::Camera& camera, const engine::Mat4& world, const engine::Rect& rect) {
    engine::Vec2 low(INFINITY), high(-INFINITY);
    for (const engine::Vec2 corner : {rect.low(), rect.high(), {rect.x, rect.high().y}, {rect.high().x, rect.y}}) {
      const engine::Vec2 pixel(camera.worldToScreen(engine::transformPoint(world, engine::Vec3(corner, 0))));
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
    return engine::Rect::between(low, high);
  };
  // The comparisons are strict, so rectangles that merely share an edge do not overlap.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.high().x && b.x < a.high().x && a.y < b.high().y && b.y < a.high().y;
  };
  // One kind of piece to look for, by the name of its object. The level is there because it
  // decides which picture of the view is shown. An empty `solid` leaves it to measure() to choose
  // the piece's bounds by its sprite or its name.
  struct Hanging {
    int view, level;  ///< The picture that it hangs in.
    const char* name;
    /// For a lamp or a moon, the part of its picture that shows more than a cord or a glow, in shares from its lower
    /// left.
    engine::Rect solid{};
  };
  // The signs of the neon poster, the sparkles of that, the stage and the rooftop, the finial of the deco poster, the
  // stage's valance below the ties of its swags, the strings of lights, the lounge's lamps, the moons, the mirror ball,
  // the candles on the cellar's walls, its chandelier and the taproom's lamps.
  const Hanging hangings[] = {{kView2D, 1, "neon_cocktail", {0.138f, 0.112f, 0.71f, 0.77f}},
                              {kView2D, 1, "neon_note", {0.157f, 0.16f, 0.685f, 0.67f}},
                              {kView2D, 1, "neon_sparkle", {0.22f, 0.2f, 0.56f, 0.58f}},
                              {kView2D, 1, "neon_sparkle_small", {0.25f, 0.25f, 0.5f, 0.52f}},
                              {kView2D, 3, "deco_finial", {0.33f, 0.41f, 0.34f, 0.18f}},
                              {kView2D, 6, "stage_sparkle", {0.13f, 0.13f, 0.74f, 0.74f}},
                              {kView2D, 6, "stage_valance", {0, 0, 1, 90 / 240.f}},
                              {kView25D, 1, "garland"},
                              {kView25D, 5, "garland"},
                              {kView25D, 10, "lanterns"},
                              {kView25D, 1, "pendant", {0.29f, 0.126f, 0.42f, 0.094f}},
                              {kView25D, 5, "rooftop_moon", {0.41f, 0.41f, 0.18f, 0.18f}},
                              {kView25D, 5, "rooftop_sparkle", {0.13f, 0.13f, 0.74f, 0.74f}},
                              {kView25D, 10, "beach_moon", {0.43f, 0.43f, 0.14f, 0.14f}},
                              {kView3D, 6, "MirrorBall"},
                              {kView3D, 3, "WallCandle"},
                              {kView3D, 3, "Chandelier"},
                              {kView3D, 1, "Pendant"}};
  // A lamp by all that it shows solidly; its glows may lie over the tubes.
  const auto solidBounds = [](const engine::Camera& camera, const engine::Object& lamp) {
    engine::Vec2 low(INFINITY), high(-INFINITY);
    // Starts from an inverted box, which the first vertex turns into a real one. Vertices drawn
    // additively are glow and are passed over.
    for (const engine::Mesh::Vertex& vertex : lamp.get<engine::MeshRenderer>()->mesh->vertices) {
      if (vertex.additive) continue;
      const engine::Vec2 pixel(camera.worldToScreen(engine::transformPoint(lamp.worldMatrix(), vertex.position)));
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
    return engine::Rect::between(low, high);
  };
  // What a candle shows, from its foot: the holder, the candle and the flame.
  const engine::Rect candle{-0.36f, -0.22f, 0.72f, 1.22f};
  // A string of lights is tied on about a third of its height down, and above that shows only the rim of a glow.
  constexpr float kTiedAt = 1 / 3.f;
  // What hangs behind the cellar's front arch is seen through it, once it has been moved from where the room has it:
  // the inner faces of the arch's stones and piers, about the middle of its ring, at its back.
  const engine::Vec3 archMiddle{0, 2.6f, 2.05f};
  constexpr float kArchOpening = 5.4f;
  // Climbs from a piece to the HangClear that places it, which may be on the piece itself or on
  // any parent. There has to be one: the climb has no other end.
  const auto hookOf = [](const engine::Object& piece) {
    const engine::Object* hook = &piece;
    while (!hook->get<scenes::HangClear>()) hook = hook->parent();
    return hook->get<scenes::HangClear>();
  };
  const auto throughTheArch = [&](const engine::Camera& camera, const engine::Object& piece) {
    // The arch is placed by the parent of the hook, whose matrix does not change when the hook
    // shifts or scales its piece. So the opening stays where the room has it.
    const engine::Mat4& room = hookOf(piece)->object().parent()->worldMatrix();
    const engine::Vec2 middle(camera.worldToScreen(engine::transformPoint(room, archMiddle)));
    // The opening's half-width is projected as well, so it is in pixels like the vertices it is
    // compared with, at any screen size.
    const float radius = glm::distance(
        middle,
        engine::Vec2(camera.worldToScreen(engine::transformPoint(room, archMiddle + engine::kRight * kArchOpening))));
    // What is out of sight may touch the screen's edge.
    const engine::Rect screen = camera.pixelRect(),
                       seen = engine::Rect::between(screen.low() + 1.f, screen.high() - 1.f);
    int outside = 0;
    // A candle whole, and the chandelier's ring with its candles, up to their flames.
    const float highest = piece.name == "Chandelier" ? -1.25f : INFINITY;
    for (const engine::Mesh::Vertex& vertex : piece.get<engine::MeshRenderer>()->mesh->vertices) {
      if (vertex.additive || vertex.position.y > highest) continue;
      const engine::Vec2 pixel(camera.worldToScreen(engine::transformPoint(piece.worldMatrix(), vertex.position)));
      // Below the middle the opening has straight sides, so only the horizontal distance counts;
      // above it is round. With a radius of 300 pixels, a point 200 across and 250 up is 320 away
      // and outside, while 200 across and 250 down is inside. One pixel is allowed for rounding.
      const bool inside =
          pixel.y <= middle.y ? std::abs(pixel.x - middle.x) <= radius + 1 : glm::distance(pixel, middle) <= radius + 1;
      outside += seen.contains(pixel) && !inside;
    }
    return outside;
  };
  // The beach's lanterns, from the top of each picture of their string: one every 1.6 from 0.8 in, 0.48 wide, from
  // 0.87 down to 1.5.
  const auto lanterns = [&](const engine::Camera& camera, const engine::Object& diorama) {
    std::vector<engine::Rect> seen;
    diorama.visit([&](const engine::Object& object) {
      if (object.name != "lanterns" || !object.activeInHierarchy()) return;
      const engine::Rect rect = object.get<engine::SpriteRenderer>()->rect();
      // A picture 5 wide has lanterns at 0.8, 2.4 and 4.0. Each box starts 0.24 to the left of
      // that, half its width, and reaches from 1.5 below the picture's top up to 0.87 below it.
      for (float x = 0.8f; x < rect.width; x += 1.6f) {
        seen.push_back(
            screenBounds(camera, object.worldMatrix(), {rect.x + x - 0.24f, rect.high().y - 1.5f, 0.48f, 0.63f}));
      }
    });
    return seen;
  };

  play({{1, 1, 1, 1}});
  const UIManager& ui = *UIManager::Instance;
  int seen = 0;
  for (const auto& [width, height] :
       {std::pair{540, 960}, {768, 1024}, {540, 1260}, {1280, 720}, {1920, 1080}, {540, 960}}) {
    // The display changes under the running game, so the hooks must follow a resize without a new
    // start. The first size comes again at the end, after the wide ones, to show that nothing of
    // them is left.
    engine::world().setDisplay({.width = width, .height = height});
    for (const int count : {2, 5, 7, 10, 14, 16}) {
      // The board's file is always level 3, rewritten for each count and loaded again. Level1 is
      // free to be changed below, where it only chooses the backdrop.
      writeLevel("Level_2_E/Level_3.txt", Tubes(count, {1, 1, 1, 1}));
      board().LoadLevel(3, true);
      for (const auto& [view, level, name, solid] : hangings) {
        PrefsUtils::BGSelected.set(view);
        PrefsUtils::Level1.set(level);
        // Both preferences must be set before this call, which reads them to show the picture, and
        // the short run after it lets the hooks find their places.
        board().SwitchView();
        run(0.1);
        const auto& pictures = view == kView2D    ? board().lightsBG2D
                               : view == kView25D ? board().sprBG25D
                                                  : board().ObjBG3D;
        const auto shown = std::ranges::find_if(pictures, [](const auto& picture) { return picture->activeSelf(); });
        ASSERT_NE(shown, pictures.end());
        // A poster's lights show with it, and with no other.
        if (view == kView2D) {
          // The lights and the posters are parallel lists: the position of the active lights must
          // also be that of the sprite on the wall.
          EXPECT_EQ(board().imageBG2D->sprite, board().sprBG2D.at(shown - pictures.begin()));
          EXPECT_EQ(std::ranges::count_if(pictures, [](const auto& picture) { return picture->activeSelf(); }), 1);
        }
        // Several objects of a picture can share a name, such as the candles on a wall, and each
        // of them is measured.
        std::vector<const engine::Object*> pieces;
        (*shown)->visit([&](const engine::Object& object) {
          if (object.name == name && object.activeInHierarchy()) pieces.push_back(&object);
        });
        ASSERT_FALSE(pieces.empty()) << name;
        ++seen;
        // The array is indexed by the view's number, so its order must stay that of the enum: 2D,
        // 2.5D, 3D. The overlap tests need the camera that draws the piece, which is not the one
        // that draws the tubes.
        const engine::Camera& camera =
            *std::array{board().BG2D, board().BG25D, board().BG3D}.at(view)->getInChildren<engine::Camera>();
        // The HUD's buttons and its title, where they stand.
        std::vector<engine::Rect> hud{ui.level->screenRect()};
        for (const auto& button : ui.button) {
          if (button->object().activeInHierarchy()) hud.push_back(button->object().widget()->screenRect());
        }
        // Measures the pieces where they are at the moment of the call. `bounds` is what must keep
        // clear of the tubes and `lit` what must keep clear of the HUD; they differ only for
        // strings of lights, whose upper third may pass under it.
        const auto measure = [&](std::string_view state) {
          for (const engine::Object* hanging : pieces) {
            // A sprite by its rectangle, and by the part below its ties for the HUD; the ball by the square about it,
            // which turns and may be scaled down; a candle by what it shows, which may be scaled down.
            const auto* sprite = hanging->get<engine::SpriteRenderer>();
            // Column 1 of the world matrix is the object's y axis, and its length is the scale in
            // the world, whatever the turn. A ball scaled to 0.8 thus gets a radius of 0.8.
            const float radius = glm::length(engine::Vec3(hanging->worldMatrix()[1]));
            engine::Rect bounds = screenBounds(camera, glm::translate(engine::Mat4(1), hanging->position()),
                                               {-radius, -radius, 2 * radius, 2 * radius});
            engine::Rect lit = bounds;
            if (sprite && !solid.empty()) {
              const engine::Rect rect = sprite->rect();
              // The shares are taken from the sprite's lower left. For a sprite 2 by 2 from (-1,
              // -1), a part of {0.25, 0.25, 0.5, 0.52} runs from (-0.5, -0.5) to (0.5, 0.54).
              bounds = lit = screenBounds(camera, hanging->worldMatrix(),
                                          engine::Rect::between(rect.low() + rect.size() * solid.low(),
                                                                rect.low() + rect.size() * solid.high()));
            } else if (sprite) {
              const engine::Rect rect = sprite->rect();
              bounds = screenBounds(camera, hanging->worldMatrix(), rect);
              lit = screenBounds(camera, hanging->worldMatrix(),
                                 {rect.x, rect.y, rect.width, rect.height * (1 - kTiedAt)});
            } else if (std::string_view(name) == "WallCandle") {
              bounds = lit = screenBounds(camera, hanging->worldMatrix(), candle);
            } else if (std::string_view(name) != "MirrorBall") {
              bounds = lit = solidBounds(camera, *hanging);
            }
            for (int id = 0; id < count; ++id) {
              // The glass where it stands: small tubes are scaled down.
              const engine::Vec3 foot = tube(id).object().position(), scale = tube(id).object().localScale;
              // The foot is the tube's present position, and its scale is applied to the corners,
              // so one formula serves large and small layouts.
              const engine::Rect glass = engine::Rect::between(
                  engine::Vec2(board().Camre2D->worldToScreen(foot + scale * engine::Vec3(-0.6f, -0.3f, 0))),
                  engine::Vec2(board().Camre2D->worldToScreen(foot + scale * engine::Vec3(0.6f, 3.9f, 0))));
              EXPECT_FALSE(overlap(bounds, glass)) << name << " over tube " << id << " of " << count << ", " << state
                                                   << ", at " << width << "x" << height;
            }
            for (const engine::Rect& control : hud) {
              EXPECT_FALSE(overlap(lit, control)) << name << " under the HUD at " << control.x << "," << control.y
                                                  << " with " << count << " tubes at " << width << "x" << height;
            }
            // Moved, it keeps clear of its own room: out from behind the arch, and clear of the lanterns.
            const scenes::HangClear::Place& placed = hookOf(*hanging)->placed();
            // A piece that its hook left alone hangs as the room was built, where an arch or a
            // lantern may cover it. Only one that was moved has to pass the checks below.
            if (placed.scale == 1 && placed.shift == engine::Vec2(0)) continue;
            if (view == kView3D && level == 3) {
              EXPECT_EQ(throughTheArch(camera, *hanging), 0) << name << " behind the arch with " << count << " tubes, "
                                                             << state << ", at " << width << "x" << height;
            }
            if (std::string_view(name) == "beach_moon") {
              for (const engine::Rect& lantern : lanterns(camera, **shown)) {
                EXPECT_FALSE(overlap(bounds, lantern)) << name << " under a lantern with " << count << " tubes, "
                                                       << state << ", at " << width << "x" << height;
              }
            }
          }
        };
        measure("at rest");
        // A tap lifts a tube into the band over the board: what hangs there is clear of it already, and stays put.
        const auto hooks = [&] {
          std::vector<engine::Mat4> places;
          for (const engine::Object* hook : pieces) {
            while (!hook->get<scenes::HangClear>()) hook = hook->parent();
            places.push_back(hook->worldMatrix());
          }
          return places;
        };
        const std::vector<engine::Mat4> atRest = hooks();
        // All tubes are lifted at once, which taps could not do since one tube is selected at a
        // time. It is the hardest case for what hangs above them.
        for (const auto& each : board().tubes) each->select();
        run(0.2);
        measure("lifted");
        const std::vector<engine::Mat4> lifted = hooks();
        for (std::size_t index = 0; index < pieces.size(); ++index) {
          // Compares whole matrices column by column, so a turn or a change of scale is noticed as
          // well as a shift.
          for (int column = 0; column < 4; ++column) {
            EXPECT_LT(glm::distance(atRest[index][column], lifted[index][column]), 1e-2f)
                << name << " moved for a lifted tube with " << count << " tubes at " << width << "x" << height;
          }
        }
        // The board is used again for the next piece, whose first measurement must find the tubes
        // going back down and not held up.
        for (const auto& each : board().tubes) each->unSelect();
      }
    }
  }
  // Six sizes, six tube counts and each row of the table: a combination that was passed over would
  // otherwise go unnoticed.
  EXPECT_EQ(seen, 6 * 6 * std::ssize(hangings));
}

/// The stage's side curtains open as far as the board needs, so that no stretch of their edges, the tiebacks included,
/// runs behind a tube's glass; where the board leaves them room they hang as they are.
TEST_F(PuzzleTest, TheStagesCurtainsOpenAsFarAsTheBoardNeedsAtEverySize) {
  // The inner edge of a curtain, as its picture of 256 by 1356 draws it: two curves from the top to the tie and on to
  // the foot, and the tieback's end.
  std::vector<engine::Vec2> edge{{46, 858}};
  // Adds 25 points along a quadratic curve, which is only drawn towards its control point. Halfway
  // from (250, 0) by (220, 560) to (40, 860) it is at (182.5, 495).
  const auto curve = [&](engine::Vec2 from, engine::Vec2 control, engine::Vec2 to) {
    for (int step = 0; step <= 24; ++step) {
      const float t = step / 24.f;
      edge.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to);
    }
  };
  curve({250, 0}, {220, 560}, {40, 860});
  curve({40, 860}, {84, 1100}, {76, 1350});

  play({{1, 1, 1, 1}});
  int opened = 0;
  for (const auto& [width, height] : {std::pair{540, 960}, {768, 1024}, {540, 1260}, {1280, 720}, {1920, 1080}}) {
    engine::world().setDisplay({.width = width, .height = height});
    for (const int count : {2, 5, 7, 10, 14, 16}) {
      SCOPED_TRACE(fmt::format("{} tubes at {}x{}", count, width, height));
      writeLevel("Level_2_E/Level_3.txt", Tubes(count, {1, 1, 1, 1}));
      board().LoadLevel(3, true);
      PrefsUtils::BGSelected.set(kView2D);
      PrefsUtils::Level1.set(6);
      board().SwitchView();
      run(0.1);
      const engine::Camera& camera = *board().BG2D->getInChildren<engine::Camera>();
      std::vector<const engine::Object*> curtains;
      // Posters change every three levels, so level 6 shows the third one, whose lights are at
      // index 2.
      board().lightsBG2D.at(2)->visit([&](const engine::Object& object) {
        if (object.name == "stage_curtain" && object.activeInHierarchy()) curtains.push_back(&object);
      });
      ASSERT_EQ(curtains.size(), 2u);
      for (const engine::Object* curtain : curtains) {
        const engine::Rect rect = curtain->require<engine::SpriteRenderer>().rect();
        for (const engine::Vec2 point : edge) {
          // The picture's y runs down from its top and the sprite's runs up, hence the 1 - y /
          // 1356. The tie at (40, 860) is about 0.16 across and 0.37 up.
          const engine::Vec2 local = rect.low() + rect.size() * engine::Vec2(point.x / 256, 1 - point.y / 1356);
          const engine::Vec2 pixel(
              camera.worldToScreen(engine::transformPoint(curtain->worldMatrix(), engine::Vec3(local, 0))));
          for (int id = 0; id < count; ++id) {
            const engine::Vec3 foot = tube(id).worldHome(), scale = tube(id).object().localScale;
            const engine::Rect glass = engine::Rect::between(
                engine::Vec2(board().Camre2D->worldToScreen(foot + scale * engine::Vec3(-0.6f, -0.3f, 0))),
                engine::Vec2(board().Camre2D->worldToScreen(foot + scale * engine::Vec3(0.6f, 3.9f, 0))));
            EXPECT_FALSE(glass.contains(pixel))
                << "a curtain's edge behind tube " << id << " at " << point.x << "," << point.y;
          }
        }
        // A curtain rests at 4.5 to the left or right, and the sign of its position tells which
        // one it is. Anything further than 0.001 from there counts as opened.
        const float rest = curtain->localPosition.x < 0 ? -4.5f : 4.5f;
        if (std::abs(curtain->localPosition.x - rest) > 1e-3f) ++opened;
        // A wide screen leaves the curtains room beside a board of two rows.
        if (width > height && (count == 7 || count == 14)) {
          EXPECT_NEAR(curtain->localPosition.x, rest, 1e-3f);
        }
      }
    }
  }
  // If the curtains never moved, the checks above could pass on boards that happen to leave them
  // room, so at least one opening is required.
  EXPECT_GT(opened, 0) << "some board needs the curtains open";
}

/// A dialog or a hint over a level darkens it for a while: nothing that hangs in the backdrop makes way for it.
TEST_F(PuzzleTest, WhatHangsInTheBackdropsMakesNoWayForADialogOrAHintOverTheLevel) {
  options.display.width = 1280;
  options.display.height = 720;
  // Where each hook has put what hangs from it, in each view.
  const auto hooksInEachView = [&] {
    std::vector<scenes::HangClear::Place> places;
    for (const BackgroundView view : {kView2D, kView25D, kView3D}) {
      PrefsUtils::BGSelected.set(view);
      board().SwitchView();
      run(0.5);
      // Taken half a second after the switch, when the hooks have settled. The places of the three
      // views go into one list, always in the same order, so that two lists can be compared by
      // index.
      for (const auto* hook : engine::findAll<scenes::HangClear>()) places.push_back(hook->placed());
    }
    return places;
  };
  // Lists of different lengths mean that other hooks were found, and then comparing by index would
  // be meaningless, so the lengths come first.
  const auto expectSame = [](const std::vector<scenes::HangClear::Place>& these,
                             const std::vector<scenes::HangClear::Place>& those, std::string_view what) {
    ASSERT_EQ(these.size(), those.size()) << what;
    for (std::size_t index = 0; index < these.size(); ++index) {
      EXPECT_NEAR(these[index].scale, those[index].scale, 1e-3f) << what << ", hook " << index;
      EXPECT_LT(glm::distance(these[index].shift, those[index].shift), 1) << what << ", hook " << index;
    }
  };
  // The audio ad's icon comes and goes on its own time: no ad fills.
  setSetting("ads", "nofill");

  // The hint that leads to the daily level, over the normal HUD.
  prepareLevel(*this, 11);
  // This must follow prepareLevel, which stores 0 under the same key and would keep the hint away.
  setPref(PrefsUtils::isShowRankTut.key, 1);
  boot();
  // enterLevel would wait for a board that takes taps, which the hint prevents, so the mode's
  // button is tapped directly.
  waitAndTap("_newmode");
  run(4);
  const engine::Ref<engine::Object> hint = UIManager::Instance->showRankTut->Tut;
  ASSERT_TRUE(hint->activeInHierarchy());
  const std::vector<scenes::HangClear::Place> underTheHint = hooksInEachView();
  // Hiding the hint is the only change between the two measurements, so any difference comes from
  // it.
  hint->hide();
  expectSame(underTheHint, hooksInEachView(), "the hint");

  // The name panel of the daily level and the notice that it gives.
  stop();
  prepareDaily(*this);
  boot();
  enterLevel(*this);
  openDaily(*this);
  waitFor("NameField");
  // The places under the panel are the reference for both later states: the notice that an empty
  // name brings up, and the plain level once a name was taken.
  const std::vector<scenes::HangClear::Place> underThePanel = hooksInEachView();
  tap("btn_Oke");
  waitFor("BtnOke");
  expectSame(underThePanel, hooksInEachView(), "the notice \"No name yet\"");
  tap("BtnOke");
  waitFor("btn_Oke");
  driver().type("Robin");
  tap("btn_Oke");
  waitFor("buttonShowRank");
  ASSERT_FALSE(has("NameField"));
  expectSame(underThePanel, hooksInEachView(), "the name panel");
}

}  // namespace
}  // namespace test
