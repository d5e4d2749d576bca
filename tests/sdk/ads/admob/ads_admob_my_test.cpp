#include "sdk/ads/adapters_fixture.hpp"
#include "sdk/ads/admob/ads_native_admob.hpp"
#include "sdk/ads/core/ads_native_object.hpp"
#include "sdk/ads/fake_native_ad.hpp"

namespace test {
namespace {

using namespace zuvizi::sdk;
using namespace std::string_literals;
using platform::AdFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const std::string A = "ca-app-pub-1/A", B = "ca-app-pub-1/B", C = "ca-app-pub-1/C", kBuiltIn = "ca-app-pub-1/own";

class Admob : public AdaptersTest {
 public:
  Admob() {
    // Rectangle and collapsible banners get no id here, so they have records only in tests that
    // configure a placement for them.
    for (const char* format : {"open", "banner", "native", "native_full", "full", "gift", "low_full"}) {
      settings.set(fmt::format("admob_{}_id", format), kBuiltIn);
    }
  }

  AdsBase& admob() { return adapter(NetworkId::kAdmob); }

  // The class has to be defined before the start, because the adapter constructs its plug-in
  // there; that object becomes plugins[0], which report() needs.
  void startScripted() {
    script(kAdmobPlugin);
    startAds(NetworkId::kAdmob);
  }

  // The placement is the name of the record that serves the ad, not the name that was asked for:
  // with no record of its own, a load of gift_win is answered as gift_default. The frame lets the
  // adapter react before the test goes on.
  void report(const char* method, AdFormat format, const std::string& placement) {
    plugins.at(0)->listener->call(method, {static_cast<int>(format), placement, "id"s});
    frame();
  }

  /// The unit ids of the plug-in's calls of this load method.
  Texts idsSent(std::string_view method) {
    Texts ids;
    for (const Call& call : calls("AdsAdmobMy", method)) ids.push_back(call.args[1]);
    return ids;
  }

