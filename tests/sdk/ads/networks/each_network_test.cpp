/*
 * Runs every network's adapter against test SDKs whose AdsMode decides whether they fill, refuse
 * or fail, and checks which states the caller gets. Shows go through preload() and show(), which
 * put interstitials and rewarded ads behind one flag; run() gives the SDKs time to answer, and
 * answers.take() empties the list of states between steps. The tests go from single networks, one
 * case per way a show can end, to all networks in turn, and then to the habits of MAX, myTarget
 * and Yandex.
 */
#include "platform/max_sdk.hpp"
#include "sdk/ads/adapters_fixture.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/ads/networks/ads_max.hpp"

namespace test {
namespace {

using namespace zuvizi::sdk;
using namespace NetworkId;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Network {
  int id;
  const char* name;
  const char* shownAs;
  const char* impressionEvent;  ///< Of its interstitial; null when it counts none.
  // False leaves out the rewarded cases, and of the banner test all but the failing load.
  bool hasBannerAndRewarded = true;
  // True where a refused show still returns true and the failure comes later as a state.
  bool refusesByEvent = false;
};

const Network kNetworks[] = {
    {kAdmob, "Admob", "AdMob", "show_ads_full_imp_0"},
    {kAdmobLow, "AdmobLow", "AdMob", "show_ads_full_imp_10", false},
    {kMax, "Max", "MAX", "show_ads_full_imp_6", true, true},
    {kMaxLow, "MaxLow", "MAX", "show_ads_full_imp_6", true, true},
    {kMyTarget, "MyTarget", "myTarget", nullptr},
    {kYandex, "Yandex", "Yandex", nullptr},
};

class Networks : public AdaptersTest {
 public:
  Networks() {
    // Tests show ads back to back, so nothing may hold a show back; cf_full2TypeShow is raised
    // again by the test that wants a second ad.
    for (const char* key : {"cf_fullSessionStart", "cf_fullDeltatime", "cf_giftDeltatime", "cf_full2TypeShow"}) {
      prefs.setInt(key, 0);
    }
  }

  void preload(bool rewarded) {
    rewarded ? ads->loadGift4ThisTurn("skip", 5) : ads->loadFull4ThisTurn("win", false, 5, 0, false);
    run(0.5);
  }

  // True when a show has begun, which is not yet a success: ShowFails begins and then fails.
  // showGift() returns a code and showFull() a flag, so the code is compared here.
  bool show(bool rewarded) {
    if (rewarded) return ads->showGift("skip", 5, answers.callback()) == kGiftShown;
    return ads->showFull("win", 5, 0, 0, false, false, answers.callback());
  }

  void showBanner() { ads->showBanner("home", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, false, -2); }

