/*
 * Plays the club that gold from the puzzle pays for: tables that earn, upgrades, tips for the
 * dancers and the way back to the level. Each test sets gold and table levels in the preferences,
 * boots, walks to the club and then works the buttons by name, where "#2" stands for table 2.
 * Results are read from the preferences and, where no preference shows them, from the scene's own
 * objects. Timing matters throughout, since each press also lets half a second pass.
 */
#include "engine/tween/animator.hpp"
#include "game/house/camera_handler.hpp"
#include "game/house/dancer_controller.hpp"
#include "game/house/my_customers.hpp"
#include "game/house/my_dancer.hpp"
#include "game/house/my_table.hpp"
#include "game/house/popup_info_table.hpp"
#include "game/house/random_looks.hpp"
#include "game/puzzle/game_manager.hpp"
#include "play/club_visit.hpp"
#include "play/game_test.hpp"

namespace {

using game::DancerController;
using testing::Contains;
using testing::StartsWith;

class Club : public test::GameTest {
 protected:
  // The levels are those of tables 1, 2 and so on; {2} puts table 1 at level 2. They have to be
  // stored before boot().
  void visit(int gold, const std::vector<int>& levels = {}) {
    test::prepareClubMember(*this, gold, levels);
    boot();
    test::walkToClub(*this);
  }

  /// Taps, and lets what opens settle.
  void press(std::string_view control) {
    tap(control);
    run(0.5);
  }

  // The default of 4 seconds earns the reward, while 1 second counts as skipping the ad.
  void watchAd(std::string_view control, double seconds = 4) {
    tap(control);
    waitFor("adClose");
    run(seconds);
    press("adClose");
    // A second ad may follow the first.
    if (runUntil([&] { return has("adClose"); }, 2.5)) press("adClose");
  }

