/*
 * Plays whole sessions of the game from its start: the splash, the first app-open ad, the popups
 * about language, age and updates, and what follows a return from outside. The fixture's helpers
 * set preferences or remote config first and then start the game, because the start acts on them.
 * Preferences outlive stop(), so a test can end a session anywhere and see what the next one makes
 * of it. Some tests reach into the SDK's singletons to bring about an event that no tap can cause,
 * and those exist only while a session runs.
 */
#include "engine/engine.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace {

using namespace zuvizi::sdk;
using test::AdsMode;
using testing::Contains;

class Boot : public test::GameTest {
 protected:
  /// A later session, in which the first app-open ad is of this type and may come for a while after the splash.
  void startWithOpenAd(int type, AdsMode ads) {
    setPref("mem_show_langage", 2);
    setPref("cf_open_ad_type", type);
    setPref("cf_open_ad_show_firstopen", 2);
    setPref("cf_open_ad_wait_first", 20);
    // Written before start(), so the ads behave this way from the first frame. Each mode other
    // than Fill becomes "nofill" here.
    setSetting("ads", ads == AdsMode::Fill ? "fill" : "nofill");
    start();
  }

  // Whether one single request holds all the pieces; pieces spread over several requests do not
  // count. Bodies are decoded first, so the pieces can be given as plain JSON.
  bool posted(std::initializer_list<std::string_view> pieces) {
    return std::ranges::any_of(calls("http", "POST"), [&](const test::Call& call) {
      const std::string body = platform::percentDecode(call.args[1].get<std::string>());
      return std::ranges::all_of(pieces, [&](auto piece) { return body.find(piece) != body.npos; });
    });
  }

  /// With these popups asked for, quits during the first app-open ad, and then once on each popup before it is
  /// answered and once after: each comes back until it has been answered, and then no more.
  void quitBeforeEachAnswer(int popups, const std::vector<const char*>& answers) {
    setPref("cf_show_langage", popups);
    start();
    waitFor("adClose", 3);
    stop();
    for (const char* answer : answers) {
      // The first round quits with the popup open, and the second has to find it again before
      // answering. With two answers that makes six sessions: one that ends during the ad, four
      // here, and one at the end that must stay without popups.
      for (const bool answered : {false, true}) {
        start();
        waitAndTap("adClose", 4);
        waitFor(answer, 1);
        if (answered) tap(answer);
        run(1);
        stop();
      }
    }
    start();
    waitAndTap("adClose", 4);
    EXPECT_FALSE(runUntil([&] { return has("ConfirmBtn") || has("DoneBtn"); }, 10));
  }

  /// Leaves the game for a minute.
  void goAway() {
    setPaused(true);
    run(60);
    setPaused(false);
    run(1);
  }
};

TEST_F(Boot, TheFirstStartAsksTheAgeAndTheSecondDoesNot) {
  start();
  run(1);
  EXPECT_TRUE(shows("Pourhouse") && shows("%"));
  // Nothing can be tapped during the splash.
  EXPECT_TRUE(driver().controls().empty());
  waitAndTap("adClose", 3);
  waitFor("ConfirmBtn", 1);
  EXPECT_FALSE(log.contains("splash loading 2")) << "the bar ran out before the main scene was ready";
  boot();
  run(10);
  EXPECT_EQ(prefs().getInt("mem_ver_app_ins"), 16);
  EXPECT_EQ(prefs().getString("mem_countryCode"), "us");
  EXPECT_EQ(prefs().getInt("mem_show_CMP"), 1);
  EXPECT_TRUE(posted({R"({"country":"us"})"}));

  start();
  waitAndTap("adClose", 4);
  EXPECT_FALSE(runUntil([&] { return has("ConfirmBtn"); }, 10));
  EXPECT_EQ(prefs().getInt("mem_gl_count_play"), 2);
  // Each of these was done in the first session, and the second must not add another.
  for (const char* once : {"getCountryCode", "getAdsIdentify", "ShowconsentCMP", "setupPushNotify"}) {
    EXPECT_EQ(calls("GameUtil", once).size(), 1) << once;
  }
  EXPECT_EQ(log.count("log retention"), 1);
}

TEST_F(Boot, AnAgeNotYetAnsweredIsAskedAgainAtTheNextStart) { quitBeforeEachAnswer(2, {"ConfirmBtn"}); }

TEST_F(Boot, ALanguageAndAnAgeNotYetAnsweredAreAskedAgainAtTheNextStart) {
  quitBeforeEachAnswer(3, {"DoneBtn", "ConfirmBtn"});
}

