/*
 * Plays the room through taps and simulated seconds, then checks the stored preferences, the
 * placed decorations and the camera. A test stores its progress first, boots the game on it and
 * works the controls; a restart in the middle shows what was really saved. The fixture's helpers
 * look up the running game's objects at each call, so they also hold after a restart. A second
 * fixture plays on through levels and compares the progress keys with those that a fresh start
 * leaves.
 */
#include <map>
#include <tuple>

#include "engine/render/camera.hpp"
#include "engine/render/touch_camera.hpp"
#include "engine/ui/button.hpp"
#include "game/house/bg_controller.hpp"
#include "game/house/camera_handler.hpp"
#include "game/house/camera_transition.hpp"
#include "game/house/check_chair.hpp"
#include "game/house/set_controller.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "play/room_visit.hpp"

namespace {

using game::BgController;
using game::cameraTransition;
namespace PrefsUtils = game::PrefsUtils;

class RoomTest : public test::GameTest {
 protected:
  engine::Object& camera() { return cameraTransition::Instance->object(); }
  bool canDrag() { return camera().require<engine::TouchCamera>().enabled(); }
  // The tolerance of 0.1 allows for a flight that ends a little off the exact position.
  bool atRoomView() { return glm::distance(camera().position(), cameraTransition::kRoomPosition) < 0.1f; }

  // The children of Upgrade stand in slot order, so index 7 is the decoration whose control is
  // refresh#7.
  game::SetController& slot(int index) {
    return BgController::Instance->Upgrade->child(index).require<game::SetController>();
  }
  // An empty mount, a hidden one and one with a second copy on it all count as not placed.
  bool isPlaced(int index) {
    const engine::Object& mount = slot(index).firstLook->child(0);
    return mount.activeInHierarchy() && mount.childCount() == 1;
  }