  int gold() { return prefs().getInt(test::kGoldKey, 0); }
  int level(int id) { return prefs().getInt("levelTable" + std::to_string(id), 0); }
  // Tables are numbered from 1, but the list starts at 0. The club must be loaded, and an unknown
  // number throws.
  static game::MyTable& table(int id) { return *game::PopupInfoTable::Instance->AllTable.at(id - 1); }
  static DancerController& dancers() { return *DancerController::Instance; }
  static std::string danceOf(int place) { return std::string(dancers().MyDancer.at(place)->anim->state()); }
};

TEST_F(Club, TheFirstTableIsAGiftThatEarnsAndPaysAlsoAfterTheGameWasClosed) {
  visit(0);
  EXPECT_EQ(level(1), 1);
  press("BtnGetMoney#1");
  EXPECT_EQ(gold(), 50);
  EXPECT_TRUE(shows("+50"));
  ASSERT_EQ(table(1).MyCustomers->anim.size(), 2u);
  for (const auto& guest : table(1).MyCustomers->anim) EXPECT_THAT(std::string(guest->state()), StartsWith("Action"));

  // A batch takes 20 seconds. With the half second of the press, 19.5 have passed here and 21
  // after the next run.
  run(19);
  EXPECT_FALSE(has("BtnGetMoney#1"));
  run(1.5);
  press("BtnGetMoney#1");
  EXPECT_EQ(gold(), 100);

  stop();
  // An hour would hold 180 batches of 20 seconds, yet a single one of 50 is paid.
  options.startMillis += 3'600'000;
  boot();
  test::walkToClub(*this);
  press("BtnGetMoney#1");
  EXPECT_EQ(gold(), 150) << "one batch waits, however long the absence";
}

TEST_F(Club, GoldUnlocksAndUpgradesUntilItRunsShort) {
  visit(1800);
  // Unlocking costs 500 and the next level 1000, so 1800 falls to 1300 and then to 300. That no
  // longer pays for table 3, which therefore shows its ad sign.
  press("BtnUpgrade#2");
  EXPECT_EQ(gold(), 1300);
  EXPECT_EQ(level(2), 1);

  // The model is still waiting to grow when it is replaced.
  press("BtnUpgrade#2");
  for (const char* text : {"Level: 1", "Level: 2", "Earn: 50", "Time: 20 sec", "+100", "-5 sec", "1000"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  press("BtnUpgrade");
  EXPECT_EQ(gold(), 300);
  EXPECT_EQ(level(2), 2);
  EXPECT_TRUE(table(3).UIAds->activeSelf());
  run(4);
  // The replaced model must be gone, and the new one grown to full size.
  ASSERT_EQ(table(2).RootSpawnTable->childCount(), 1);
  EXPECT_EQ(table(2).RootSpawnTable->child(0).localScale, engine::Vec3(1));

  press("BtnUpgrade#2");
  EXPECT_FALSE(has("BtnUpgrade"));
  const float progress = table(2).currentTime;
  run(20);
  EXPECT_EQ(table(2).currentTime, progress) << "the club stands still under the popup";
  press("BtnClose");
  waitFor("BtnGetMoney#2", 15);
}

TEST_F(Club, AnAdPaysForAStepAndTakesNoGold) {
  // 400 is less than the 500 that unlocking table 2 costs, so its button offers an ad instead.
  visit(400, {2});
  watchAd("BtnUpgrade#2", 1);
  EXPECT_EQ(level(2), 0) << "it was skipped";
  run(10);
  watchAd("BtnUpgrade#2");
  EXPECT_EQ(level(2), 1);
  EXPECT_EQ(gold(), 400);
  EXPECT_THAT(events(), Contains("click_upgrade_table_free_in_house"));

  setPref(test::kGoldKey, 6000);
  press("BtnGetMoney#1");
  run(10);
  press("BtnUpgrade#1");
  watchAd("BtnFree");
  EXPECT_EQ(level(1), 3);
  // The 6000 set above plus 150 collected from table 1; the upgrade by ad took nothing.
  EXPECT_EQ(gold(), 6150);
  EXPECT_GT(driver().takeStats().music, 0);

  waitAndTap("BtnGetMoney#1");
  press("BtnUpgrade#1");
  EXPECT_TRUE(shows("Earn: 300"));
  EXPECT_FALSE(has("BtnUpgrade") || has("BtnFree"));
  // Asks for one more step directly, as no button offers it any longer; level 3 is the last.
  table(1).UPgradeTable(game::Payment::Ad);
  EXPECT_EQ(level(1), 3);
}

TEST_F(Club, ATipBuysOneWholeDance) {
  // Exactly the price of one tip.
  visit(250);
  press("BtnTip");
  EXPECT_EQ(gold(), 0);
  EXPECT_THAT(events(), Contains("click_to_tip"));
  EXPECT_THAT(danceOf(0), StartsWith("dancing"));
  EXPECT_EQ(danceOf(2), danceOf(0));
  EXPECT_TRUE(dancers().DancingMusic->isPlaying());

  press("BtnGetMoney#1");
  // 15.5 seconds after the tip the dance still runs and no new one is offered; a second later it
  // is over.
  run(14.5);
  EXPECT_FALSE(has("BtnTip") || has("BtnAds"));
  run(1);
  EXPECT_EQ(danceOf(0), "Idle");
  EXPECT_FALSE(dancers().DancingMusic->isPlaying() || dancers().light->running());

  watchAd("BtnAds");
  run(8);
  EXPECT_THAT(danceOf(0), StartsWith("dancing"));
  dancers().Dancing();  // As a reward that comes late does.
  // More than 23 seconds have passed since the ad's reward, longer than one dance, so the second
  // call must have started the time anew.
  run(15);
  EXPECT_THAT(danceOf(0), StartsWith("dancing"));
  EXPECT_TRUE(dancers().DancingMusic->isPlaying() && dancers().light->running());
  EXPECT_EQ(gold(), 50);
}

TEST_F(Club, LeavingEndsTheDanceAndReturnsToTheLevel) {
  visit(600);
  press("BtnTip");
  press("BtnBack");
  waitFor("Tube0");
  EXPECT_FALSE(game::GameManager::Instance->IsWait);
  EXPECT_FALSE(dancers().DancingMusic->isPlaying());

  // Just enough to unlock table 2, so its ad sign has to be gone on the next visit.
  setPref(test::kGoldKey, 500);
  test::enterClub(*this);
  EXPECT_TRUE(has("BtnTip"));
  EXPECT_EQ(danceOf(0), "Idle");
  EXPECT_FALSE(dancers().light->running());
  EXPECT_FALSE(table(2).UIAds->activeSelf()) << "no sign promises an ad where a tap takes gold";
}

TEST_F(Club, TheDancersFollowTheSkinAndTheSoundSetting) {
  setPref("CurrentTubeId", 11);
  setPref("Sound", 0);
  visit(300);
  // Skin 11 dresses the dancers as witches. The sound setting silences the music, but the dance
  // goes on.
  for (const auto& place : dancers().MyDancer)
    EXPECT_TRUE(place->object().getInChildren<game::RandomClothes>()->isWitch);
  press("BtnTip");
  EXPECT_THAT(danceOf(0), StartsWith("dancing"));
  EXPECT_FALSE(dancers().DancingMusic->isPlaying());
}

TEST_F(Club, EveryOfferIsInReachOnEveryScreenAndThePopupHoldsTheCamera) {
  // Table 6 is open and ready to pay, while tables 1 to 5 have an upgrade to offer, so each table
  // has one button to find on each screen.
  visit(1000, {0, 0, 0, 0, 0, 1});
  for (const platform::Display display : {platform::Display{768, 1024}, {540, 1260}, {540, 960}}) {
    engine::world().setDisplay(display);
    run(0.1);
    for (int id = 1; id <= 5; ++id) EXPECT_TRUE(has("BtnUpgrade#" + std::to_string(id))) << id << ' ' << display.height;
    EXPECT_TRUE(has("BtnGetMoney#6") && has("BtnTip")) << display.height;
  }
  press("BtnGetMoney#6");
  // Moves the camera just before the popup opens. The first check proves that the drag had an
  // effect, and the second that the camera then stays where it was.
  driver().drag({270, 500}, {270, 460}, 0.1);
  table(6).Upgrade();
  const engine::Vec3 held = game::CameraHandler::Instance->object().position();
  EXPECT_NE(held, game::CameraHandler::kStart);
  run(1);
  EXPECT_EQ(game::CameraHandler::Instance->object().position(), held);
}

}  // namespace