  /// "name:id,id," for each record.
  template <class Record>
  static Texts describe(PlacementMap<Record>& dic) {
    // Only the part of an id after the slash is kept, so ca-app-pub-1/A becomes "A,". An id
    // without a slash is printed whole, since npos + 1 wraps to 0, and a record without ids ends
    // at its colon.
    Texts lines;
    for (const Record& record : dic) {
      lines.push_back(record.placement + ":");
      for (const AdECPMItem& rung : record.adECPM.list)
        lines.back() += rung.adsId.substr(rung.adsId.find('/') + 1) + ",";
    }
    return lines;
  }
};

// Placements.

TEST_F(Admob, ConfiguredIdsGoFirstAndABadEntryStopsOnlyItsOwnFormat) {
  // A # parts the entries, and within an entry ; parts the names and also the ids. So full_win and
  // full_lose both get A, B, while full_default gets C followed by the built-in id.
  prefs.setString("cf_placement_full", "full_win;full_lose,0," + A + ";" + B + "#full_default,-1," + C);
  // The x is not a number, so reading stops inside the first entry and gift_win is not reached.
  prefs.setString("cf_placement_gift", "gift_shop,x," + A + "#gift_win,-1," + B);
  prefs.setString("cf_placement_native", "nt_menu,-1," + A);
  startAds(NetworkId::kAdmob);

  EXPECT_THAT(describe(admob().dicPLFull), ElementsAre("full_win:A,B,", "full_lose:A,B,", "full_default:C,own,"));
  EXPECT_THAT(describe(admob().dicPLNtFull), ElementsAre("full_default:own,", "full_2_default:own,"));
  // A native record also gets a twin whose name ends in _more, with the same ids.
  EXPECT_THAT(describe(admob().dicPLNative),
              ElementsAre("nt_menu:A,", "nt_default:own,", "nt_menu_more:A,", "nt_default_more:own,"));
  EXPECT_TRUE(admob().dicPLCl.empty() && admob().dicPLRect.empty());

  // gift_shop exists but has no ids, and there is neither a gift_win nor a default to fall back
  // on, which is why both loads below fail.
  EXPECT_THAT(describe(admob().dicPLGift), ElementsAre("gift_shop:"));
  EXPECT_TRUE(log.contains("didaz: ads gift admobmy initGift ex="));
  admob().loadGift("gift_shop", answers.callback());
  admob().loadGift("gift_win", answers.callback());
  run(3);
  EXPECT_EQ(answers.take(), (States{AD_LOAD_FAIL, AD_LOAD_FAIL}));
}

TEST_F(Admob, TheLowFloorSecondAdMirrorsTheFirstUnlessItIsConfigured) {
  prefs.setString("mem_ad_placement_low", "full_2_default,-1," + C);
  startAds(NetworkId::kAdmobLow);
  AdsBase& low = adapter(NetworkId::kAdmobLow);
  EXPECT_THAT(describe(low.dicPLFull), ElementsAre("full_2_default:C,", "full_default:own,"));
  // The ids given here go in front of what each record holds: full_2_default takes A and the
  // built-in id from full_default and keeps its configured C as the last rung.
  low.initIdLow("full_default,-1," + A);
  EXPECT_THAT(describe(low.dicPLFull), ElementsAre("full_2_default:A,own,C,", "full_default:A,own,"));
}

TEST_F(Admob, ClickSettingsNeedFiveFieldsAndFallBackOneByOne) {
  startAds();
  // Only the first text has five fields and is sent, with x replaced by the adapter's own default,
  // 70 for AdMob and 60 for MAX. The other two send nothing, so the first array in each
  // expectation is the defaults sent during the start.
  for (const char* text : {"1,2,x,4,5", "1,2,3,4", ""}) {
    admob().setCfNtFull(text);
    adapter(NetworkId::kMaxPlugin).setCfNtFull(text);
  }
  EXPECT_EQ(argumentsOf("AdsAdmobMy", "setCfNtFull"), Json::parse("[[30,105,70,2,10],[1,2,70,4,5]]"));
  EXPECT_EQ(argumentsOf("AdsMaxMy", "setCfNtFull"), Json::parse("[[30,50,60,2,10],[1,2,60,4,5]]"));
}

TEST_F(Admob, TheRetiredAdapterReadsPlacementsButServesNothing) {
  startAds();
  AdsBase& retired = *ads->adsAdmob;
  retired.InitAds();
  EXPECT_FALSE(retired.isEnable);
  EXPECT_THAT(describe(retired.dicPLFull), ElementsAre("full_default:own,"));
  retired.loadFull("full_win", answers.callback());
  retired.loadRectBanner("rect_shop", answers.callback());
  // A refused show is told by its return value alone; the two answers below belong to the two
  // loads.
  EXPECT_FALSE(retired.showGift("gift_win", 0, answers.callback()));
  EXPECT_EQ(answers.take(), (States{AD_LOAD_FAIL, AD_LOAD_FAIL}));
}

// The ladder.

TEST_F(Admob, TheLadderSkipsAForeignIdRetriesItsLastRungAndFailsOnce) {
  prefs.setString("cf_placement_full", "full_win,-1," + A + ";foreign;" + B);
  setAds(AdsMode::NoFill);
  startAds(NetworkId::kAdmob);
  admob().toTryLoad = 2;
  Answers latecomer;
  admob().loadFull("full_win", answers.callback());
  // This load arrives while the first is still on the ladder. It starts no second ladder, and its
  // callback hears nothing, not even the failure.
  admob().loadFull("full_win", latecomer.callback());
  run(2.1);
  // The foreign id is passed over without a call. After 2.1 s the last rung, B, has been tried
  // again, and the caller still has not been told of any failure.
  EXPECT_THAT(idsSent("loadFull"), ElementsAre(A, B, B));
  EXPECT_THAT(answers.take(), IsEmpty());
  run(3);
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
  EXPECT_THAT(latecomer.take(), IsEmpty());
}

TEST_F(Admob, ARetryDoesNothingOnceANewerLoadHasBegun) {
  startScripted();
  admob().loadGift("gift_win", {});
  report("onLoadFail", AdFormat::Gift, "gift_default");
  // The failure above leaves a retry waiting, and this load begins before it is due. The two
  // seconds let the retry's time pass while the newer load is still unanswered.
  admob().loadGift("gift_win", answers.callback());
  run(2);
  report("onLoaded", AdFormat::Gift, "gift_default");
  EXPECT_EQ(answers.take(), States{AD_LOAD_OK});
}

TEST_F(Admob, NewIdsSendALoadInFlightBackToTheTop) {
  prefs.setString("cf_placement_full", "full_default,-1," + A + ";" + B);
  startScripted();
  admob().loadFull("full_win", {});
  // Setting the same ids again changes nothing, so the failure that follows moves on from A to B
  // as usual.
  ads->configWithRegion(true);
  report("onLoadFail", AdFormat::Full, "full_default");
  // C goes to the head of the ladder, before the old ids. The next failure therefore sends the
  // load to C instead of past B, and the one after that goes on to A.
  ads->currConfig.adCfPlacementFull = "full_default,-1," + C;
  ads->configWithRegion(true);
  report("onLoadFail", AdFormat::Full, "full_default");
  report("onLoadFail", AdFormat::Full, "full_default");
  EXPECT_THAT(idsSent("loadFull"), ElementsAre(A, B, C, A));
}

TEST_F(Admob, AClearSparesAHighPriorityAdAndNamesTheRecord) {
  prefs.setString("cf_placement_full", "full_win,0," + A + ";" + B);
  startScripted();
  admob().loadFull("full_win", {});
  report("onLoaded", AdFormat::Full, "full_win");
  admob().clearCurrFull("full_lose");
  // The ad came from the head of a high-priority ladder, which counts as 2, and it survives the
  // clear. An ad from a lower rung counts as 1, as below, and is dropped.
  EXPECT_EQ(admob().getFullLoaded("full_lose"), 2);

  report("onDismissed", AdFormat::Full, "full_win");
  admob().loadFull("full_win", {});
  report("onLoadFail", AdFormat::Full, "full_win");
  report("onLoaded", AdFormat::Full, "full_win");
  EXPECT_EQ(admob().getFullLoaded("full_lose"), 1);
  admob().clearCurrFull("full_lose");
  EXPECT_EQ(admob().getFullLoaded("full_lose"), 0);
  // The first clear does not reach the plug-in. The second names full_win, the record that holds
  // the ad, although the test asked for full_lose.
  EXPECT_EQ(argumentsOf("AdsAdmobMy", "clearCurrFull"), Json::parse(R"([["full_win"]])"));
}

// Showing.

TEST_F(Admob, ALateRewardDoesNotPayForTheNextAd) {
  startScripted();
  report("onLoaded", AdFormat::Gift, "gift_default");
  // This reward arrives before the show has begun. If it were kept, the show below would end as
  // rewarded although its own ad earned nothing.
  report("onRewarded", AdFormat::Gift, "gift_default");
  ASSERT_TRUE(admob().showGift("gift_win", 0, answers.callback()));
  // The ad's end is reported twice, as destroyed and as dismissed, yet the callback hears one
  // failed reward and one close.
  report("onDesTroyAd", AdFormat::Gift, "gift_default");
  report("onDismissed", AdFormat::Gift, "gift_default");
  EXPECT_EQ(answers.take(), (States{AD_REWARD_FAIL, AD_CLOSE}));
}

TEST_F(Admob, ADelayedShowThatIsRefusedFailsOnce) {
  startScripted();
  report("onLoaded", AdFormat::Gift, "gift_default");
  plugins[0]->acceptsShows = false;
  // With a delay the show is accepted at once and the plug-in is asked only later, so true does
  // not yet mean that the ad will appear.
  ASSERT_TRUE(admob().showGift("gift_win", 0.1f, answers.callback()));
  EXPECT_THAT(calls("AdsAdmobMy", "showGift"), IsEmpty());
  run(0.2);
  // By now the plug-in has already refused by returning false. Reporting the same refusal through
  // the listener as well must not produce a second pair of failures.
  report("onShowFail", AdFormat::Gift, "gift_default");
  EXPECT_EQ(answers.take(), (States{AD_REWARD_FAIL, AD_SHOW_FAIL}));
  EXPECT_EQ(admob().getGiftLoaded("gift_win"), 0);
}

TEST_F(Admob, TheAdOnScreenIsNotTakenAgainAsTheSecond) {
  startScripted();
  report("onLoaded", AdFormat::NativeFull, "full_default");
  ASSERT_TRUE(admob().showNativeFull("full_win", false, 5, 0, true, answers.callback()));
  Answers second;
  // The only loaded ad is the one on screen, so there is nothing for a second show until
  // full_2_default has loaded.
  EXPECT_FALSE(admob().showNativeFull("full_2_win", true, 3, 2000, true, second.callback()));

  report("onLoaded", AdFormat::NativeFull, "full_2_default");
  EXPECT_TRUE(admob().showNativeFull("full_2_win", true, 3, 2000, true, second.callback()));
  // The click and the payment belong to the second ad and the dismissal to the first. The record's
  // name keeps them apart: the first callback hears the close, and the second, whose ad is still
  // up, hears nothing.
  report("onClick", AdFormat::NativeFull, "full_2_default");
  report("onPaidEvent", AdFormat::NativeFull, "full_2_default");
  report("onDismissed", AdFormat::NativeFull, "full_default");
  run(0.1);
  EXPECT_EQ(answers.take(), States{AD_CLOSE});
  EXPECT_THAT(second.take(), IsEmpty());
  EXPECT_THAT(events(), IsSupersetOf({"admob_nt_rq1", "show_ads_full2_nt_click", "ad_impression"}));
  EXPECT_THAT(events(), Not(Contains("show_ads_total_imp")));
}

// Banners.

TEST_F(Admob, ALoadedBannerShowsAtOnceAndIsReplacedWhenItIsOld) {
  startAds(NetworkId::kAdmob);
  const auto show = [&] { return admob().showBanner("bn_home", false, 1, -2, answers.callback(), 0); };
  // False means only that nothing is loaded yet; the banner appears once its load succeeds, and
  // the callback then hears AD_LOAD_OK.
  EXPECT_FALSE(show());
  run(10);
  EXPECT_TRUE(show());
  run(10);
  EXPECT_EQ(idsSent("loadBanner").size(), 1u);
  // About 20 s after the first load the banner counts as old. It is still shown at once, and its
  // replacement is requested behind it, so the screen is not left empty meanwhile.
  EXPECT_TRUE(show());
  run(0.15);
  EXPECT_EQ(idsSent("loadBanner").size(), 2u);
  EXPECT_TRUE(shows("Placeholder banner"));
  EXPECT_EQ(answers.take(), (States{AD_LOAD_OK, AD_SHOW, AD_SHOW}));
  EXPECT_THAT(events(), IsSupersetOf({"show_ads_bn", "show_ads_bn_nm_0"}));
}

TEST_F(Admob, AHighPriorityBannerStopsBelowItsHead) {
  prefs.setString("cf_placement_banner", "bn_home,0," + A + ";" + B);
  setAds(AdsMode::NoFill);
  startAds(NetworkId::kAdmob);
  for (const bool highP : {true, false}) {
    admob().showBanner("bn_home", false, 1, -2, answers.callback(), 0, highP);
    run(1);
  }
  // With highP the ladder ends at A. The second show starts from the top again and goes on to B,
  // hence A, A, B, with one failure told for each show.
  EXPECT_THAT(idsSent("loadBanner"), ElementsAre(A, A, B));
  EXPECT_EQ(answers.take(), (States{AD_LOAD_FAIL, AD_LOAD_FAIL}));
}

TEST_F(Admob, OnlyABannerOnScreenReloadsByItself) {
  prefs.setInt("cf_time_autoreload_banner", 5);
  prefs.setString("cf_placement_rect", "rect_default,-1," + A);
  startAds(NetworkId::kAdmob);
  admob().showBanner("bn_home", false, 1, -2, {}, 0);
  admob().showRectBanner("rect_shop", 2, 300, 0, 0, {});
  run(6);
  admob().hideRectBanner();
  run(6);
  // With a reload every 5 s, twelve seconds on screen make the first load and two reloads. The
  // rectangle is hidden after six seconds and stops at its first load and one reload.
  EXPECT_EQ(idsSent("loadBanner").size(), 3u);
  EXPECT_EQ(idsSent("loadBannerRect").size(), 2u);
}

class AdmobCollapsible : public Admob {
 public:
  void begin(int rule) {
    prefs.setString("cf_placement_collapse", "cl_default,-1," + A);
    prefs.setInt("cf_time_autoreload_bannercl", 5);
    startAds(NetworkId::kAdmob);
    // The rule for cl_home goes through the facade, so it has to come after the start, and before
    // the show that follows it.
    ads->getCfAdsPlacement("cl_home", rule);
    show();
  }

