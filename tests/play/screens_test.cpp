// The screens around a level, worked by taps.
#include <fmt/format.h>

#include <set>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/screens/chest_controller.hpp"
#include "game/screens/chest_panel_controller.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/view_tiles.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

// Holds the steps that the tests share. They all act on the one running game, so playLevel has to
// come before the others, which need a driver.
class Screens : public GameTest {
 protected:
  void playLevel(int level, std::string_view modeButton = "_newmode") {
    prepareLevel(*this, level);
    boot();
    enterLevel(*this, modeButton);
  }

  void win() { winLevel(*this); }

  void watchAd(std::string_view button) {
    run(6);  // The next ad needs time to load.
    waitAndTap(button);
    waitFor("adClose");
    run(3.5);
    while (has("adClose")) {  // A second ad may lie on top.
      tap("adClose");
      run(0.5);
    }
  }

  /// Closes whatever ad comes on the way.
  void waitForLevel() {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it. The level
    // counts as ready when both its restart button and its first tube can be found.
    ASSERT_TRUE(runUntil([this] {
      if (has("adClose")) tap("adClose");
      return has("restartBtn") && has("Tube0");
    })) << driver().controlNames();
  }

  void openShop() {
    tap("shopBtn");
    waitFor("btnBack");
  }

  int stored(std::string_view key) { return prefs().getInt(key); }
  int gold() { return stored("game_res_gold"); }

  // For skins, 1 stands for owned and 2 for equipped, so asking for 1 leaves out the skin in use.
  std::vector<int> idsStoredAs(std::string_view prefix, int value) {
    std::vector<int> ids;
    for (int id = 1; id <= 12; ++id) {
      if (stored(fmt::format("{}{}", prefix, id)) == value) ids.push_back(id);
    }
    return ids;
  }

  /// The sum of the labels that are numbers, less the balance in the money bar.
  int amountsShown() {
    // The bar's own label is among those added, so the balance is taken off first: with 1000 in
    // the bar and cards of 120 and 150, -1000 + 1000 + 270 gives 270. This holds only while the
    // money bar is on screen. Labels such as "New" or "50%" are skipped, as not every character is
    // a digit.
    int sum = -gold();
    for (const std::string& text : driver().texts()) {
      if (!text.empty() && std::ranges::all_of(text, ::isdigit)) sum += std::stoi(text);
    }
    return sum;
  }
};

TEST_F(Screens, AWinPaysGoldAndExperienceOnceAndAdsPayFourThenFiveTimesMore) {
  setPref("Exp", 50);
  playLevel(5);
  win();
  waitFor("nextButton");
  const int prize = gold();
  EXPECT_THAT(prize, AllOf(Ge(150), Le(289)));
  run(2);
  EXPECT_EQ(amountsShown(), prize);
  // One win adds 20 to 24 experience to the 50 stored above.
  EXPECT_THAT(stored("Exp"), AllOf(Ge(70), Le(74)));
  EXPECT_TRUE(shows(fmt::format("{}%", stored("Exp"))));

  watchAd("x3Button");
  // The first ad adds four prizes and the second five more, so a prize of 200 grows to 1000 and
  // then to 2000.
  EXPECT_EQ(gold(), 5 * prize);
  watchAd("x3Button");
  EXPECT_EQ(gold(), 10 * prize);

  EXPECT_FALSE(prefs().has("IsShowRate"));
  tap("nextButton");
  waitFor("restartBtn", 1.2);  // With no interstitial, after an ad that paid.
  EXPECT_TRUE(shows("Level 6"));
  EXPECT_FALSE(has("moneyBar"));
  // The default of 1 means that a 0 read here was really stored, after the check above found no
  // such key.
  EXPECT_EQ(prefs().getInt("IsShowRate", 1), 0);
  EXPECT_EQ(gold(), 10 * prize);
}