TEST_F(Boot, ALevelThatAKillLeftOpenIsClosedAtTheNextStart) {
  boot();
  // Opens level 12 and never reports its end, as if the process had been killed during play.
  SDKManager::Instance->onPlayGame(12, LevelPassStatus::Play, "room", "Normal", TypeDif::Hard);
  run(5);
  restart();
  // The first restart closes the level. The second is there to show that it is not closed again,
  // which is why the event must occur exactly once.
  restart();
  EXPECT_THAT(events(), Contains("level_Normal_012_endother").Times(1));
  EXPECT_TRUE(posted({R"("duration":"0")", "EndOther", "Hard", "terminate"}));
  EXPECT_EQ(prefs().getInt("mem_tot_tim_gpla"), 0);
}

TEST_F(Boot, AForcedUpdateCannotBeGotPast) {
  // Version 17 is one above the installed 16, and status 2 makes the update a forced one: neither
  // following the link nor Escape may remove the popup.
  setRemoteConfig(
      {{"cf_game_update_android",
        {{"status", 2}, {"version", 17}, {"link", "https://store.invalid/new"}, {"title", "Last orders"}}}});
  for (int session = 0; session < 2; ++session) {
    restart();
    tap("onClickUpdate");
    driver().pressKey(platform::Key::Escape);
    run(1);
    EXPECT_TRUE(shows("Last orders"));
    EXPECT_EQ(driver().controlNames(), "onClickUpdate");
    // Calls add up over the sessions, so the entry at this index is the one made in this session.
    EXPECT_EQ(calls("device", "openUrl").at(session).args[0], "https://store.invalid/new");
  }
}

TEST_F(Boot, AnUpdateToTheInstalledVersionIsNotOffered) {
  // Has the same status as the forced update, but the version equals the installed 16, so it must
  // not count as newer.
  setRemoteConfig({{"cf_game_update_android",
                    {{"status", 2}, {"version", 16}, {"link", "https://store.invalid/new"}, {"title", "Update now"}}}});
  for (int session = 0; session < 2; ++session) {
    restart();
    run(5);
    EXPECT_FALSE(has("onClickUpdate") || shows("Update now")) << "session " << session;
    EXPECT_TRUE(has("_newmode"));
  }
}

TEST_F(Boot, WhereAdsAreWithdrawnAfterThirtySecondsTheShellGoesOn) {
  setSetting("country", "cn");
  setPref("cf_open_ad_show_firstopen", 2);
  setPref("cf_open_ad_type", 1);
  setSetting("ads", "nofill");
  start();
  // One second past the limit, the ads helper is gone. What comes after checks that the age popup,
  // a trip away and the game's clock work without it.
  run(31);
  EXPECT_FALSE(AdsHelper::Instance);
  tap("ConfirmBtn");
  goAway();
  EXPECT_FALSE(has("ConfirmBtn") || has("adClose"));
  EXPECT_EQ(prefs().getString("mem_countryCode"), "cn");
  EXPECT_EQ(engine::Time::scale(), 1);
}

TEST_F(Boot, ComingBackFromAnAdsLinkBringsNoOpenAdButTheNextReturnDoes) {
  boot();
  SDKManager::Instance->onClickAd();
  run(1);
  // The first return uses up the mark that onClickAd() left, so the second brings the resume ad
  // again.
  goAway();
  EXPECT_FALSE(has("adClose"));
  goAway();
  tap("adClose");
  run(0.5);
  EXPECT_THAT(events(), Contains("show_ads_full_resume"));
}

TEST_F(Boot, ALateInterstitialIsShownOverAStoppedGameAfterAHold) {
  // Nothing is there to show during the splash, so the interstitial loaded further down arrives
  // with the game already going.
  startWithOpenAd(1, AdsMode::NoFill);
  run(4);
  setAds(AdsMode::Fill);
  AdsHelper::Instance->loadFull4ThisTurn("full_splash", true, 99, 0, false);
  ASSERT_TRUE(runUntil([] { return engine::Time::scale() == 0; }, 10));
  // The hold is still on after 0.9 seconds, with the game stopped and nothing to tap. The next
  // test finds it over after 1.1.
  run(0.9);
  EXPECT_TRUE(driver().controls().empty());
  waitFor("adClose", 2);
  EXPECT_EQ(engine::Time::scale(), 0);
  tap("adClose");
  run(1);
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_FALSE(SDKManager::Instance->PopupShowFirstAds->activeSelf());
}

TEST_F(Boot, AHoldThatEndsWithoutAnAdGivesTheGameBack) {
  startWithOpenAd(1, AdsMode::NoFill);
  run(4);
  setAds(AdsMode::Fill);
  AdsHelper::Instance->loadFull4ThisTurn("full_splash", true, 99, 0, false);
  ASSERT_TRUE(runUntil([] { return engine::Time::scale() == 0; }, 10));
  // Ads are removed in the middle of the hold, so no card comes whose closing could restart the
  // clock. The hold itself has to set the scale back to 1, or the game would stand still for good.
  AdsHelper::setRemoveAds(1);
  run(1.1);
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_FALSE(SDKManager::Instance->PopupShowFirstAds->activeSelf() || has("adClose"));
}