  void show() {
    admob().showCollapseBanner("cl_home", "bn_home", static_cast<int>(AD_BANNER_POS::CENTER), -2, 0,
                               answers.callback());
    run(1);
  }
};

TEST_F(AdmobCollapsible, ItReloadsOnlyOnceItIsFoldedAndLoadsAgainAfterADestroy) {
  begin(1);
  EXPECT_TRUE(ads->isBannerClExpand);
  // Twice the reload time passes without a new load, because an expanded banner holds its reload
  // back until it is folded.
  run(10);
  EXPECT_EQ(idsSent("loadBannerCl").size(), 1u);
  ASSERT_TRUE(tap("adCollapse"));
  EXPECT_FALSE(ads->isBannerClExpand);
  run(6);
  EXPECT_EQ(idsSent("loadBannerCl").size(), 2u);

  admob().destroyCollapseBanner();
  show();
  // One AD_LOAD_OK for each of the two shows; the reload between them adds none.
  EXPECT_EQ(answers.take(), (States{AD_LOAD_OK, AD_LOAD_OK}));
  EXPECT_TRUE(shows("Placeholder banner"));
}

TEST_F(AdmobCollapsible, UnderRuleTwoANormalBannerFollowsTheFoldOrTheTimer) {
  for (const bool folded : {true, false}) {
    // Both ways run in one test, so each begins with a fresh world and no recorded calls;
    // otherwise the second would also count the first one's banner.
    restart();
    forgetCalls();
    begin(2);
    folded ? void(tap("adCollapse")) : run(15);
    run(1);
    const Json shown = argumentsOf("AdsAdmobMy", "showBanner");
    ASSERT_EQ(shown.size(), 1u);
    // The normal banner goes to the bottom, although the collapsible one was asked for at the
    // center.
    EXPECT_EQ(shown[0][1], static_cast<int>(AD_BANNER_POS::BOTTOM));
    // The collapsible banner has given way, so no finger can reach its fold control any more.
    EXPECT_FALSE(tap("adCollapse"));
  }
}

// Which normal banner takes its place, if any, is the facade's to say: it was not asked for this one.
TEST_F(AdmobCollapsible, OneThatFailsIsHiddenAndLeavesTheNormalBannerToTheFacade) {
  setAds(AdsMode::NoFill);
  begin(1);
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
  EXPECT_THAT(calls("AdsAdmobMy", "hideBannerCl"), testing::SizeIs(1));
  EXPECT_THAT(idsSent("loadBanner"), IsEmpty());
}

// The game's banners as it last set them hold whichever way the failure of a collapsible banner is told.
TEST_F(Admob, AFailedCollapsibleBannerBringsItsStandInBackOnlyWhileItIsAwaited) {
  prefs.setString("cf_placement_collapse", "cl_default,-1," + A);
  constexpr int kTop = static_cast<int>(AD_BANNER_POS::TOP), kBottom = static_cast<int>(AD_BANNER_POS::BOTTOM);
  const struct {
    const char* what;
    void (*after)(AdsHelper&);
    std::vector<int> shownAt;  ///< The positions of the banners that the plug-in is asked to show from then on.
  } cases[] = {
      // The stand-in's own failure walks on to AdMob again, and the collapsible banner's brings the stand-in back.
      {"awaited", [](AdsHelper&) {}, {kBottom, kBottom}},
      {"hidden", [](AdsHelper& ads) { ads.hideBanner(); }, {}},
      {"destroyed", [](AdsHelper& ads) { ads.destroyBanner(); }, {}},
      {"another banner", [](AdsHelper& ads) { ads.showBanner("shop", AD_BANNER_POS::TOP, {}, false, 320); }, {kTop}},
      // The preload shares the collapsible banner's record, and leaves the banner that the game asked for awaited.
      {"another collapsible preloaded",
       [](AdsHelper& ads) { ads.loadBannerCollapse("other", App_Open_ad_Orien::Orien_Portraid, 320); },
       {kBottom, kBottom}},
  };
  for (const auto& [what, after, shownAt] : cases) {
    SCOPED_TRACE(what);
    restart();
    setAds(AdsMode::NoFill);
    startAds(NetworkId::kAdmob);
    ads->showBannerCollapse("home", "plain", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 320);
    // The collapsible banner has been asked for without fill. Ads fill from here on, so whether a
    // banner appears depends on what the game does next.
    setAds(AdsMode::Fill);
    after(*ads);
    // Comes after the game's step, so calls which that step makes at once are not counted, only
    // those that follow while time runs.
    forgetCalls();
    run(3);
    std::vector<int> positions;
    for (const Json& args : argumentsOf("AdsAdmobMy", "showBanner")) positions.push_back(args[1]);
    EXPECT_EQ(positions, shownAt);
    EXPECT_EQ(shows("Placeholder banner"), !shownAt.empty());
  }
}

// Native ads in a layout.

class AdmobNative : public Admob {
 public:
  // The ads start in the constructor, so a test changes the fill or the native SDK only
  // afterwards, but still before its first show.
  AdmobNative() {
    prefs.setString("cf_placement_native", "nt_menu,-1," + A + ";" + B);
    startAds(NetworkId::kAdmob);
  }