TEST_F(Screens, AFullBarLeadsThroughTheGlassBonusAndTheChestRoomTwiceRunning) {
  playLevel(7);
  for (const int next : {8, 9}) {
    SCOPED_TRACE(next);
    // A win adds at least 20, so 90 always fills the bar. It is set again for the second round
    // because filling the bar empties it.
    setPref("Exp", 90);
    win();
    waitFor("x3Button");
    // A full bar offers no way past the bonus.
    EXPECT_FALSE(has("nextButton"));
    EXPECT_EQ(stored("Exp"), 0);
    EXPECT_EQ(stored("CurrentChest"), 9);

    waitFor("btnClaim");
    int before = gold();
    // The glasses show no amounts before they are opened.
    EXPECT_EQ(amountsShown(), 0);
    for (const char* chest : {"btnOpenChest1", "btnOpenChets2", "btnOpenChets3"}) {
      waitAndTap(chest, 1);
      EXPECT_FALSE(has(chest));
    }
    // Opening a glass only shows its amount; the balance moves at the claim, by the sum of all
    // three.
    const int revealed = amountsShown();
    EXPECT_EQ(gold(), before);
    tap("btnClaim");
    EXPECT_EQ(gold(), before + revealed);

    before = gold();
    // The chest room differs from the bonus: each chest pays as it opens, and the three keys are
    // used up by these three taps.
    for (const char* chest : {"chest#0", "chest#4", "chest#8"}) waitAndTap(chest, 2);
    tap("chest#1");  // There is no key left for it.
    run(1.5);
    EXPECT_TRUE(has("chest#1"));
    EXPECT_GT(gold(), before);
    EXPECT_EQ(gold(), before + amountsShown());

    before = gold();
    tap("btnContinute");
    waitForLevel();
    EXPECT_TRUE(shows(fmt::format("Level {}", next)));
    EXPECT_FALSE(has("moneyBar"));
    EXPECT_EQ(gold(), before);
  }
}

// The bonus of a full bar is stored as owed until its claim pays, and the chest room after it keeps its keys, so that
// the next level that the player enters after a quit or a kill offers what was left, and nothing more.
TEST_F(Screens, ABonusLeftByAQuitOrAKillIsOfferedAtTheNextLevelAndPaidOnce) {
  for (const bool orderly : {true, false}) {
    SCOPED_TRACE(orderly ? "quit" : "kill");
    // A quit tells the game first, while a kill just ends it. Both then boot into the room with
    // what was stored by that time.
    const auto leave = [this, orderly] {
      if (orderly) driver().quit();
      stop();
      boot();
    };
    // The least that a win adds, 20, brings 80 to exactly 100, so the bar is sure to fill.
    setPref("Exp", 80);
    playLevel(10);
    win();
    waitFor("btnOpenChest1");
    leave();
    // The bar is already emptied and the level counted, while the 9 in CurrentChest keeps the
    // bonus as owed.
    EXPECT_EQ(stored("Exp"), 0);
    EXPECT_EQ(stored("CurrentChest"), 9);
    EXPECT_EQ(stored("Level"), 11);
    EXPECT_FALSE(has("btnOpenChest1"));

    waitAndTap("_newmode");
    waitFor("btnOpenChest1");
    // The owed bonus comes before the board, so no restart button can be there yet.
    EXPECT_FALSE(has("restartBtn"));
    const int before = gold();
    for (const char* chest : {"btnOpenChest1", "btnOpenChets2", "btnOpenChets3"}) waitAndTap(chest, 1);
    const int revealed = amountsShown();
    tap("btnClaim");
    EXPECT_EQ(gold(), before + revealed);
    // The claim clears the debt together with the payment; a value left here would offer the bonus
    // again.
    EXPECT_EQ(stored("CurrentChest"), 0);
    waitAndTap("chest#0", 2);
    int paid = gold();
    EXPECT_GT(paid, before + revealed);

    // The chest room that follows opens again as it was, with its chest open and the two keys that were left.
    leave();
    waitAndTap("_newmode");
    waitFor("chest#8");
    EXPECT_FALSE(has("btnOpenChest1") || has("chest#0"));
    EXPECT_EQ(gold(), paid);
    // These two taps use the keys that were left, so the third chest must stay shut.
    for (const char* chest : {"chest#1", "chest#2"}) waitAndTap(chest, 2);
    tap("chest#3");
    run(1.5);
    EXPECT_TRUE(has("chest#3"));
    // The amounts on screen include the card of chest#0, opened before the restart, so the sum is
    // counted from the balance before the whole bonus.
    EXPECT_EQ(gold(), before + revealed + amountsShown());
    paid = gold();
    waitAndTap("btnContinute", 3);
    waitFor("restartBtn");

    leave();
    waitAndTap("_newmode");
    waitFor("restartBtn");
    // With the bonus claimed and the chest room finished, the level opens directly and pays
    // nothing more.
    EXPECT_FALSE(has("btnOpenChest1") || has("chest#0"));
    EXPECT_TRUE(shows("Level 11"));
    EXPECT_EQ(gold(), paid);
    // The next round needs a fresh start, as boot does not restart a game that is still running.
    stop();
  }
}