TEST_F(Boot, WithNothingLoadedEachOpenAdTypeEndsItsWaitInItsOwnWay) {
  // Pairs each type with the number of times the plugin is asked for an ad while nothing loads:
  // type 1 never asks, type 0 asks once, and types 2 and 3 ask twice.
  for (const auto& [type, pluginRequests] : {std::pair{0, 1}, {1, 0}, {2, 2}, {3, 2}}) {
    stop();
    startWithOpenAd(type, AdsMode::NoFill);
    // Drops the calls of the earlier types, so that each count stands for one type.
    forgetCalls();
    run(25);
    EXPECT_EQ(calls("GameUtil", "showAppOpenAd").size(), pluginRequests) << "type " << type;
    EXPECT_EQ(engine::Time::scale(), 1);
  }
}

// One way for the first app-open ad to come. Both numbers go into preferences before the start,
// and the name ends the test's name.
struct FirstOpenAd {
  const char* name;
  int type;
  int lowFloorFirst;  ///< "cf_open_newlogic"
};

void PrintTo(const FirstOpenAd& ad, std::ostream* out) { *out << ad.name; }

class FirstOpenAdOfALaterStart : public Boot, public testing::WithParamInterface<FirstOpenAd> {};

// Whichever way it comes, the first app-open ad keeps the resume ad out while it is up, and only then.
TEST_P(FirstOpenAdOfALaterStart, ATripAwayDuringItBringsNoSecondCard) {
  prepareLevel(*this, 7);
  setPref("cf_open_newlogic", GetParam().lowFloorFirst);
  startWithOpenAd(GetParam().type, AdsMode::Fill);
  waitAndTap("adClose", 25);
  run(2);
  // The first session only gets past its own ad; the start that follows is the later one under
  // test.
  stop();
  start();
  waitFor("adClose", 25);
  // The trip happens with the card still up. One tap must then leave no card behind, since a
  // resume ad would have come as a second one.
  goAway();
  tap("adClose");
  run(2);
  EXPECT_FALSE(has("adClose"));
  goAway();
  EXPECT_TRUE(has("adClose")) << "the ad kept its place after it closed";
}

INSTANTIATE_TEST_SUITE_P(Boot, FirstOpenAdOfALaterStart,
                         testing::Values(FirstOpenAd{"LowFloor", 1, 1}, FirstOpenAd{"Waterfall", 1, 0},
                                         FirstOpenAd{"LowFloorElsePlugin", 3, 1}, FirstOpenAd{"Plugin", 0, 1},
                                         FirstOpenAd{"PluginElseInterstitial", 2, 1}, FirstOpenAd{"PluginOnly", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boot, APromotedGameStandsInTheRoomAndOnTheMenu) {
  const test::Json game = {{"pkg", "com.darts"}, {"name", "Darts"},
                           {"appid", "7"},       {"icon", "http://icons.invalid/darts"},
                           {"link", ""},         {"des", ""}};
  setRemoteConfig({{"cf_game_promo_android", {{"games", {game}}}}});
  start();
  // Any address under this host gets a white icon of 8 by 8 pixels. It is served before boot()
  // goes on to the room.
  hub().http.serve("http://icons.invalid/", [](const auto&) {
    return platform::HttpReply::answered(200, engine::encodePng(engine::Bitmap(8, 8, engine::kWhite)));
  });
  boot();
  tap("gameOther");
  tap("menuBtn1");
  run(1);
  tap("uiBt#0");
  // One opening from the sign in the room and one from the menu, although the promoted game's
  // "link" is empty.
  EXPECT_EQ(calls("device", "openUrl").size(), 2);
}

TEST_F(Boot, AScreenshotIsTheScreenAsDrawn) {
  // Has to be set before start(), since the picture is taken from what is drawn.
  options.render = true;
  start();
  frame();
  engine::TexturePtr picture;
  // The callback writes to a local variable by reference, so the test waits for the picture before
  // it goes on.
  SDKManager::Instance->Screenshot(engine::unowned([&](engine::TexturePtr taken) { picture = taken; }));
  ASSERT_TRUE(runUntil([&] { return picture != nullptr; }, 0.1));
  EXPECT_EQ(picture->height, options.display.height);
  // Two points of different colour show that the picture is not a blank one.
  EXPECT_NE(picture->pixel(270, 250), picture->pixel(5, 5));
}

}  // namespace