  /// What a remote configuration does that brings new ids for every network.
  void reconfigure() {
    // AdMob, myTarget and Yandex get their ids through the config texts, the low AdMob and MAX
    // through direct calls. configWithRegion() comes last, so that it finds the new texts in
    // place.
    ObjectAdsCf& config = ads->currConfig;
    config.adCfPlacementFull = "full_default,-1,ca-app-pub-9/new-full";
    config.adCfPlacementGift = "gift_default,-1,ca-app-pub-9/new-gift";
    config.mytargetStepFloorECPMFull = config.yandexStepFloorECPMFull = "new-full";
    config.mytargetStepFloorECPMGift = config.yandexStepFloorECPMGift = "new-gift";
    adapter(kAdmobLow).initIdLow("full_default,-1,ca-app-pub-9/new-low");
    for (const int id : {kMax, kMaxLow}) {
      adapter(id).setFullId("new-full");
      adapter(id).setGiftId("new-gift");
    }
    ads->configWithRegion(true);
  }
};

// Each network alone.

enum class Play { Watched, Skipped, NoFill, Refused, ShowFails };
// Indexed by Play, so both lists must keep the same order.
constexpr const char* kPlayNames[] = {"Watched", "Skipped", "NoFill", "Refused", "ShowFails"};

struct Case {
  Network network;
  bool rewarded;
  Play play;
};

// An interstitial has no reward to lose, so Skipped is for rewarded ads only. Six networks with 4
// interstitial cases and five with 5 rewarded ones make 24 + 25 = 49.
std::vector<Case> everyCase() {
  std::vector<Case> cases;
  for (const Network& network : kNetworks) {
    for (const Play play : {Play::Watched, Play::Skipped, Play::NoFill, Play::Refused, Play::ShowFails}) {
      if (play != Play::Skipped) cases.push_back({network, false, play});
      if (network.hasBannerAndRewarded) cases.push_back({network, true, play});
    }
  }
  return cases;
}

class NetworkAlone : public Networks, public testing::WithParamInterface<Case> {};

TEST_P(NetworkAlone, EndsEveryShowOnceAndServesAgain) {
  const auto [network, rewarded, play] = GetParam();
  // A failed rewarded show reports twice, first the lost reward and then the failure; an
  // interstitial reports once.
  const States failed = rewarded ? States{AD_REWARD_FAIL, AD_SHOW_FAIL} : States{AD_SHOW_FAIL};
  const States watched = rewarded ? States{AD_SHOW, AD_REWARD_OK, AD_CLOSE} : States{AD_SHOW, AD_CLOSE};
  // Set before the start, so that loads made by start-up find nothing either. Refuse and ShowFail
  // wait until preload() has an ad, as they concern the show.
  if (play == Play::NoFill) setAds(AdsMode::NoFill);
  startAds(network.id);
  preload(rewarded);
  if (play == Play::Refused) setAds(AdsMode::Refuse);
  if (play == Play::ShowFails) setAds(AdsMode::ShowFail);

  const bool begun = show(rewarded);
  run(0.5);
  if (play == Play::Watched || play == Play::Skipped) {
    EXPECT_TRUE(shows(network.shownAs));
    // New ids arrive while the ad is on screen. Its states must still reach the callback given to
    // show(), and the second show below has to work after the change.
    reconfigure();
    // With the 0.5 s above, 3.5 s are enough to earn the reward; a skipped ad is closed after 0.5
    // s.
    if (play == Play::Watched) run(3);
    ASSERT_TRUE(tap("adClose"));
    EXPECT_EQ(answers.take(), (play == Play::Watched ? watched : States{AD_SHOW, AD_REWARD_FAIL, AD_CLOSE}));
    EXPECT_EQ(std::ranges::count(events(), "show_ads_total_imp"), network.impressionEvent ? 1 : 0);
    if (!rewarded && network.impressionEvent) {
      EXPECT_THAT(events(), Contains(network.impressionEvent));
    }
  } else {
    // NoFill never begins, ShowFails always does, and Refused only with a network that tells by an
    // event.
    EXPECT_EQ(begun, play == Play::ShowFails || (play == Play::Refused && network.refusesByEvent));
    // Long enough for a late second answer to show up, so take() would reveal a show that failed
    // twice.
    run(5);
    EXPECT_EQ(answers.take(), begun ? failed : States());
  }
  // Each way of ending must give back the count taken for the show and leave nothing on screen to
  // close.
  EXPECT_EQ(ads->count4AdShowing, 0);
  EXPECT_FALSE(tap("adClose"));

  setAds(AdsMode::Fill);
  preload(rewarded);
  ASSERT_TRUE(show(rewarded));
  run(3.2);
  ASSERT_TRUE(tap("adClose"));
  EXPECT_EQ(answers.take(), watched);
}

INSTANTIATE_TEST_SUITE_P(All, NetworkAlone, testing::ValuesIn(everyCase()), [](const auto& info) {
  const Case& c = info.param;
  return fmt::format("{}{}{}", c.network.name, c.rewarded ? "Rewarded" : "Interstitial",
                     kPlayNames[static_cast<int>(c.play)]);
});

TEST_F(Networks, ABannerComesAfterAFailureAndNeverAfterItWasHidden) {
  for (const Network& network : kNetworks) {
    SCOPED_TRACE(network.name);
    restart();
    startAds(network.id);
    AdsBase& alone = adapter(network.id);
    const auto show = [&] { alone.showBanner("bn_home", false, 1, -2, answers.callback(), 0); };

    setAds(AdsMode::NoFill);
    show();
    run(1);
    EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
    if (!network.hasBannerAndRewarded) continue;

    setAds(AdsMode::Fill);
    show();
    // Hidden before the load ends. The load still reports AD_LOAD_OK, but its banner must not
    // appear.
    alone.hideBanner();
    run(1);
    EXPECT_EQ(answers.take(), States{AD_LOAD_OK});
    EXPECT_FALSE(shows("Placeholder banner"));

    for (int round = 0; round < 2; ++round) {
      show();
      run(1);
      EXPECT_TRUE(shows(fmt::format("Placeholder banner · {}", network.shownAs)));
      alone.destroyBanner();
      EXPECT_FALSE(shows("Placeholder banner"));
    }
    answers.take();
  }
}

TEST_F(Networks, EveryKindOfSecondAdStacksOnTheFirst) {
  const std::pair<int, const char*> kinds[] = {
      {kAdmobNativeFull, "Native full-screen ad · AdMob"},
      {kAdmobOpenAd, "App-open ad · AdMob"},
      {kMaxNativeFull, "Native full-screen ad · MAX"},
      {kMaxOpenAd, "App-open ad · MAX"},
      {kAdmobLow, "Interstitial · AdMob"},
  };
  prefs.setInt("cf_full2TypeShow", 3);
  prefs.setString("cf_step_gift", "cir:8#re:8");
  for (const auto& [id, title] : kinds) {
    SCOPED_TRACE(title);
    restart();
    prefs.setString("cf_full2StepShow", fmt::format("cir:{}#re:{}", id, id));
    startAds();
    preload(true);
    ASSERT_TRUE(show(true));
    // The game's clock stands still under the ads, and the reward must be earned all the same.
    engine::Time::setScale(0);
    run(3.2);

    EXPECT_TRUE(shows(title));
    // The second ad lies on top, so the first tap closes it and uncovers the rewarded one. Two
    // closings still give a single AD_CLOSE.
    ASSERT_TRUE(tap("adClose"));
    EXPECT_TRUE(shows("Reward earned"));
    ASSERT_TRUE(tap("adClose"));
    EXPECT_EQ(answers.take(), (States{AD_SHOW, AD_SHOW2, AD_REWARD_OK, AD_CLOSE}));
    EXPECT_EQ(ads->count4AdShowing, 0);
  }
}

// All of them together.

class DefaultWaterfall : public Networks {
 public:
  /// Who got those calls, in order, with repeats left out. MAX's two instances go by their unit ids.
  Texts asked(const std::vector<std::string>& methods) {
    Texts names;
    for (const Call& call : calls()) {
      if (std::ranges::count(methods, call.method) == 0) continue;
      const std::string who = call.to == "max" ? call.args[0].get<std::string>() : call.to;
      // Only neighbouring repeats go: retries on several ids count once, while a network that
      // comes round again is listed again.
      if (names.empty() || names.back() != who) names.push_back(who);
    }
    return names;
  }
};

TEST_F(DefaultWaterfall, TheNetworksTakeTurns) {
  for (const bool rewarded : {true, false}) {
    restart();
    forgetCalls();
    startAds();
    // Seven turns pass the end of the round: five rewarded networks bring back the first two, six
    // interstitial ones only the first.
    for (int turn = 0; turn < 7; ++turn) {
      preload(rewarded);
      ASSERT_TRUE(show(rewarded));
      run(0.2);
      ASSERT_TRUE(tap("adClose"));
    }
    if (rewarded) {
      EXPECT_THAT(asked({"showGift", "showRewardedAd"}),
                  ElementsAre("AdsAdmobMy", "max-gift", "max-low-gift", "AdsMyTarget", "AdsMyYandex", "AdsAdmobMy",
                              "max-gift"));
    } else {
      EXPECT_THAT(asked({"showFull", "showInterstitial"}),
                  ElementsAre("AdsAdmobMy", "AdsAdmobMy#2", "max-full", "max-low-full", "AdsMyTarget", "AdsMyYandex",
                              "AdsAdmobMy"));
    }
  }
}

TEST_F(DefaultWaterfall, ALoadFallsThroughThemAllAndFailsOnce) {
  setAds(AdsMode::NoFill);
  startAds();
  // Lets the loads of start-up fail out, so that their calls do not mix with those recorded below.
  run(15);

  forgetCalls();
  ads->loadGift4ThisTurn("skip", 5, answers.callback());
  run(15);
  EXPECT_THAT(asked({"loadGift", "loadRewardedAd"}),
              ElementsAre("AdsAdmobMy", "max-gift", "max-low-gift", "AdsMyTarget", "AdsMyYandex", "AdsAdmobMy"));
  EXPECT_EQ(argumentsOf("AdsMyTarget", "loadGift"), Json::parse(R"([["100031"],["100032"],["100033"]])"));
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});

