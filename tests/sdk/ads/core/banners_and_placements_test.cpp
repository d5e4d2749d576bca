/*
 * Checks the facade's banners, its saved settings and the placement records of the networks. The
 * banner tests ask for a banner, answer as the network through the stored callbacks, and look at
 * which requests follow and whether a banner is up. Requests made before onAdsInitSuc are held
 * back for some seconds, so tests that want them passed on at once call it first.
 */
#include "sdk/ads/core/facade_test.hpp"

namespace zuvizi::sdk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kBottom = AD_BANNER_POS::BOTTOM;
constexpr auto kPortrait = App_Open_ad_Orien::Orien_Portraid;

class BannerAdsTest : public FacadeTest {
 protected:
  void showBanner() { ads->showBanner("cl_play", kBottom, kPortrait, false, 320); }
  bool showCollapsible() { return ads->showBannerCollapse("play", "plain", kBottom, kPortrait, 320); }
};

TEST_F(BannerAdsTest, AnEarlyRequestWaitsForTheNetworksAndThenWalksThem) {
  startAds();
  showBanner();
  run(6);
  EXPECT_THAT(asked(), IsEmpty());
  run(1);
  // The walk is 0, then 6, then 0 once more as the fallback. The third failure ends it with a
  // single ErrShowBanner event.
  for (int i = 0; i < 3; ++i) report({AD_LOAD_FAIL});
  EXPECT_THAT(asked(), ElementsAre("0 showBanner bn_play", "6 showBanner bn_play", "0 showBanner bn_play"));
  EXPECT_THAT(events(), Contains("ErrShowBanner").Times(1));

  showBanner();
  showBanner();
  ads->hideBanner();
  report({AD_LOAD_FAIL});
  EXPECT_THAT(asked(), ElementsAre("0 showBanner bn_play", "6 showBanner bn_play"));
}

TEST_F(BannerAdsTest, AFailingBannerIsAskedForAgainOnlyUntilOneHasLoaded) {
  startAds();
  ads->onAdsInitSuc();
  showBanner();
  // Before any banner has loaded, a failure leads to one new request within 21 seconds. After
  // onBannerLoadOk the same failure leads to none, even in 45.
  ads->onBannerLoadFail(0);
  asked();
  run(21);
  EXPECT_EQ(asked().size(), 1u);

  ads->onBannerLoadOk(0);
  ads->onBannerLoadFail(0);
  run(45);
  EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(BannerAdsTest, TheBannerThatReplacesAFailedCollapsibleOneStaysUp) {
  // Normal banners come from 6 alone, so that the substitute can be told apart from the
  // collapsible banner of 0.
  prefs.setString("cf_step_banner", "cir:6");
  for (const bool failsAtOnce : {true, false}) {
    restartAds();
    ads->onAdsInitSuc();
    requests = {};
    // Without stock the network fails before the facade's call to it returns; with stock the test
    // reports the failure later. Both orders must leave the substitute up.
    admob->stock = !failsAtOnce;
    EXPECT_TRUE(showCollapsible());
    if (!failsAtOnce) requests.callbacks.front()(AD_LOAD_FAIL);
    report({AD_LOAD_OK});
    EXPECT_TRUE(max->bannerUp) << failsAtOnce;
  }
}

TEST_F(BannerAdsTest, ACollapsibleBannerThatFailsLateLeavesTheBannersAsTheGameHasSinceSet) {
  prefs.setString("cf_step_banner", "cir:6");
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "another banner");
    restartAds();
    ads->onAdsInitSuc();
    requests = {};
    ASSERT_TRUE(showCollapsible());
    const AdCallBack collapsible = requests.callbacks.front();
    hidden ? ads->hideBanner() : ads->showBanner("home", kBottom, kPortrait, false, 320);
    asked();

    // The game has hidden or replaced the banner since, so this late failure must neither ask for
    // a substitute nor change what is up.
    collapsible(AD_LOAD_FAIL);
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_EQ(max->bannerUp, !hidden);
  }
}