  void show(AdsNativeObject& view, bool isRefresh = false) {
    admob().showNative("nt_menu", &view, isRefresh, answers.callback());
  }
  /// The stand-in's ads refuse a view once they are destroyed.
  static bool isIntact(const AdsNativeObject& view) { return view.adNative->nativeAd->registerView(); }
};

TEST_F(AdmobNative, AViewWaitsForItsAdOrTakesAPreloadedOne) {
  AdsNativeObject& view = spawn<AdsNativeObject>();
  show(view);
  // Showing a view again while its ad is loading asks for no second ad: the callback hears one
  // AD_LOAD_OK, and the two loads counted at the end are this one and the preload.
  show(view);
  EXPECT_FALSE(view.object().activeSelf());
  run(0.5);
  EXPECT_TRUE(view.object().activeSelf());
  EXPECT_EQ(answers.take(), States{AD_LOAD_OK});
  EXPECT_THAT(events(), IsSupersetOf({"show_ads_nt", "show_ads_nt_0"}));

  const auto first = view.adNative;
  ads->loadNative4NextShow("menu", false);
  run(0.5);
  show(view);
  EXPECT_EQ(answers.take(), (States{AD_LOAD_OK, AD_LOAD_OK}));
  EXPECT_NE(view.adNative, first);
  EXPECT_EQ(calls("admob", "loadNativeAd").size(), 2u);
}

TEST_F(AdmobNative, EveryRungIsTriedBeforeTheViewHearsOfFailure) {
  setAds(AdsMode::NoFill);
  show(spawn<AdsNativeObject>());
  run(1);
  EXPECT_EQ(argumentsOf("admob", "loadNativeAd"), Json::array({Json::array({A}), Json::array({B})}));
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
}

TEST_F(AdmobNative, AnAdIsDestroyedOnceAndNeverWhileAViewShowsIt) {
  AdsNativeObject& steady = spawn<AdsNativeObject>();
  show(steady);
  run(0.5);
  answers.take();

  // A second view borrows that ad, and gives it back again and again as its own come and go.
  AdsNativeObject& busy = spawn<AdsNativeObject>();
  show(busy);
  EXPECT_EQ(answers.take(), States{AD_LOAD_FROM_EXIST});
  EXPECT_EQ(busy.adNative, steady.adNative);
  run(0.5);
  admob().freeAllNative();
  // Six refreshes, together with the first ad of each view, make the eight ads of the final count.
  for (int refresh = 0; refresh < 6; ++refresh) {
    ads->freeNative(&busy);
    // Freeing twice must give the ad back only once. Counted twice, an ad that steady still shows
    // could be destroyed under it, and isIntact would then fail.
    ads->freeNative(&busy);
    show(busy, true);
    run(0.5);
    ASSERT_TRUE(isIntact(steady) && isIntact(busy));
  }
  EXPECT_EQ(calls("admob", "destroyNativeAd").size(), 4u);  // Of eight, one is in use and three are kept.
}

/// Natives that load when the test says, and are paid for when it says.
class PaidNatives final : public platform::NativeAdSdk {
 public:
  void load(const std::string&, Handlers handlers) override { loads_.push_back(std::move(handlers)); }