  forgetCalls();
  showBanner();
  run(3);
  EXPECT_THAT(asked({"showBanner"}),
              ElementsAre("AdsAdmobMy", "max-banner", "AdsMyTarget", "AdsMyYandex", "AdsAdmobMy"));
  EXPECT_THAT(events(), Contains("ErrShowBanner"));
}

TEST_F(DefaultWaterfall, EachBannerTakesThePlaceOfTheLast) {
  startAds();
  for (const char* network : {"AdMob", "MAX", "myTarget", "Yandex", "AdMob"}) {
    showBanner();
    run(1);
    // Filters by the start of the text and compares the whole list, so a banner left over from the
    // last network fails the test.
    Texts banners = engine::ui::visibleTexts();
    std::erase_if(banners, [](const std::string& text) { return !text.starts_with("Placeholder banner"); });
    EXPECT_THAT(banners, ElementsAre(fmt::format("Placeholder banner · {}", network)));
  }
}

// MAX.

TEST_F(Networks, MaxRetriesItsFirstIdAndNeverStepsDown) {
  settings.set("max_full_id", "first-id;second-id");
  setAds(AdsMode::NoFill);
  startAds(kMax);
  forgetCalls();
  // Two tries in all, both with the first id; second-id is never asked, and the caller hears one
  // failure.
  adapter(kMax).toTryLoad = 2;
  adapter(kMax).loadFull("full_win", answers.callback());
  run(5);
  EXPECT_EQ(argumentsOf("max", "loadInterstitial"), Json::parse(R"([["first-id"],["first-id"]])"));
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
}