  void openPicker(int decorations, int gold) {
    test::prepareDecorator(*this, decorations, gold);
    boot();
    tapAndSettle("buttonDeco");
  }
  void tapAndSettle(std::string_view control) {
    waitAndTap(control);
    run(0.6);
  }
};

TEST_F(RoomTest, EachButtonFliesToItsOwnModeAndBack) {
  test::prepareLevel(*this, 3);
  boot();
  struct Case {
    const char *button, *caption, *event;
    int storedMode;
    bool undo;
  };
  // Level 3 was prepared, yet the classic mode shows level 1, as the two modes count their levels
  // apart. Undo is off in the first case and on in the second.
  for (const Case& mode : {Case{"_classic", "Level 1", "click_classic", 1, false},
                           Case{"_newmode", "Level 3", "click_newmode", 2, true}}) {
    test::enterLevel(*this, mode.button);
    EXPECT_TRUE(shows(mode.caption));
    EXPECT_EQ(prefs().getInt("IsLongChair"), mode.storedMode);
    EXPECT_EQ(PrefsUtils::checkmode(), mode.storedMode == 2);
    EXPECT_EQ(cameraTransition::Instance->Undo->enabled(), mode.undo);
    EXPECT_THAT(events(), testing::Contains(mode.event));
    EXPECT_FALSE(camera().require<engine::Camera>().running());

    tap("back");
    // Dragging comes back a little after the camera does: at 1.8 s the view has arrived but is
    // still locked, and by 2.1 s it is free.
    run(1.8);
    EXPECT_TRUE(test::shownTubes().empty());
    EXPECT_TRUE(atRoomView());
    EXPECT_FALSE(canDrag());
    run(0.3);
    EXPECT_TRUE(canDrag());
  }
}

TEST_F(RoomTest, UndoComesAliveForAPlayerWhoGoesOnFromLevelOne) {
  boot();
  test::enterLevel(*this);
  // Two wins lead from level 1 to level 3, and the undo button must be missing on both levels
  // before it.
  for (int level = 1; level < 3; ++level) {
    EXPECT_FALSE(has("btn_BackStep"));
    test::winLevel(*this);
    test::goToNextLevel(*this);
  }
  EXPECT_TRUE(has("btn_BackStep"));
}

TEST_F(RoomTest, AChangeOfMindInFlightWins) {
  boot();
  tap("_newmode");
  // After 0.3 s the flight to the board is still under way, so going back has to cancel the board
  // as well as turn the camera.
  run(0.3);
  tap("back");
  run(1);
  EXPECT_TRUE(test::shownTubes().empty());
  EXPECT_TRUE(atRoomView());

  // The same trip, now left alone, has to reach the board, which shows that the cancelled one left
  // nothing stuck.
  tap("_newmode");
  run(4);
  EXPECT_FALSE(test::shownTubes().empty());
  EXPECT_FALSE(canDrag());
}

TEST_F(RoomTest, ADecorationIsBoughtPlacedAndStillThereAfterARestart) {
  openPicker(6, 1200);
  // The picker starts on slot 6, the first one not owned, at 50 + 155 * 6 = 980.
  EXPECT_EQ(PrefsUtils::CurrentPrice(), 980);
  tapAndSettle("refresh#7");
  tapAndSettle("btnUpgrade");
  // Slot 7 costs 50 + 155 * 7 = 1135, which leaves 65 of the 1200.
  EXPECT_EQ(PrefsUtils::Money(), 65);
  EXPECT_EQ(PrefsUtils::DecoUnlockCount(), 7);
  // Paying unlocks the decoration, but it is put in place only by the claim that follows.
  EXPECT_FALSE(isPlaced(7));

  tap("_ClaimLv1");
  run(1.2);
  EXPECT_TRUE(isPlaced(7));
  EXPECT_FALSE(atRoomView());
  run(3);
  // The picker returns after the camera's visit with slot 6 still on offer. The 65 gold left are
  // far from its price of 980.
  EXPECT_TRUE(has("refresh#6"));
  EXPECT_FALSE(has("refresh#7"));
  EXPECT_FALSE(has("btnUpgrade"));
  tap("back_deco_view");
  EXPECT_TRUE(atRoomView());

  // Placement after a restart comes from the stored keys alone, so this catches a purchase that
  // was held only in memory.
  restart();
  EXPECT_TRUE(isPlaced(7));
  EXPECT_FALSE(isPlaced(6));
  EXPECT_EQ(PrefsUtils::Money(), 65);
}

TEST_F(RoomTest, ALevelStartedWhileTheCameraShowsADecorationStillLoads) {
  // Slot 2 costs 50 + 155 * 2 = 360, exactly the gold at hand.
  openPicker(2, 360);
  tapAndSettle("btnUpgrade");
  tap("_ClaimLv1");
  waitAndTap("back_deco_view");
  tap("_newmode");
  run(4);
  EXPECT_FALSE(test::shownTubes().empty());
}

TEST_F(RoomTest, TheWheelMovesInOnTheRoomButNotBehindThePickerOrTheClub) {
  const auto turnWheel = [this](float notches) { driver().wheel({270, 200}, notches); };
  test::prepareDecorator(*this, 2, 1000);
  boot();
  turnWheel(3);
  EXPECT_FALSE(atRoomView());
  tapAndSettle("buttonDeco");
  // Opening the picker has put the camera back at the room view, and the wheel must not move it
  // from there.
  turnWheel(3);
  EXPECT_TRUE(atRoomView());

  // The club opens before the camera's visit to the new decoration is over.
  tapAndSettle("btnUpgrade");
  for (const char* control : {"_ClaimLv1", "back_deco_view", "menuBtn1", "btnHouse"}) waitAndTap(control);
  waitFor("BtnBack");
  run(3);
  EXPECT_FALSE(canDrag());
  // Read after the 3 s above, when the late visit can no longer change it, so that the exact
  // comparison below is fair.
  const float clubView = game::CameraHandler::Instance->cam->fieldOfView;
  turnWheel(3);
  run(0.5);
  EXPECT_TRUE(atRoomView());
  EXPECT_EQ(game::CameraHandler::Instance->cam->fieldOfView, clubView);
}

TEST_F(RoomTest, WhatIsOwnedTooDearOrNoSlotIsNotSold) {
  openPicker(3, 600);
  BgController& shop = *BgController::Instance;
  // With 600 gold, slot 2 is affordable but already owned, and slot 4 is 70 too dear. Slots -1 and
  // 18 lie just outside the range 0 to 17, at a price that would be no obstacle.
  for (const auto& [chosen, price] : {std::pair{2, 360}, {4, 670}, {-1, 50}, {18, 50}}) {
    PrefsUtils::CurrenselectDeco.set(chosen);
    PrefsUtils::CurrentPrice.set(price);
    shop.upGradeBG_click();
    // The claim steps are called directly too, and have to cope with a number that has no slot.
    if (chosen < 0 || chosen > 17) {
      shop._ClaimLv1();
      cameraTransition::Instance->Claim_move_cam();
    }
    EXPECT_EQ(PrefsUtils::Money(), 600) << chosen;
    EXPECT_FALSE(shop.panel->activeSelf()) << chosen;
  }
}

TEST_F(RoomTest, TheTabsChooseWhatIsLeftAndWaitForARetry) {
  openPicker(6, 9999);
  // The first tab holds only owned decorations, so it has nothing to sell, and no tab lies before
  // it.
  tapAndSettle("backBtn");
  EXPECT_FALSE(has("btnUpgrade"));
  EXPECT_FALSE(has("backBtn"));
  for (const int chosen : {6, 8, 12, 16}) {
    tapAndSettle("nextBtn");
    EXPECT_EQ(PrefsUtils::CurrenselectDeco(), chosen);
    // The label follows the choice: 980 for slot 6, then 1290, 1910 and 2530 for slots 8, 12 and
    // 16.
    EXPECT_TRUE(shows(std::to_string(50 + 155 * chosen)));
    EXPECT_TRUE(has("btnUpgrade"));
  }
  EXPECT_FALSE(has("nextBtn"));

  // While an action waits for its retry, the picker ignores a choice, a change of tab and the way
  // out, so slot 16 stays chosen.
  setPref("TryAgain", "GetMoney");
  for (const char* control : {"refresh#17", "backBtn", "back_deco_view"}) tapAndSettle(control);
  EXPECT_EQ(PrefsUtils::CurrenselectDeco(), 16);
  EXPECT_TRUE(has("refresh#16"));
}

TEST_F(RoomTest, TheWholeRoomCanBeBoughtInOneSitting) {
  openPicker(1, 30000);
  for (int bought = 1; bought < 18; ++bought) {
    tapAndSettle("btnUpgrade");
    tapAndSettle("_ClaimLv1");
    // With the 0.6 s of the tap, this gives the camera's visit 2.1 s to end before the next
    // purchase needs the picker.
    run(1.5);
  }
  for (int index = 0; index < 18; ++index) EXPECT_TRUE(isPlaced(index)) << index;
  // Slots 1 to 17 cost 17 * 50 plus 155 times their sum, 153. That is 24565, which leaves 5435.
  EXPECT_EQ(PrefsUtils::Money(), 30000 - (17 * 50 + 155 * 153));
  EXPECT_TRUE(shows("Your bar is complete!"));
  EXPECT_FALSE(has("btnUpgrade"));
}

TEST_F(RoomTest, TheGiftsStandInTheRoomAtLaunchAndThePickerOpensAtLevelFive) {
  test::prepareLevel(*this, 4);
  boot();
  EXPECT_TRUE(isPlaced(0));
  EXPECT_FALSE(isPlaced(1));
  EXPECT_FALSE(has("buttonDeco"));

  // Stored while the game runs, the new level brings the second gift at the next start.
  setPref("Level", 5);
  restart();
  EXPECT_TRUE(isPlaced(1));
  tap("buttonDeco");
  EXPECT_EQ(PrefsUtils::Free(), 3);
}

/// What the room's progress keys hold, and whether the tables and the booths stand in their places.
using RoomProgress = std::tuple<std::map<std::string, int>, bool, bool>;

class RoomGiftTest : public RoomTest {
 protected:
  RoomProgress progress() {
    std::map<std::string, int> held;
    // The default of -9 tells a key that was never written from a stored 0, which is a real value
    // for several of them.
    for (const char* key :
         {"free", "CurrenselectDeco", "Decoration", "DecoUnlockCount", "unlocked_deco_0", "unlocked_deco_1"})
      held[key] = prefs().getInt(key, -9);
    return {held, isPlaced(0), isPlaced(1)};
  }