  void fillAll() {
    // The waiting loads are taken out of the list first, so a load that a handler starts in
    // response waits for the next fillAll instead of changing the list during the loop.
    for (const Handlers& handlers : std::exchange(loads_, {}))
      handlers.loaded(ads.emplace_back(std::make_shared<FakeNativeAd>()));
  }

  std::vector<std::shared_ptr<FakeNativeAd>> ads;

 private:
  std::vector<Handlers> loads_;
};

class AdmobNativeRevenue : public AdmobNative {
 public:
  // The base constructor has already started the ads, so this replaces the SDK in a running
  // facade. The member natives is ready by then, since members are initialised before the
  // constructor's body runs.
  AdmobNativeRevenue() { hub().sdks.provide<platform::NativeAdSdk>(natives); }

  /// What attribution heard, in dollars.
  std::vector<double> attributed() {
    std::vector<double> dollars;
    for (const Call& call : calls("appsflyer", "logAdRevenue")) dollars.push_back(call.args[2]);
    return dollars;
  }

  std::shared_ptr<PaidNatives> natives = std::make_shared<PaidNatives>();
};

TEST_F(AdmobNativeRevenue, EveryNativeReportsItsMicrosTimesAThousandAsAdmobsType4UnderTheNativeId) {
  show(spawn<AdsNativeObject>());
  ads->loadNative4NextShow("menu", false);
  natives->fillAll();
  run(0.1);
  ASSERT_EQ(natives->ads.size(), 2u);  // One for the view and one preloaded.
  // Drops what loading and showing recorded, so that the reports counted below come from the two
  // payments.
  forgetCalls();

  for (const auto& ad : natives->ads) ad->pay({.precisionType = 2, .currencyCode = "EUR", .valueMicros = 1500});
  run(0.1);
  // 1500 micros times 1000 is 1'500'000, and that divided by a billion gives the 0.0015 sent on.
  // The unit is the built-in id, although the ladder holds A and B.
  const Json attribution = {"googleadmob", "GoogleAdMob", 0.0015, "EUR", {{"ad_unit", kBuiltIn}, {"ad_type", "full"}}};
  EXPECT_EQ(argumentsOf("appsflyer", "logAdRevenue"), Json::array({attribution, attribution}));
  const Json impression = {{"ad_platform", "admob"}, {"ad_source", "admob"}, {"ad_unit_name", kBuiltIn},
                           {"ad_format", "full"},    {"value", 0.0015},      {"currency", "USD"}};
  EXPECT_THAT(argumentsOf("analytics", "logEvent"),
              IsSupersetOf({Json::array({"ad_impression", impression}), Json::array({"show_ads_nt", Json::object()}),
                            Json::array({"show_ads_nt_0", Json::object()})}));
  EXPECT_EQ(std::ranges::count(events(), "show_ads_nt_0"), 2);
  EXPECT_EQ(prefs.getFloat("mem_paid_admob_ltv"), 2 * 1'500'000);  // Undivided.
}

TEST_F(AdmobNativeRevenue, TheReportedValueGrowsWithTheMicrosAndNeverWraps) {
  show(spawn<AdsNativeObject>());
  natives->fillAll();
  run(0.1);
  forgetCalls();
  for (const std::int64_t micros :
       {std::int64_t{0}, std::int64_t{1}, std::int64_t{1'000'000}, std::numeric_limits<std::int64_t>::max()}) {
    // One ad is paid four times, and each payment is reported by itself. A single micro becomes
    // 1000 and then 1e-6 dollars; the largest 64-bit value cannot be multiplied by 1000 without
    // overflow, so it has to be capped first.
    natives->ads.front()->pay({.currencyCode = "USD", .valueMicros = micros});
  }
  const std::vector<double> dollars = attributed();
  ASSERT_EQ(dollars.size(), 4u);
  EXPECT_EQ(dollars[0], 0);
  EXPECT_DOUBLE_EQ(dollars[1], 1e-6);
  EXPECT_DOUBLE_EQ(dollars[2], 1);
  EXPECT_GT(dollars[3], 1e7);  // Held at the largest that can be scaled.
}

}  // namespace
}  // namespace test