// What a win earns is owed from the frame of the win. A quit or a kill before its screen has shown has the next start
// pay the plain amount and the experience, once, and offer the bonus of a bar that this fills; one after it has shown
// leaves the payment as it was, whatever the ad of the multiplier was doing.
TEST_F(Screens, AWinIsPaidOnceWhereverAQuitOrAKillInterruptsIt) {
  // The ad mode is changed only once the win screen is up, and 6 s are left for loading. The step
  // returns 1 s after the tap, so the interruption falls into the ad or just after its failure.
  const auto waitThenWatch = [this](AdsMode ads) {
    return [this, ads] {
      waitFor("x3Button");
      setAds(ads);
      run(6);
      tap("x3Button");
      run(1);
    };
  };
  const struct {
    const char* name;
    std::function<void()> reach;  ///< From the moment that the board reads won.
    // True when the step lasts until the win screen, which is the moment that the balance changes.
    bool screenShown = false;
    int level = 5;
    std::string_view mode = "_newmode";
    int exp = 20;
    bool orderly = false;
  } cases[] = {
      {"a kill soon after the winning pour", [this] { run(0.3); }},
      {"a kill just before the screen", [this] { run(1.8); }},
      {"a quit during the celebration", [this] { run(1); }, false, 5, "_newmode", 20, true},
      {"back during the celebration, and a kill",
       [this] {
         tap("back");
         run(1);
       }},
      {"a classic win", [this] { run(0.3); }, false, 5, "_classic"},
      {"a kill while a bonus level dances", [this] { run(4); }, false, 15},
      {"a kill on a bonus level's gift", [this] { waitFor("BtnGetIt"); }, false, 15},
      {"a kill before the screen of a win that fills the bar", [this] { run(1); }, false, 5, "_newmode", 80},
      {"a kill as the screen shows", [this] { waitFor("x3Button"); }, true},
      {"a kill during the multiplier's ad", waitThenWatch(AdsMode::Fill), true},
      {"a kill after the multiplier's ad failed", waitThenWatch(AdsMode::ShowFail), true},
      {"a kill after the multiplier paid", [this] { watchAd("x3Button"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool classic = c.mode == "_classic";
    const char* levelKey = classic ? "Level2" : "Level";
    // A known balance of 1000 makes any payment visible as a difference.
    setPref("game_res_gold", 1000);
    setPref("Exp", c.exp);
    setPref("CurrentChest", 0);
    // The classic mode reads its level from keys of its own, so these are set for each case.
    for (const char* key : {"Level2", "CurrentLevel2"}) setPref(key, c.level);
    playLevel(c.level, c.mode);
    win();
    c.reach();
    // Confirms that the step stopped on the intended side of the payment; otherwise the checks
    // below would test the wrong case.
    ASSERT_EQ(c.screenShown, gold() != 1000);
    const int shown = gold();
    if (c.orderly) driver().quit();
    restart();
    EXPECT_EQ(stored(levelKey), c.level + 1);
    if (c.screenShown) {
      EXPECT_EQ(gold(), shown);
    } else {
      // The 1000 from the setup plus one plain prize of 150 to 289. A second payment would bring
      // at least 1300.
      EXPECT_THAT(gold(), AllOf(Ge(1150), Le(1289)));
      if (c.exp == 80) {
        EXPECT_EQ(stored("Exp"), 0);
        EXPECT_EQ(stored("CurrentChest"), 9);
      } else {
        // The stored 20 plus the 20 to 24 of a single win.
        EXPECT_THAT(stored("Exp"), AllOf(Ge(40), Le(44)));
        EXPECT_EQ(stored("CurrentChest"), 0);
      }
    }

    // The next level is entered, or the bonus offered, as after a win.
    const int paid = gold();
    waitAndTap(c.mode);
    // Only a win that filled the bar and was cut off before its screen owes a bonus; the other
    // cases go straight to the next level.
    if (c.exp == 80 && !c.screenShown) {
      waitFor("btnOpenChest1");
    } else {
      waitForLevel();
      EXPECT_TRUE(shows(fmt::format("Level {}", c.level + 1)));
    }
    EXPECT_FALSE(has("nextButton"));
    // The start after the one that paid must add nothing, so the debt was cleared with its
    // payment.
    restart();
    EXPECT_EQ(gold(), paid);
    // Ends the game so that the next case is prepared in the store and starts from it.
    stop();
  }
}

// A chest room left by a kill comes back as it was: the same chests open, showing what they gave, the rest closed and
// the keys as left. A save that kept only how many were opened shows so many open.
TEST_F(Screens, AChestRoomLeftByAKillComesBackAsItWasLeft) {
  const auto roomShown = [this] {
    game::ChestPanelController& room = *game::UIManager::Instance->chestRoom;
    // The last chest marks the room as complete, since the chests may not all be active at once.
    ASSERT_TRUE(runUntil([&] { return room.chests.back()->object().activeInHierarchy(); }));
    run(1);
  };
  /// What each chest's card says, "closed" for one that a tap would open, and "open" for one with no card.
  const auto chests = [this] {
    std::vector<std::string> seen;
    for (const auto& chest : game::UIManager::Instance->chestRoom->chests) {
      const bool card = chest->reward->activeInHierarchy();
      // A chest that can still be tapped is closed. An opened one reports its card, or just "open"
      // when no gift was recorded for it.
      seen.push_back(has(chest->object().name) ? "closed" : card ? chest->rewardText->text : "open");
    }
    return seen;
  };
  /// Taps each closed chest in turn, and counts those that open.
  const auto openAll = [&] {
    int opened = 0;
    for (int chest = 0; chest < 9; ++chest) {
      const std::string name = fmt::format("chest#{}", chest);
      if (!has(name)) continue;
      tap(name);
      run(0.2);
      // A tap without a key leaves the chest in place and adds 0, so the result is the number of
      // keys that worked.
      opened += !has(name);
    }
    return opened;
  };
  // As a player gets there: a win that fills the bar, the bonus, and one chest of the room opened.
  setPref("Exp", 90);
  playLevel(4);
  win();
  waitAndTap("btnClaim");
  waitAndTap("chest#4", 2);
  run(1);
  const std::vector<std::string> left = chests();
  EXPECT_NE(left[4], "closed");
  EXPECT_EQ(std::ranges::count(left, "closed"), 8);
  const int paid = gold();
  // A chest can hold a decoration in place of gold, so both are compared after the restart.
  const std::vector<int> decorations = idsStoredAs("Deco_", 1);
  restart();
  waitAndTap("_newmode");
  roomShown();
  EXPECT_EQ(chests(), left);
  EXPECT_EQ(gold(), paid);
  EXPECT_EQ(idsStoredAs("Deco_", 1), decorations);
  // One of the three keys was used before the kill.
  EXPECT_EQ(openAll(), 2);
  stop();

  const struct {
    const char* name;
    int keysStored, openedStored;
    // A positive number is shown as the amount on the card and -3 as "New". A 0 means that no gift
    // is recorded, as for the closed chest of the first case.
    std::vector<int> gifts;  ///< As stored for each chest, from the first.
    std::vector<std::string> shown;
    int keys;
  } cases[] = {
      {"eight opened and a key left",
       1,
       8,
       {101, 102, 103, 104, -3, 105, 106, 107},
       {"101", "102", "103", "104", "New", "105", "106", "107", "closed"},
       1},
      {"a save that kept only the count",
       2,
       1,
       {},
       {"open", "closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed"},
       2},
      {"more keys than closed chests",
       3,
       7,
       {},
       {"open", "open", "open", "open", "open", "open", "open", "closed", "closed"},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int chest = 0; chest < 9; ++chest) {
      // The store is carried from case to case, so chests without a gift are set to 0 to remove
      // what an earlier case left.
      setPref(fmt::format("ChestRoomGift{}", chest), chest < std::ssize(c.gifts) ? c.gifts[chest] : 0);
    }
    setPref("ChestRoomKeys", c.keysStored);
    setPref("ChestRoomOpened", c.openedStored);
    // With no bonus owed, entering the level leads directly to the chest room.
    setPref("CurrentChest", 0);
    prepareLevel(*this, 10);
    boot();
    const int before = gold();
    waitAndTap("_newmode");
    roomShown();
    EXPECT_EQ(chests(), c.shown);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(openAll(), c.keys);
    // The first and third cases open their last 1 and 2 closed chests, so Skip appears. The second
    // has 8 closed and only 2 keys, so it does not.
    run(3);
    // Skip is for a room with every chest open.
    EXPECT_EQ(has("skipButton"), std::ranges::count(c.shown, "closed") == c.keys) << driver().controlNames();
    stop();
  }
}

TEST_F(Screens, TwoAdsOpenAllNineChestsAndOnlyTheFirstOfAnEarlyLevelHoldsADecoration) {
  setPref("Exp", 99);
  playLevel(4);
  win();
  waitAndTap("btnClaim");
  const int before = gold();
  for (int chest = 0; chest < 9; ++chest) {
    // The first three keys are used up before chest 3, and the three from an ad before chest 6.
    // Until all nine are open there is no skip button.
    if (chest == 3 || chest == 6) {
      EXPECT_FALSE(has("skipButton"));
      watchAd("getMoreKeysButton");
    }
    waitAndTap(fmt::format("chest#{}", chest), 2);
  }
  run(1);
  EXPECT_FALSE(has("getMoreKeysButton"));
  EXPECT_TRUE(shows("New"));
  // One is the decoration owned from the start and the other came out of a chest.
  EXPECT_EQ(idsStoredAs("Deco_", 1).size(), 2u);
  EXPECT_EQ(gold(), before + amountsShown());
  // The other eight chests hold 99 to 198 gold each, so 792 to 1584 together.
  EXPECT_THAT(gold() - before, AllOf(Ge(8 * 99), Le(8 * 198)));
  tap("skipButton");
  waitForLevel();
}

TEST_F(Screens, TwoDrawsAndAnEquip) {
  // The draws cost 3000 and then 3750, so 7000 pays for two and leaves 250.
  setPref("game_res_gold", 7000);
  playLevel(5);
  openShop();
  tap("btnGetRandom");
  tap("btnGetRandom");  // Ignored while the marker hops.
  EXPECT_EQ(gold(), 4000);
  run(5);
  EXPECT_TRUE(shows("3750"));
  tap("btnGetRandom");
  run(5);
  tap("btnGetRandom");  // Too dear.
  EXPECT_EQ(gold(), 250);
  EXPECT_EQ(stored("CountGetTubeRandom"), 2);
  const std::vector<int> won = idsStoredAs("Tube_", 1);
  ASSERT_EQ(won.size(), 2u);

  const std::string cell = fmt::format("packs#{}", won[0]);
  // The cell may be scrolled out of reach. Ids above 6 lie further down the list, so the drag goes
  // one way for them and the other way for the rest.
  if (!has(cell)) driver().drag({270, 480}, {270, won[0] > 6 ? 250 : 700}, 0.3);
  waitAndTap(cell);
  // Equipping moves the 2 to the new skin and sets the earlier one, Tube_1, back to 1.
  EXPECT_THAT(idsStoredAs("Tube_", 2), testing::ElementsAre(won[0]));
  EXPECT_EQ(stored("Tube_1"), 1);
  EXPECT_EQ(stored("CurrentTubeId"), won[0]);
  tap("btnBack");
  waitForLevel();
  EXPECT_EQ(gold(), 250);
}

TEST_F(Screens, EachTabOfTheShopSellsUntilItsOwnTwelveAreOwned) {
  setPref("game_res_gold", 20000);
  // All tubes are now owned, while two decorations, 11 and 12, are left to draw.
  for (int id = 2; id <= 12; ++id) setPref(fmt::format("Tube_{}", id), 1);
  for (int id = 2; id <= 10; ++id) setPref(fmt::format("Deco_{}", id), 1);
  playLevel(5);
  openShop();
  EXPECT_TRUE(shows("All owned"));
  EXPECT_FALSE(has("btnGetRandom"));
  tap("btnTabDeco");
  for (int draw = 0; draw < 2; ++draw) {
    EXPECT_FALSE(shows("All owned"));
    tap("btnGetRandom");
    run(2);
  }
  EXPECT_TRUE(shows("All owned"));
  EXPECT_EQ(idsStoredAs("Deco_", 1).size(), 12u);
  // The price rises with each draw made, not with the number of things owned, so the first draw
  // still costs 3000.
  EXPECT_EQ(gold(), 20000 - 3000 - 3750);
}

TEST_F(Screens, ABonusLevelsGiftIsTakenForAnAd) {
  playLevel(15);
  win();
  waitFor("BtnGetIt");
  // The button to decline comes later than the one to accept.
  EXPECT_FALSE(has("BtnLoseIt"));
  watchAd("BtnGetIt");
  // The equipped Tube_1 is stored as 2, so the gift is the only id listed, and it is one from 9
  // up.
  EXPECT_THAT(idsStoredAs("Tube_", 1), testing::ElementsAre(Ge(9)));
  EXPECT_FALSE(has("BtnLoseIt"));
  // The win itself is paid only after the gift screen is left.
  EXPECT_EQ(gold(), 0);
  tap("BtnDone");
  waitFor("nextButton");
  run(0.5);
  EXPECT_EQ(gold(), amountsShown());
  tap("nextButton");
  waitFor("restartBtn", 1.2);
}

TEST_F(Screens, ADeclinedGiftStillPaysTheWin) {
  playLevel(15);
  win();
  waitAndTap("BtnLoseIt");
  waitFor("nextButton");
  EXPECT_THAT(idsStoredAs("Tube_", 1), testing::IsEmpty());
  EXPECT_THAT(gold(), AllOf(Ge(150), Le(289)));
}

TEST_F(Screens, AGiftOfTheEquippedSkinLeavesItEquipped) {
  // Outside a bonus level, the skin on offer is the first of the characters.
  setPref("Tube_1", 1);
  setPref("Tube_9", 2);
  setPref("CurrentTubeId", 9);
  playLevel(5);
  win();
  watchAd("BtnGetIt");
  EXPECT_TRUE(has("BtnDone"));
  // Taking a skin that is already in use must not write 1 over its 2, which would leave nothing
  // equipped.
  EXPECT_EQ(stored("Tube_9"), 2);
}

TEST_F(Screens, TheMenusSwitchesSurviveARestart) {
  playLevel(5);
  tap("menuBtn");
  waitAndTap("soundButton");
  tap("vibrateButton");
  EXPECT_EQ(driver().takeStats().music, 0);

  restart();
  enterLevel(*this);
  EXPECT_EQ(driver().takeStats().music, 0);
  // The default of 1 shows that the 0 was stored and not just missing.
  EXPECT_EQ(prefs().getInt("Vibrate", 1), 0);
  tap("menuBtn");
  waitAndTap("soundButton");
  EXPECT_EQ(driver().takeStats().music, 1);
}

TEST_F(Screens, TheRoomsMenuOffersNoShopAndItsClubLeadsBackToTheRoom) {
  prepareLevel(*this, 4);
  boot();
  waitFor("menuBtn1");
  // The list of controls is kept to show that the way back from the club restores the room
  // exactly.
  const std::string room = driver().controlNames();
  tap("menuBtn1");
  run(0.5);
  EXPECT_FALSE(has("btnShop"));
  tap("btnHouse");
  waitFor("BtnBack");
  EXPECT_FALSE(has("_newmode"));
  tap("BtnBack");
  waitFor("_newmode");
  EXPECT_EQ(driver().controlNames(), room);
  enterLevel(*this);
}

TEST_F(Screens, ClosingTheMenuOnAnEarlyLevelRestoresTheHudWithItsGreying) {
  playLevel(2);
  // Both ways out of the menu have to bring back the same state of the buttons.
  for (const char* way : {"closeButton", "resumeButton"}) {
    tap("menuBtn");
    run(0.5);
    EXPECT_FALSE(has("btnShop"));
    tap(way);
    // The skip button works again, while the greyed buttons are not found as controls and must not
    // come back to life with it.
    EXPECT_TRUE(has("skipBtn"));
    for (const char* greyed : {"btn_BackStep", "btn_AddTube", "btn_PlayDailyLevel"})
      EXPECT_FALSE(has(greyed)) << greyed;
  }
}

TEST_F(Screens, RestartAndTheShopKeepTheClassicPuzzle) {
  for (const char* key : {"Level2", "CurrentLevel2"}) setPref(key, 6);
  playLevel(30, "_classic");
  const auto puzzle = shownTubes();
  tap("restartBtn");
  waitForLevel();
  EXPECT_EQ(shownTubes(), puzzle);
  // The event carries 30, the level given to playLevel, although 6 is stored for the classic mode.
  EXPECT_THAT(events(), Contains("level_030_restart"));

  tap("menuBtn");
  waitAndTap("btnShop");
  waitAndTap("btnBack");
  waitForLevel();
  EXPECT_EQ(shownTubes(), puzzle);
}

TEST_F(Screens, AfterAWinTheGameWaitsForTheNetwork) {
  playLevel(5);
  win();
  setOnline(false);
  waitAndTap("nextButton");
  const int paid = gold();
  waitAndTap("BtnClose");
  // Closing the notice while offline only hides it: it is gone at 2 s and has to be back before 4
  // s.
  run(2);
  EXPECT_FALSE(has("BtnClose"));
  waitFor("BtnClose", 2);
  setOnline(true);
  tap("BtnClose");
  waitForLevel();
  EXPECT_TRUE(shows("Level 6"));
  // The wait and the repeated notice must not pay the win again.
  EXPECT_EQ(gold(), paid);
}

TEST_F(Screens, ARetryThatFindsNoAdLeavesNothingBlocked) {
  playLevel(5);
  // An ad has time to load first, so the failure comes when it is shown and leads to the retry
  // panel.
  run(3);
  setAds(AdsMode::ShowFail);
  tap("skipBtn");
  waitFor("btnTryAgain");
  EXPECT_EQ(prefs().getString("TryAgain"), "ClickSkipLevel");
  setAds(AdsMode::Refuse);
  tap("btnTryAgain");
  run(4);
  // The waiting action is cleared even though the retry found no ad; left in place, it would keep
  // other controls blocked.
  EXPECT_EQ(prefs().getString("TryAgain"), "0");
  EXPECT_EQ(driver().takeStats().music, 1);
}

TEST_F(Screens, TheViewPanelBlocksTheBoardAndStoresTheChoice) {
  playLevel(5);
  tap("btnSelectBG");
  waitAndTap("Btn3D");
  // The open panel covers the board, so its tubes cannot be reached.
  EXPECT_FALSE(has("Tube0"));
  tap("BtnCloseSelectBGPanel");
  EXPECT_EQ(stored("BGSelected"), 2);
  EXPECT_THAT(events(), Contains("using_3d_background"));
  // The board's wait has to end with the panel, or it would take no more taps.
  EXPECT_FALSE(game::GameManager::Instance->IsWait);
}

/// Each view's pictures take turns with the levels, and its tile shows the one that the board would show.
TEST_F(Screens, EachTileOfTheViewPanelShowsThePictureThatItsBoardThenShows) {
  using engine::ui::Image;
  const auto shownOf = [](const std::vector<engine::Ref<engine::Object>>& pictures) {
    std::vector<engine::Object*> shown;
    for (const auto& picture : pictures) {
      if (picture->activeInHierarchy()) shown.push_back(picture.get());
    }
    return shown;
  };
  playLevel(5);
  const game::LevelManager& board = *game::LevelManager::Instance;
  const auto& tiles = game::UIManager::Instance->SelectBGPanel->require<game::ViewTiles>();
  std::set<std::string> seen;
  for (const int level : {1, 3, 5, 6, 9, 10, 15, 16}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    // The level changes in the running game's store, and the panel opened next has to follow it.
    setPref("Level", level);
    tap("btnSelectBG");
    for (const auto& [button, view] :
         {std::pair{"Btn2D", game::kView2D}, {"Btn25D", game::kView25D}, {"Btn3D", game::kView3D}}) {
      waitFor(button);
      // The tile is read before the tap and compared with the board after it. Exactly one picture
      // may be active for each view.
      const auto tile = shownOf(tiles.pictures[view]);
      ASSERT_EQ(tile.size(), 1u) << button;
      tap(button);
      run(0.2);
      // Each view is compared by what it is built from: the flat one by its sprite, the diorama by
      // the sprite of its Far layer and the 3D room by the name of its object.
      switch (view) {
        case game::kView2D: EXPECT_EQ(tile[0]->require<Image>().sprite, board.imageBG2D->sprite); break;
        case game::kView25D: {
          const auto diorama = shownOf(board.sprBG25D);
          ASSERT_EQ(diorama.size(), 1u);
          EXPECT_EQ(tile[0]->find("Far")->require<Image>().sprite,
                    diorama[0]->find("Far")->require<engine::SpriteRenderer>().sprite);
          break;
        }
        case game::kView3D: {
          const auto room = shownOf(board.ObjBG3D);
          ASSERT_EQ(room.size(), 1u);
          EXPECT_EQ(tile[0]->name, room[0]->name);
          break;
        }
      }
      seen.insert(tile[0]->name);
    }
    tap("BtnCloseSelectBGPanel");
    run(0.5);
  }
  EXPECT_EQ(seen.size(), 9u) << "every picture of every view had its turn";
}

TEST_F(Screens, TheExperienceScreenGrantsAtEachShowingAndGivesWayToTheBonus) {
  setPref("Exp", 60);
  playLevel(5);
  // The screen is opened without a win, and its showing alone adds 20 to 24 to the stored 60.
  game::UIManager::Instance->ShowChestInfo();
  waitAndTap("nextButton");
  EXPECT_THAT(stored("Exp"), AllOf(Ge(80), Le(84)));
  waitForLevel();

  game::UIManager::Instance->ShowChestInfo();
  // The second showing starts from at least 80, so it fills the bar, and the bonus takes the place
  // of the next button.
  run(1.7);
  EXPECT_TRUE(shows("100%"));
  EXPECT_FALSE(has("nextButton"));
  waitFor("btnClaim", 0.5);
}

TEST_F(Screens, TheLoadingScreensActionRunsOnceAndMayStartAnother) {
  playLevel(5);
  std::string ran;
  game::afterLoading(1, engine::unowned([&ran] {
                       ran += "first ";
                       // The action asks for another loading while its own is just ending, and the
                       // bar must still read full at that moment.
                       game::afterLoading(0, engine::unowned([&ran] { ran += "second"; }));
                       EXPECT_EQ(game::UIManager::Instance->Loading->Bar->fill(), 1);
                     }));
  // Nothing may run before the 1 s is over: at 0.9 s the text is still empty.
  run(0.9);
  EXPECT_EQ(ran, "");
  run(0.3);
  // Showing the screen again with no action given must not repeat an earlier one, so each word
  // appears once.
  game::UIManager::Instance->Loading->Show();
  run(1);
  EXPECT_EQ(ran, "first second");
}

}  // namespace
}  // namespace test