  /// Plays levels 3 to 5 of a mode in one run, the second of them won or skipped, and then returns to the room.
  void playThreeToFive(const char* modeButton, const char* levelKey, const char* shownKey, bool skip) {
    setPref(levelKey, 3);
    setPref(shownKey, 3);
    setPref("isShowRankTut", 0);
    boot();
    test::enterLevel(*this, modeButton);
    test::winLevel(*this);
    test::goToNextLevel(*this);
    EXPECT_EQ(progress(), RoomProgress(kAtFour, true, false)) << "as a start at level 4 leaves it";
    if (skip) {
      tap("skipBtn");
      test::watchAds(*this);
    } else {
      test::winLevel(*this);
    }
    test::goToNextLevel(*this);
    EXPECT_EQ(prefs().getInt(levelKey), 5);
    tap("back");
    run(2);
  }

  void expectAsAtAStartAtFive() {
    // The progress reached in play must equal both the expected table and what a restart makes of
    // it, so a gift is neither late nor given twice.
    const RoomProgress inPlay = progress();
    EXPECT_EQ(inPlay, RoomProgress(kAtFive, true, true));
    restart();
    EXPECT_EQ(progress(), inPlay);
  }

  const std::map<std::string, int> kAtFour{{"free", 1},
                                           {"CurrenselectDeco", 0},
                                           {"Decoration", 0},
                                           {"DecoUnlockCount", 1},
                                           {"unlocked_deco_0", 0},
                                           {"unlocked_deco_1", -9}};
  const std::map<std::string, int> kAtFive{
      {"free", 2},           {"CurrenselectDeco", 1}, {"Decoration", 1}, {"DecoUnlockCount", 2}, {"unlocked_deco_0", 0},
      {"unlocked_deco_1", 1}};
};

TEST_F(RoomGiftTest, ALevelWonAndOneSkippedBringTheirGiftsAtOnce) {
  playThreeToFive("_newmode", "Level", "CurrentLevel", true);
  expectAsAtAStartAtFive();
}

TEST_F(RoomGiftTest, TheClassicModeBringsThemToo) {
  playThreeToFive("_classic", "Level2", "CurrentLevel2", false);
  expectAsAtAStartAtFive();
}

// A save that lost the gifts to an older version still has its tables, which it owns from the start, put in place.
TEST_F(RoomGiftTest, OwnedDecorationsArePlacedAtAStartBeforeAnyIsChosen) {
  test::prepareLevel(*this, 10);
  boot();
  EXPECT_TRUE(isPlaced(0));
  EXPECT_FALSE(isPlaced(1));
}

TEST_F(RoomTest, SecondLooksAreRaisedGroupByGroup) {
  test::prepareDecorator(*this, 18, 0);
  boot();
  BgController& shop = *BgController::Instance;
  // The group lists are filled by hand here, so that each call has a known set of slots to work
  // on.
  shop.lisGround = {slot(0), slot(1)};
  shop.upgradeWithTag();
  EXPECT_FALSE(slot(0).isUpgrade);

  // A stored level of 2 raises the slots of the ground list and hides their first look.
  PrefsUtils::LevelDecoration.set(2);
  shop.upgradeWithTag();
  EXPECT_EQ(slot(1).level, 2);
  EXPECT_FALSE(slot(1).firstLook->activeSelf());

  shop.lisWall = {slot(3)};
  shop.upgradeWithTag();
  // The ground keeps its level of 2 while the newly listed wall is still at 0, so each group has a
  // level of its own.
  EXPECT_EQ(PrefsUtils::currentGround(), 2);
  EXPECT_EQ(PrefsUtils::currentWall(), 0);
}

TEST_F(RoomTest, CustomersStillFindSeatsAfterHalfAnHourOfTripsToTheBoard) {
  test::prepareDecorator(*this, 18, 0);
  boot();
  const auto taken = [] { return std::ranges::count(engine::findFirst<game::CheckChair>()->isSit, true); };
  // The waits grow from 70 s to 108 s and add up to 1780 s, close to half an hour. Their changing
  // length has the customers interrupted at different moments.
  for (int trip = 0; trip < 20; ++trip) {
    run(70 + 2 * trip);
    EXPECT_GE(taken(), 2) << trip;
    test::enterLevel(*this);
    // No seat may stay marked as taken once the board is up, or the seats would run out over many
    // trips.
    EXPECT_EQ(taken(), 0) << trip;
    tap("back");
  }
}

}  // namespace