TEST_F(Networks, MaxFailsLoadsUntilItsSdkHasStarted) {
  // Only AdMob is started. MAX then answers at once, without a frame, and passes no call to its
  // SDK.
  startAds(kAdmob);
  adapter(kMax).loadGift("gift_skip", answers.callback());
  adapter(kMax).loadBanner("bn_home", false, answers.callback());
  EXPECT_EQ(answers.take(), (States{AD_LOAD_FAIL, AD_LOAD_FAIL}));
  EXPECT_THAT(calls("max"), IsEmpty());
}

TEST_F(Networks, MaxLoadsAgainARewardedAdThatTheSdkLost) {
  startAds(kMax);
  AdsBase& max = adapter(kMax);
  ASSERT_EQ(max.getGiftLoaded("gift_skip"), 1);
  engine::sdk<platform::MaxSdk>().showRewardedAd("max-gift");  // Behind the adapter's back.
  // The adapter must ask the SDK here; its own note of the load would still say 1.
  EXPECT_EQ(max.getGiftLoaded("gift_skip"), 0);
  max.loadGift("gift_skip", answers.callback());
  run(0.5);
  EXPECT_EQ(answers.take(), States{AD_LOAD_OK});
  EXPECT_EQ(max.getGiftLoaded("gift_skip"), 1);
}

TEST_F(Networks, MaxSizesALoadedBannerByTheWidthAskedFor) {
  startAds(kMax);
  adapter(kMax).loadBanner("bn_home", false, {});
  run(0.5);
  // -2 gives an adaptive banner, 360 wide here. Of the other widths, -1 and 9 fall back to 320,
  // while 10 is taken as it is.
  const std::tuple<int, float, const char*> cases[] = {
      {-2, 360, "true"}, {-1, 320, "false"}, {9, 320, "false"}, {10, 10, "false"}};
  for (const auto& [width, expected, adaptive] : cases) {
    forgetCalls();
    EXPECT_TRUE(adapter(kMax).showBanner("bn_home", false, 0, width, {}, 0));
    EXPECT_EQ(argumentsOf("max", "setBannerWidth")[0][1], expected) << width;
    EXPECT_EQ(argumentsOf("max", "setBannerExtraParameter")[0][2], adaptive) << width;
    EXPECT_EQ(argumentsOf("max", "updateBannerPosition")[0][1], "TopCenter");
    // An adaptive banner gets its width first and the flag after; the others the other way round.
    EXPECT_EQ(calls("max")[0].method, width < -1 ? "setBannerWidth" : "setBannerExtraParameter");
  }
}

TEST_F(Networks, MaxKeepsTheBannerThatTheAnswerToAFailureAsksFor) {
  startAds(kMax);
  setAds(AdsMode::NoFill);
  // Asks again from inside the failure callback. If the adapter cleared its request after calling
  // back, it would wipe out the new one.
  const auto askAgain = answers.owned([this](AD_State) {
    setAds(AdsMode::Fill);
    adapter(kMax).showBanner("bn_home", false, 1, -2, {}, 0);
  });
  adapter(kMax).showBanner("bn_home", false, 1, -2, askAgain, 0);
  run(0.5);
  EXPECT_TRUE(shows("Placeholder banner"));
}