TEST_F(BannerAdsTest, ACollapsibleBannerTakesOverFromItsSubstituteAndObeysItsRule) {
  prefs.setString("cf_step_banner", "cir:6");
  startAds();
  ads->onAdsInitSuc();
  EXPECT_TRUE(showCollapsible());
  // The substitute is asked for along with the collapsible banner and fills the place until that
  // one loads, which takes it down.
  EXPECT_THAT(asked(), ElementsAre("0 showCollapseBanner cl_play", "6 showBanner bn_plain"));
  requests.callbacks.front()(AD_LOAD_OK);
  EXPECT_FALSE(max->bannerUp);

  EXPECT_FALSE(showCollapsible()) << "within the rule's spacing";
  EXPECT_THAT(asked(), ElementsAre("6 showBanner bn_plain"));

  AdsHelper::setRemoveAds(1);
  EXPECT_FALSE(showCollapsible());
  EXPECT_FALSE(max->bannerUp);
}

TEST_F(BannerAdsTest, ACollapsibleBannersSpacingRunsItsLengthAfterTheClockWentBack) {
  startAds();
  ads->onAdsInitSuc();
  ASSERT_TRUE(showCollapsible());
  requests.callbacks.front()(AD_LOAD_OK);
  // Spacing measured by the device's clock would now last an hour longer. It has to follow the
  // time that really ran: 4 seconds are too few, 5.5 are enough.
  pass(-3600);
  run(4);
  EXPECT_FALSE(showCollapsible());
  run(1.5);
  EXPECT_TRUE(showCollapsible()) << "its rule's 5 s after the last";
}

TEST_F(BannerAdsTest, AParkedCollapsibleBannerStandsInForTheNormalBannerLastAskedFor) {
  prefs.setString("cf_step_banner", "cir:6");
  startAds();
  EXPECT_TRUE(showCollapsible());
  showBanner();
  run(7);
  // showBanner came last before the networks were ready, so bn_play and not bn_plain stands in for
  // the collapsible banner. That banner is the second request here, hence callbacks[1] below.
  EXPECT_THAT(asked(), ElementsAre("6 showBanner bn_play", "0 showCollapseBanner cl_play", "6 showBanner bn_play"));
  EXPECT_TRUE(max->bannerUp);
  requests.callbacks[1](AD_LOAD_OK);
  EXPECT_FALSE(max->bannerUp) << "the collapsible banner takes the place of its stand-in";
}

using AdsConfigTest = FacadeTest;