TEST_F(Networks, MaxTellsOfRefusedTrackingOnceAndKeepsItsKeyOutOfTheLogs) {
  settings.set("max_sdk_key", "very-secret");
  prefs.setInt("user_allow_track_ads", -1);
  for (const int formWasShown : {0, 1}) {
    restart();
    prefs.setInt("mem_show_CMP", formWasShown);
    int notices = 0;
    GameAdsHelperBridge::CBRequestGDPR().add(engine::unowned([&](int, std::string) { ++notices; }));
    startAds();
    EXPECT_EQ(notices, 1 - formWasShown);
  }
  EXPECT_FALSE(log.contains("very-secret"));
  for (const Call& call : calls()) EXPECT_EQ(call.args.dump().find("very-secret"), std::string::npos);
}

TEST(MaxNetworkCodes, MatchByTheExactTextWithinTheName) {
  EXPECT_EQ(AdsMax::getAdsType("Google AdMob Native"), 0);
  EXPECT_EQ(AdsMax::getAdsType("Google Ad Manager"), 43);
  EXPECT_EQ(AdsMax::getAdsType("InMobi"), 6);
  EXPECT_EQ(AdsMax::getAdsType(""), 6);
}

// myTarget and Yandex.

TEST_F(Networks, ALadderTextTooShortIsTheBuiltInOneAndAnEmptyLadderFails) {
  // "0" is too short to be a ladder, so the built-in ids are used. The gift text is not replaced
  // but leaves no id to try, and the load fails at once.
  prefs.setString("yandex_full_floor_ecpm", "0");
  prefs.setString("yandex_gift_floor_ecpm", "a;bb;ccc");
  startAds(kYandex);
  EXPECT_EQ(ads->currConfig.yandexStepFloorECPMFull, "R-M-000000-4;R-M-000000-5;R-M-000000-6");
  adapter(kYandex).loadGift("gift_skip", answers.callback());
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
}

TEST_F(Networks, AReconfigurationLeavesALoadInFlightOnItsRung) {
  script(kMyTargetPlugin);
  startAds(kMyTarget);
  const auto report = [&](const char* method) {
    plugins[0]->listener->call(method, {std::string("why")});
    frame();
  };
  adapter(kMyTarget).loadFull("full_win", answers.callback());
  report("onFullLoadFail");
  ads->configWithRegion(true);
  // Had the new configuration sent the load back to the start, this failure would lead to 100022
  // again and not to 100023.
  report("onFullLoadFail");
  report("onFullLoaded");
  EXPECT_EQ(argumentsOf("AdsMyTarget", "loadFull"), Json::parse(R"([["100021"],["100022"],["100023"]])"));
  EXPECT_EQ(answers.take(), States{AD_LOAD_OK});

  // A banner whose second id has loaded before is not asked for again when the first one fails.
  adapter(kMyTarget).loadBanner("bn_home", false, {});
  report("onBannerLoadFail");
  report("onBannerLoaded");
  forgetCalls();
  adapter(kMyTarget).loadBanner("bn_home", false, answers.callback());
  report("onBannerLoadFail");
  EXPECT_EQ(calls("AdsMyTarget", "showBanner").size(), 1u);
  EXPECT_EQ(answers.take(), States{AD_LOAD_OK});
}

TEST_F(Networks, ARefusedSecondShowLeavesTheAdOnScreenItsCallback) {
  // On screen, myTarget still reports its ad as loaded and Yandex does not, yet both must refuse a
  // second show.
  for (const auto& [id, loadedOnScreen] : {std::pair(kMyTarget, 1), std::pair(kYandex, 0)}) {
    restart();
    startAds(id);
    preload(true);
    ASSERT_TRUE(adapter(id).showGift("gift_skip", 0, answers.callback()));
    EXPECT_EQ(adapter(id).getGiftLoaded("gift_skip"), loadedOnScreen);
    // A separate recorder: if the refused show took over the callback, the closing states would
    // land here.
    Answers second;
    EXPECT_FALSE(adapter(id).showGift("gift_skip", 0.1f, second.callback()));
    run(3.2);
    ASSERT_TRUE(tap("adClose"));
    EXPECT_EQ(answers.take(), (States{AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
    EXPECT_THAT(second.take(), IsEmpty());
  }
}

}  // namespace
}  // namespace test