TEST_F(AdsConfigTest, WhatIsSavedIsWhatTheNextStartLoads) {
  ObjectAdsCf saved;
  saved.loadFromPlayerPrefs();
  saved.verShowBanner = 99;
  // Stored in whole seconds, so 120'999 comes back as 120'000.
  saved.fullTimeStart = 120'999;
  saved.stepShowGift = "re:6";
  saved.stepShowBanner = "xyz";
  saved.parserIntervalnumoverShow(" 1, 10,2;x;10,50,3", true);
  saved.saveAllConfig();

  startAds();
  const ObjectAdsCf& loaded = ads->currConfig;
  EXPECT_EQ(prefs.getInt("cf_fullTimeStart"), 120);
  EXPECT_EQ(loaded.fullTimeStart, 120'000);
  EXPECT_EQ(loaded.fullIntervalnumover, "1,10,2;10,50,3");
  EXPECT_THAT(loaded.giftStepShowRe, ElementsAre(6));
  EXPECT_THAT(loaded.bnStepShowRe, ElementsAre(0)) << "a waterfall of nothing gives way to the default";

  ads->onAdsInitSuc();
  ads->showBanner("play", kBottom, kPortrait, false, 320);
  EXPECT_THAT(asked(), IsEmpty()) << "the device is older than the saved version";
}

using PlacementsTest = FacadeTest;

std::vector<std::string> idsOf(const AdPlacementBase& record) {
  std::vector<std::string> ids;
  for (const AdECPMItem& rung : record.adECPM.list) ids.push_back(rung.adsId + (rung.isLoaded ? "*" : ""));
  return ids;
}

TEST_F(PlacementsTest, AnEntryAddsToALadderOrReordersIt) {
  const struct {
    const char* entry;
    // With replace, the entry's ids lead in its own order and the old ones follow; without it, new
    // ids go to the end. The loaded mark stays with its id. In the third entry ab, the empty name,
    // abc and the second DDDD drop out, and the last two entries change nothing.
    bool replace;
    std::vector<std::string> ids;
  } cases[] = {
      {"full_a,1,CCCC;BBBB;DDDD", true, {"CCCC", "BBBB*", "DDDD", "AAAA"}},
      {"full_a,1,CCCC;BBBB;DDDD", false, {"AAAA", "BBBB*", "CCCC", "DDDD"}},
      {"ab;;full_a,1,abc;DDDD;DDDD", true, {"DDDD", "AAAA", "BBBB*", "CCCC"}},
      {"full_a,1,DDDDD", true, {"AAAA", "BBBB*", "CCCC"}},
      {"full_a,DDDDDD", true, {"AAAA", "BBBB*", "CCCC"}},
  };
  for (const auto& [entry, replace, ids] : cases) {
    PlacementMap<AdPlacementFull> records;
    AdsBase::addAdPlacement(records, "full_a;full_b,-1,AAAA;BBBB;CCCC", true);
    records.find("full_a")->adECPM.list[1].isLoaded = true;
    AdsBase::addAdPlacement(records, entry, replace);
    EXPECT_EQ(idsOf(*records.find("full_a")), ids) << entry;
    EXPECT_THAT(idsOf(*records.find("full_b")), ElementsAre("AAAA", "BBBB", "CCCC"));
    EXPECT_EQ(records.size(), 2u);
  }

  PlacementMap<AdPlacementFull> records;
  // The record is already made when the bad number throws, so it is found afterwards with an empty
  // ladder.
  EXPECT_THROW(AdsBase::addAdPlacement(records, "full_a,x,AAAA;BBBB", true), std::invalid_argument);
  EXPECT_EQ(records.find("full_a")->adECPM.current(), nullptr);
}

TEST_F(PlacementsTest, ALookupFallsBackToTheDefaultAndAShowToAnyLoadedRecord) {
  startAds();
  AdsBase::addAdPlacement(admob->dicPLFull, "full_default;full_2_default;full_a;full_b,-1,AAAAAA", true);
  AdsBase::addAdPlacement(admob->dicPLOpenAd, "openad_splash,-1,AAAAAA", true);
  EXPECT_EQ(admob->getPlFull("full_win", true)->placement, "full_default");
  EXPECT_EQ(admob->getPlOpenAd("full_splash")->getPlacement, "full_splash");
  EXPECT_EQ(admob->getPlOpenAd("other"), nullptr);

  admob->dicPLFull.find("full_a")->isloaded = admob->dicPLFull.find("full_b")->isloaded = true;
  // Without the flag the default answers although it is not loaded. With it a loaded record may
  // step in, here full_b, but a loaded record of the exact name goes first, as full_a shows.
  EXPECT_EQ(admob->getPlFull("full_2_win", false)->placement, "full_2_default");
  EXPECT_EQ(admob->getPlFull("full_2_win", true)->placement, "full_b");
  EXPECT_EQ(admob->getPlFull("full_a", true)->placement, "full_a");
}

TEST_F(PlacementsTest, AUnitIdThatWasSetWinsAtTheNextStart) {
  startAds();
  max->setFullId("full");
  // Three characters are too few to be kept, while the four of "full" are enough. An id belongs to
  // one network, so admob's stays empty.
  max->setGiftId("abc");
  restartAds();
  EXPECT_EQ(max->getFullId(), "full");
  EXPECT_EQ(max->getGiftId(), "");
  EXPECT_EQ(admob->getFullId(), "");
}

}  // namespace
}  // namespace zuvizi::sdk
