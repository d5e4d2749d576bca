/*
 * Drives the ads facade through full-screen and rewarded shows and compares three records: the
 * networks asked, the states the caller heard and the counters kept in preferences. A test usually
 * stores its settings, starts or restarts the facade, asks for an ad, and then plays the network's
 * part by sending states through report or a callback saved in requests. Reading asked() empties
 * it, so each reading covers only what came since the last one. pass moves the clock, even
 * backwards, while run lets the game itself go on so that delayed answers arrive. count4AdShowing
 * has to return to zero once each ad has ended or been given up.
 */
#include "sdk/ads/core/facade_test.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/analytics/adjust_helper.hpp"

namespace zuvizi::sdk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

class FullScreenAdsTest : public FacadeTest {
 protected:
  // Type 0 turns second ads off, so a show makes a single request unless a test stores another
  // type.
  FullScreenAdsTest() { prefs.setInt("cf_full2TypeShow", 0); }

  bool showFull(int level = 1) { return ads->showFull("win", level, 0, 0, false, true, listener()); }
  int showGift() { return ads->showGift("skip", 1, listener()); }

  /// Shows and closes one if the gates allow, and lets the spacing pass.
  bool sitThroughFull(int level = 1) {
    // Time passes after a refused show too, so in a series of attempts neither an open ad nor the
    // spacing decides the next result. States are reported only for an ad that opened, as
    // otherwise they would go to an earlier ad's callback.
    const bool shown = showFull(level);
    if (shown) report({AD_SHOW, AD_CLOSE});
    pass(31);
    return shown;
  }

  /// A new start whose first ad can have a native second one, with nothing asked or heard yet.
  void restartWithSecondAds() {
    // The records are emptied last, after the restart, so that index 0 of requests.callbacks is
    // the first ad the test shows.
    restartAds();
    admob->hasNative = true;
    ads->levelCurr4Full = 1;
    requests = {};
    heard.clear();
  }
};

TEST_F(FullScreenAdsTest, TheDefaultWaterfallIsRefilledAndItsNetworksTakeTurns) {
  startAds();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(sitThroughFull());
  // Each show asks one network because each has stock. The turns go 0, 10, 6, and the fourth show
  // comes round to 0 again.
  EXPECT_THAT(asked(),
              ElementsAre("0 showFull full_win", "10 showFull full_win", "6 showFull full_win", "0 showFull full_win"));
  EXPECT_EQ(prefs.getInt("count_full_4_point"), 4);
  EXPECT_THAT(events(), IsSupersetOf({"show_ads_full_10", "show_ads_full_6", "show_ads_total_004"}));
  EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(FullScreenAdsTest, ARefusedShowCountsForNothingAndTheNextNetworkIsTried) {
  startAds();
  // AdMob has stock but turns the show down. The caller must not hear of that: it gets only the
  // states of the ad which the next network, 10, opens.
  admob->refuses = true;
  ASSERT_EQ(showGift(), kGiftShown);
  run(0.1);
  EXPECT_THAT(asked(), ElementsAre("0 showGift gift_skip", "10 showGift gift_skip"));
  report({AD_SHOW, AD_REWARD_OK, AD_CLOSE});
  EXPECT_THAT(heard, ElementsAre(AD_SHOW, AD_REWARD_OK, AD_CLOSE));

  pass(31);
  heard.clear();
  // Now all three networks refuse, so both calls fail through their return value alone. The run of
  // four seconds would bring out a late answer, and none may come.
  lowFloor->refuses = max->refuses = true;
  EXPECT_EQ(showGift(), kGiftNotLoaded);
  EXPECT_FALSE(showFull());
  run(4);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(ads->count4AdShowing, 0);
  EXPECT_EQ(prefs.getInt("mem_count_to_show"), 1);
  // This counter goes down from 200: one rewarded ad was shown, which leaves 199. The interstitial
  // counter reads 200, also the default given here, because no interstitial opened.
  EXPECT_EQ(prefs.getInt("mem_ads_count_showGift"), 199);
  EXPECT_EQ(prefs.getInt("mem_ads_count_showFull", 200), 200);
}

TEST_F(FullScreenAdsTest, ALoadMovesOnUntilANetworkFills) {
  // Entry 3 is never asked in this test, so a load goes through 6 and 0 and then the refill entry
  // 10.
  prefs.setString("cf_step_gift", "cir:3,6,0#re:10");
  startAds();
  max->stock = admob->stock = 0;
  ads->loadGift4ThisTurn("skip", 1, listener());
  // In the first load 6 and 0 are empty and 10 fills, which gives AD_LOAD_OK. With 10 empty as
  // well, the second load gives one AD_LOAD_FAIL after the last network, not one for each. Both
  // loads begin at 6, so loading does not move the turn on.
  lowFloor->stock = 0;
  ads->loadGift4ThisTurn("skip", 1, listener());
  EXPECT_THAT(heard, ElementsAre(AD_LOAD_OK, AD_LOAD_FAIL));
  EXPECT_THAT(asked(), ElementsAre("6 loadGift gift_skip", "0 loadGift gift_skip", "10 loadGift gift_skip",
                                   "6 loadGift gift_skip", "0 loadGift gift_skip", "10 loadGift gift_skip"));
}

TEST_F(FullScreenAdsTest, EachSwitchStopsItsOwnFormats) {
  // Each case names one setting and what is left of the two formats under it. The mask is a set of
  // bits: 13 is 8+4+1 and lacks 2, which stops interstitials, while 11 is 8+2+1 and lacks 4, which
  // stops rewarded ads. The ad-free start is stored in minutes, hence the division by 60000.
  const struct {
    const char* key;
    platform::Preferences::Value value;
    bool full;
    int gift;
  } cases[] = {
      {"key_mem_rm_ads", std::int64_t{1}, false, kGiftShown},
      {"cf_mask_ads_status", std::int64_t{13}, false, kGiftShown},
      {"cf_mask_ads_status", std::int64_t{11}, true, kGiftMaskedOff},
      {"time_start_noads_fi", clock().localMillis() / 60000, false, kGiftShown},
      {"cf_fullLevelStart", std::int64_t{2}, false, kGiftShown},
      {"cf_ads_placement", R"({"full_win": {"flag": 0}})", false, kGiftShown},
      {"cf_fullTimeStart", std::int64_t{2'000'000'000}, false, kGiftShown},
  };
  for (const auto& [key, value, full, gift] : cases) {
    prefs.set(key, value);
    // The rewarded ad of the case before was never closed. A restart between cases keeps it from
    // blocking this one.
    restartAds();
    EXPECT_EQ(sitThroughFull(), full) << key;
    EXPECT_EQ(showGift(), gift) << key;
    // Removed so that the next case is judged on its own key alone.
    prefs.remove(key);
  }
}

TEST_F(FullScreenAdsTest, ChancesAndSpacingPassBetweenAds) {
  prefs.setInt("cf_fulldefaultnumover", 3);
  // Levels 10 to 20 show an ad at every chance, and other levels at every third one. Level 1
  // shows, 2 and 3 are passed over, 4 shows, 20 shows as the last level of the range, and 21 is
  // back under the default and is passed over.
  prefs.setString("cf_fullNumover", "10,20,1");
  startAds();
  std::vector<bool> shown;
  for (const int level : {1, 2, 3, 4, 20, 21}) shown.push_back(sitThroughFull(level));
  EXPECT_THAT(shown, ElementsAre(true, false, false, true, true, false));

  // The spacing counts from the close, and no ad opens over another.
  ASSERT_EQ(showGift(), kGiftShown);
  // The ad stays open for 20 seconds, well over the five-second spacing. The refusal four seconds
  // after the close therefore proves that the wait starts at the close and not at the opening.
  pass(20);
  EXPECT_EQ(showGift(), kGiftAnotherAdShowing);
  // Level 10 is in the range where each chance counts, so only the open ad can be the reason for
  // this refusal.
  EXPECT_FALSE(showFull(10));
  report({AD_CLOSE});
  pass(4);
  EXPECT_EQ(showGift(), kGiftNotAllowedNow);
  pass(1);
  EXPECT_EQ(showGift(), kGiftShown);
}

// The end of summer time or a trip west sets the clock back an hour; the player may set it either way.
TEST_F(FullScreenAdsTest, SpacingsRunTheirLengthWhereverTheClockIsSet) {
  startAds();
  ASSERT_TRUE(showFull());
  report({AD_SHOW, AD_CLOSE});
  pass(3600);  // Set forward, the clock counts as time gone by.
  ASSERT_TRUE(showFull());
  report({AD_SHOW, AD_CLOSE});
  ASSERT_EQ(showGift(), kGiftShown);
  report({AD_SHOW, AD_REWARD_OK, AD_CLOSE});

  // The clock now stands an hour before the last close. A plain comparison of clock times would
  // hold ads back for that whole hour, but the rewarded spacing still ends after five seconds: no
  // at 4.5, yes at 5.5.
  pass(-3600);
  run(4.5);
  EXPECT_EQ(showGift(), kGiftNotAllowedNow);
  run(1);
  ASSERT_EQ(showGift(), kGiftShown);
  report({AD_SHOW, AD_REWARD_OK, AD_CLOSE});
  EXPECT_FALSE(showFull());
  // The interstitial has a longer wait after the rewarded close: it is refused at once and allowed
  // 25 seconds later.
  run(25);
  EXPECT_TRUE(showFull());
}

// A run that begins after the clock went back finds the stored starts ahead of it.
TEST_F(FullScreenAdsTest, AStoredAdFreeSpanLastsItsLengthAfterTheClockWentBack) {
  const std::int64_t minute = clock().localMillis() / 60000;
  prefs.setInt("time_start_noads_fi", static_cast<int>(minute));
  startAds();
  // Two ad-free spans now run side by side: the stored start in minutes, and a removal for one
  // hour, which is kept as 8 in key_mem_rm_ads.
  AdsHelper::setRemoveAds(1, 1);
  pass(-3600);
  // Both stored starts lie an hour ahead of the clock here. The restarted facade has to count them
  // from now, or each span would last an hour too long.
  restartAds();
  EXPECT_FALSE(showFull());
  EXPECT_EQ(prefs.getInt("key_mem_rm_ads"), 8);

  pass(3600);
  run(6);
  EXPECT_EQ(prefs.getInt("key_mem_rm_ads"), 0) << "an hour from the restart";
  EXPECT_FALSE(showFull());
  // With the hour and six seconds before it, this makes a little over four hours since the
  // restart, so the longer span is over too.
  pass(3 * 3600 + 60);
  EXPECT_TRUE(showFull()) << "four hours from the restart";
}

TEST_F(FullScreenAdsTest, ADailyCapHoldsOverRestartsUntilTheNextDay) {
  prefs.setInt("cf_fullTotalOfday", 2);
  prefs.setInt("cf_giftTotalOfday", 1);
  // Three attempts are made in each run against caps of two and one. An hour later a restart has
  // not given any back, and 24 hours after that both caps are full again.
  const struct { int hoursLater, fulls, gifts; } runs[] = {{0, 2, 1}, {1, 0, 0}, {24, 2, 1}};
  for (const auto& [hoursLater, expectedFulls, expectedGifts] : runs) {
    pass(hoursLater * 3600);
    restartAds();
    int fulls = 0, gifts = 0;
    for (int i = 0; i < 3; ++i) {
      fulls += sitThroughFull();
      gifts += showGift() == kGiftShown;
      // The rewarded ad is never closed. After 31 seconds it counts as given up, so it does not
      // keep the next interstitial out and only the cap limits the count.
      pass(31);
    }
    EXPECT_EQ(fulls, expectedFulls) << hoursLater;
    EXPECT_EQ(gifts, expectedGifts) << hoursLater;
  }
}

TEST_F(FullScreenAdsTest, LevelStepsSpecialConditionsAndRulesChooseTheNetwork) {
  // Each case leads to exactly one request. Entries such as 21, 61, 5 and 3 are passed over
  // without one, and 20 asks AdMob for its native ad. In the level steps, level 1 is in the part
  // from 1 to 4, whose 3 is passed over, so the refill 6 is asked. The special waterfall applies
  // with an end of 99, but with an end of 1 the default one does.
  const struct {
    const char *key, *value, *expected;
  } cases[] = {
      {"cf_step_full", "cir:21,61,5,6#re:0", "6 showFull full_win"},
      {"cf_step_full", "cir:20#re:10", "0 showNativeFull full_win"},
      {"cf_fullsteplevel", "5;9;cir:0&1;4;cir:3#re:6", "6 showFull full_win"},
      {"cf_special_data", R"([{"start": 0, "end": 99, "full": "cir:6#re:0"}])", "6 showFull full_win"},
      {"cf_special_data", R"([{"start": 0, "end": 1, "full": "cir:6#re:0"}])", "0 showFull full_win"},
      {"cf_ads_placement", R"({"full_win": {"flag": 3}})", "10 showFull full_win"},
  };
  for (const auto& [key, value, expected] : cases) {
    prefs.setString(key, value);
    restartAds();
    admob->hasNative = true;
    sitThroughFull();
    EXPECT_THAT(asked(), ElementsAre(expected)) << value;
    prefs.remove(key);
  }
}

TEST_F(FullScreenAdsTest, TheCommonWaterfallComesBackWhenASpecialConditionEnds) {
  prefs.setInt("cf_special_type", 1);
  prefs.setString("cf_special_data", R"([{"start": 0, "end": 600, "delta": 45000, "full": "cir:6#re:6"}])");
  startAds();
  EXPECT_TRUE(sitThroughFull());
  // sitThroughFull let 31 seconds pass, and the special condition asks for 45000 milliseconds, so
  // this show is still too early.
  EXPECT_FALSE(showFull());

  // A play time equal to the end is already outside the condition. No more time passes before the
  // next show, so it succeeds only because the shorter common spacing is back along with the
  // common waterfall.
  SDKManager::Instance->totalTimePlayGame = 600;
  ads->checkChangeSpecialCon();
  asked();
  EXPECT_TRUE(showFull());
  EXPECT_THAT(asked(), ElementsAre("0 showFull full_win"));
}

TEST_F(FullScreenAdsTest, AHighPriorityRewardedAdGoesFirstWithoutTakingATurn) {
  prefs.setString("cf_step_gift", "cir:6,0");
  startAds();
  ads->statusLogicIron = 1;
  // The waterfall starts at 6, yet with high-priority stock AdMob is asked first. In the second
  // round its stock is ordinary and 6 is asked, which shows that the first round did not use up
  // the turn.
  for (const int stock : {AdsBase::kLoadedHighPriority, AdsBase::kLoaded}) {
    admob->stock = stock;
    showGift();
    report({AD_CLOSE});
    // Six seconds is just over the rewarded spacing, so the second round is not refused.
    pass(6);
  }
  EXPECT_THAT(asked(), ElementsAre("0 showGift gift_skip", "6 showGift gift_skip"));
  EXPECT_THAT(events(), Contains("show_ads_reward_0_high").Times(1));
}

TEST_F(FullScreenAdsTest, TheCallerOfAPairHearsOnlyTheLastClose) {
  const struct {
    int type;
    bool isFull, secondClosesLast;
    AD_State end;
  } cases[] = {
      {1, true, true, AD_CLOSE2},  {3, true, false, AD_CLOSE},  {4, true, true, AD_CLOSE2},
      {2, false, false, AD_CLOSE}, {3, false, true, AD_CLOSE2}, {5, false, true, AD_CLOSE2},
  };
  for (const auto& [type, isFull, secondClosesLast, end] : cases) {
    SCOPED_TRACE(type);
    prefs.setInt("cf_full2TypeShow", type);
    restartWithSecondAds();

    ASSERT_TRUE(isFull ? showFull() : showGift() == kGiftShown);
    // Types 1 to 3 open both ads at once, so two callbacks exist already. Types 4 and 5 open the
    // second ad only when the first ends, and its callback is added during the call on the next
    // line.
    ASSERT_EQ(requests.callbacks.size(), type <= 3 ? 2u : 1u);
    requests.callbacks.at(secondClosesLast ? 0 : 1)(AD_CLOSE);
    EXPECT_THAT(asked(), Contains(isFull ? "0 showNativeFull full_2_win" : "0 showNativeFull full_2_skip"));
    EXPECT_EQ(ads->count4AdShowing, 1);
    // The state that the caller hears tells which ad ended last: AD_CLOSE2 for the second and
    // AD_CLOSE for the first. The earlier close only lowers the count from two ads to one, or
    // hands over to the second ad.
    requests.callbacks.at(secondClosesLast ? 1 : 0)(AD_CLOSE);
    run(3.5);
    EXPECT_THAT(heard, ElementsAre(end));
    EXPECT_EQ(ads->count4AdShowing, 0);
  }
}

TEST_F(FullScreenAdsTest, ARewardedAdThatFailsToShowFailsItsPairWhicheverAdEndsLast) {
  // In each case the caller must hear the failure of the rewarded ad and nothing else, since a
  // normal close of the second ad would hide that no reward was earned.
  const struct {
    int type;
    bool secondEndsFirst;
    AD_State secondEnd;
  } cases[] = {{3, false, AD_CLOSE}, {3, false, AD_SHOW_FAIL}, {3, true, AD_CLOSE}, {5, false, AD_CLOSE}};
  for (const auto& [type, secondEndsFirst, secondEnd] : cases) {
    SCOPED_TRACE(fmt::format("type {}, second ends first {}", type, secondEndsFirst));
    prefs.setInt("cf_full2TypeShow", type);
    restartWithSecondAds();

    ASSERT_EQ(showGift(), kGiftShown);
    const auto failFirst = [&] {
      requests.callbacks.at(0)(AD_REWARD_FAIL);
      requests.callbacks.at(0)(AD_SHOW_FAIL);
    };
    if (!secondEndsFirst) failFirst();
    // With type 5 the second ad opens only after the first has failed, so this check has to follow
    // failFirst.
    ASSERT_EQ(requests.callbacks.size(), 2u);
    requests.callbacks.at(1)(secondEnd);
    if (secondEndsFirst) failFirst();
    run(3.5);
    EXPECT_THAT(heard, ElementsAre(AD_REWARD_FAIL, AD_SHOW_FAIL));
    EXPECT_EQ(ads->count4AdShowing, 0);
  }
}

TEST_F(FullScreenAdsTest, AnEndThatANetworkReportsTwiceClosesItsAdOnce) {
  prefs.setInt("cf_full2TypeShow", 4);
  startAds();
  admob->hasNative = true;
  ads->levelCurr4Full = 1;
  ASSERT_TRUE(showFull());
  // A copy of its own, because the first call adds the second ad's callback to requests and the
  // same callback is then called again.
  const AdCallBack first = requests.callbacks.at(0);
  first(AD_SHOW_FAIL);
  // The second end must not count. Otherwise it would open another native ad or take the place of
  // the one now showing off the count.
  first(AD_CLOSE);
  ASSERT_EQ(requests.callbacks.size(), 2u) << "one second ad, after the first";
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(ads->count4AdShowing, 1);

  requests.callbacks.at(1)(AD_CLOSE);
  requests.callbacks.at(1)(AD_CLOSE);
  run(3.5);
  EXPECT_THAT(heard, ElementsAre(AD_CLOSE2));
  EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(FullScreenAdsTest, ASecondAdCountsAsShowingAfterALongFirstOneWasWrittenOff) {
  prefs.setInt("cf_full2TypeShow", 4);
  startAds();
  admob->hasNative = true;
  ASSERT_TRUE(showFull());
  pass(31);
  // With no stock the request can't open an ad of its own, but it still makes the facade give up
  // the one that has been showing for 31 seconds.
  admob->stock = lowFloor->stock = max->stock = 0;
  EXPECT_FALSE(ads->showFull("restart", 1, 0, 0, false, true, {}));
  EXPECT_EQ(ads->count4AdShowing, 0) << "the first ad was showing for too long";
  admob->stock = lowFloor->stock = max->stock = AdsBase::kLoaded;

  // The late close still opens the second ad. The first one's place is gone already, so the second
  // must add one to the count itself, or other ads could open over it.
  requests.callbacks.at(0)(AD_CLOSE);
  ASSERT_EQ(requests.callbacks.size(), 2u) << "the native ad opens after the first";
  EXPECT_EQ(ads->count4AdShowing, 1);
  EXPECT_EQ(showGift(), kGiftAnotherAdShowing);
  EXPECT_FALSE(showFull());
  EXPECT_EQ(requests.callbacks.size(), 2u) << "no third ad opens over the second";

  requests.callbacks.at(1)(AD_CLOSE);
  run(3.5);
  EXPECT_THAT(heard, ElementsAre(AD_CLOSE2));
  EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(FullScreenAdsTest, AMissingSecondAdLeavesTheFirstOneOnTheBooks) {
  prefs.setInt("cf_full2TypeShow", 3);
  startAds();
  ASSERT_TRUE(showFull());
  // The low-floor interstitial has one, but may not open over another of AdMob's.
  EXPECT_EQ(requests.callbacks.size(), 1u);
  EXPECT_EQ(ads->count4AdShowing, 1);

  // No AD_SHOW was reported, so after about three seconds the caller hears AD_SHOW_MISS_CB. The ad
  // is still open, and its close must get through afterwards.
  run(3.1);
  report({AD_CLOSE});
  EXPECT_THAT(heard, ElementsAre(AD_SHOW_MISS_CB, AD_CLOSE));
}

TEST_F(FullScreenAdsTest, ALongAdStillAnswersItsOwnCallerAfterAnotherRequest) {
  startAds();
  ASSERT_TRUE(showFull());
  const AdCallBack longAd = requests.callbacks.back();
  pass(31);
  admob->stock = lowFloor->stock = max->stock = 0;
  // This request brings an empty callback. If it replaced the caller of the long ad, the close
  // below would reach nobody.
  EXPECT_FALSE(ads->showFull("restart", 1, 0, 0, false, true, {}));
  longAd(AD_CLOSE);
  EXPECT_THAT(heard, ElementsAre(AD_CLOSE));
}

// An ad that was written off for showing too long, or failed by a forced close, has given its place up already: when
// it ends at last, the ad that opened since still keeps the others out.
TEST_F(FullScreenAdsTest, AnAdGivenUpEarlierLeavesTheNextOneOnTheBooksWhenItEnds) {
  const struct {
    const char* name;
    bool firstIsFull, forcedClose;
  } cases[] = {{"rewarded, too long", false, false}, {"interstitial, too long", true, false}, {"forced", false, true}};
  for (const auto& [name, firstIsFull, forcedClose] : cases) {
    SCOPED_TRACE(name);
    restartAds();
    requests = {};
    heard.clear();

    ASSERT_TRUE(firstIsFull ? showFull() : showGift() == kGiftShown);
    if (forcedClose) ads->onclickCloseFullGift(true, false, false, false, false);
    pass(31);
    ASSERT_TRUE(ads->showFull("restart", 1, 0, 0, false, true, listener()));
    ASSERT_EQ(requests.callbacks.size(), 2u);
    // One, not two: the first ad gave its place up before or during this request.
    EXPECT_EQ(ads->count4AdShowing, 1);

    requests.callbacks.at(0)(AD_CLOSE);
    EXPECT_EQ(ads->count4AdShowing, 1) << "the second ad is still on the screen";
    asked();
    // Six seconds is past the rewarded spacing but too short for the second ad to be given up, so
    // only the open ad can cause the refusals. The facade may load meanwhile, but no show may be
    // asked for.
    pass(6);
    EXPECT_EQ(showGift(), kGiftAnotherAdShowing);
    EXPECT_FALSE(showFull());
    EXPECT_THAT(asked(), Not(Contains(testing::HasSubstr(" show"))));

    requests.callbacks.at(1)(AD_CLOSE);
    EXPECT_EQ(ads->count4AdShowing, 0);
    EXPECT_EQ(showGift(), kGiftShown);
  }
}

// The second ad of a first one that was written off opens on a place of its own, beside the ad that opened in
// between; and when both have been up too long, both are written off.
TEST_F(FullScreenAdsTest, ASecondAdAfterAnAdWrittenOffCountsBesideTheAdThatOpenedSince) {
  prefs.setInt("cf_full2TypeShow", 4);
  for (const bool bothWrittenOff : {false, true}) {
    SCOPED_TRACE(bothWrittenOff ? "both written off" : "each closes");
    restartWithSecondAds();
    ASSERT_TRUE(showFull());
    pass(31);
    // This request gives up the first ad and takes a place for the rewarded one. When the first ad
    // then closes, its native ad takes another, which makes two.
    ASSERT_EQ(showGift(), kGiftShown);
    requests.callbacks.at(0)(AD_CLOSE);
    ASSERT_EQ(requests.callbacks.size(), 3u) << "the native ad opens after the first";
    EXPECT_EQ(ads->count4AdShowing, 2);

    // Callback 0 is the first ad, 1 the rewarded and 2 the native one. If both are given up, the
    // interstitial opened next is callback 3, and the late closes of 1 and 2 must leave its place
    // alone.
    std::size_t last = 2;
    if (bothWrittenOff) {
      pass(31);
      ASSERT_TRUE(ads->showFull("restart", 1, 0, 0, false, true, {}));
      last = 3;
    }
    for (std::size_t ad = 1; ad < last; ++ad) requests.callbacks.at(ad)(AD_CLOSE);
    EXPECT_EQ(ads->count4AdShowing, 1) << "the last ad to open is still on the screen";
    pass(6);
    EXPECT_EQ(showGift(), kGiftAnotherAdShowing);
    requests.callbacks.at(last)(AD_CLOSE);
    EXPECT_EQ(ads->count4AdShowing, 0);
    EXPECT_EQ(requests.callbacks.size(), last + 1) << "no other ad opened";
  }
}

// As the first app-open ad asks the low-floor network for its interstitial past the waterfall.
TEST_F(FullScreenAdsTest, AnAdAskedOfOneNetworkKeepsTheOthersOutUntilItEnds) {
  for (const AD_State end : {AD_CLOSE, AD_SHOW_FAIL}) {
    SCOPED_TRACE(static_cast<int>(end));
    restartAds();
    ASSERT_TRUE(ads->showFullOf(*lowFloor, "full_splash", listener()));
    // Short of the time after which an open ad is given up, so both refusals come from the ad that
    // was opened past the waterfall.
    pass(20);
    EXPECT_FALSE(showFull());
    EXPECT_EQ(showGift(), kGiftAnotherAdShowing);
    report({AD_SHOW, end});
    run(0.1);
    EXPECT_THAT(heard, ElementsAre(AD_SHOW, end));
    EXPECT_EQ(showGift(), kGiftShown);
    heard.clear();
  }
  restartAds();
  // A refused show must not keep a place, or the rewarded ad below would be kept out by an ad that
  // never opened.
  lowFloor->refuses = true;
  EXPECT_FALSE(ads->showFullOf(*lowFloor, "full_splash", listener()));
  run(0.1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(showGift(), kGiftShown);
}

TEST_F(FullScreenAdsTest, PartnerEventsCountARewardedAdAtOnceAndAnInterstitialAfterwards) {
  startAds();
  spawn<AdjustHelper>();
  ASSERT_TRUE(sitThroughFull());
  ASSERT_EQ(showGift(), kGiftShown);

  std::vector<std::pair<std::string, std::string>> counts;
  for (const auto& call : calls("adjust", "trackEvent")) {
    counts.emplace_back(call.args[1]["Count_show_full"], call.args[1]["Count_show_gift"]);
  }
  // The first two events belong to the interstitial and still carry 0, as it is counted only after
  // them. The two of the rewarded ad carry 1 for the earlier interstitial and 1 for itself.
  EXPECT_THAT(counts, ElementsAre(Pair("0", "0"), Pair("0", "0"), Pair("1", "1"), Pair("1", "1")));
}

TEST_F(FullScreenAdsTest, AForcedCloseFailsTheLastAdAndStartsItsSpacing) {
  startAds();
  ASSERT_EQ(showGift(), kGiftShown);
  pass(10);
  ads->onclickCloseFullGift(true, false, false, false, false);
  // The ad opened 14 seconds ago but was closed only four seconds ago. The five-second wait is
  // still on, so it started at the forced close.
  run(4);
  EXPECT_THAT(heard, ElementsAre(AD_SHOW_FAIL));
  EXPECT_EQ(showGift(), kGiftNotAllowedNow);
}

TEST_F(FullScreenAdsTest, AFreeRewardEndsLikeAnAd) {
  // With the value 4 the reward is given without an ad: no network is asked, and the close follows
  // within four seconds so that callers waiting for it can go on.
  prefs.setInt("key_mem_rm_ads", 4);
  startAds();
  EXPECT_EQ(showGift(), kGiftShown);
  EXPECT_THAT(heard, ElementsAre(AD_REWARD_OK));
  run(4);
  EXPECT_THAT(heard, ElementsAre(AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(FullScreenAdsTest, ATimedRemovalOutlivesARestartAndThenExpires) {
  startAds();
  AdsHelper::setRemoveAds(1, 24);
  // The timed removal is kept as 8 and this one, which has no hours, as 2, together 10. When the
  // time is up only the 8 goes.
  AdsHelper::setRemoveAds(2);
  EXPECT_EQ(prefs.getInt("key_mem_rm_ads"), 10);

  // Ten seconds are left at the restart. After six of them the value is unchanged, and after
  // eleven the timed part is gone.
  pass(24 * 3600 - 10);
  restartAds();
  run(6);
  EXPECT_EQ(prefs.getInt("key_mem_rm_ads"), 10);
  run(5);
  EXPECT_EQ(prefs.getInt("key_mem_rm_ads"), 2);
}

TEST_F(FullScreenAdsTest, TheOnlineClockIsAskedForFourTimesAtMost) {
  constexpr const char* kTimeServer = "http://time.test/";
  settings.set("time_url", kTimeServer);
  bool serverIsUp = true;
  const auto serve = [&] {
    hub().http.serve(kTimeServer, [&](const platform::HttpRequest&) {
      return serverIsUp ? platform::HttpReply{.status = 200, .date = "Mon, 01 Mar 2027 10:00:00 GMT"}
                        : platform::HttpReply::failed("down");
    });
  };
  serve();
  startAds();
  ads->removeAdsWithTimeInterval(3, {});
  run(0.1);
  // Two minutes into the three-hour span interstitials are off. The next step makes it three hours
  // and two minutes.
  pass(120);
  EXPECT_FALSE(showFull());
  pass(3 * 3600);
  EXPECT_TRUE(showFull());

  serverIsUp = false;
  restart();
  // Set up again after the restart and before the facade starts, because the facade asks for the
  // time as it starts.
  serve();
  startAds();
  // Long enough for a further request to show up if the facade kept trying while the server is
  // down.
  run(300);
  EXPECT_EQ(calls("http", "GET").size(), 3u) << "after the one that came as the facade started";
}

TEST_F(FullScreenAdsTest, ComingBackToTheGameShowsAnOpenAdUnderAPause) {
  startAds();
  auto& receiver = spawn<GameAdsHelperBridge>();
  const auto comeBack = [&] {
    hub().java.sendMessage(receiver.object().name, "showOpenAd");
    run(0.1);
    return asked();
  };

  // This flag holds back a single return to the game. The next one shows the ad though the test
  // never sets the flag back.
  GameHelper::Instance->isAlowShowOpen = false;
  EXPECT_THAT(comeBack(), IsEmpty());
  EXPECT_THAT(comeBack(), ElementsAre("0 showFull full_splash"));
  EXPECT_EQ(engine::Time::scale(), 0);
  // The ad is still open, so a further return must not ask for another one over it.
  EXPECT_THAT(comeBack(), IsEmpty());
  report({AD_SHOW, AD_CLOSE});
  EXPECT_EQ(engine::Time::scale(), 1);
}

TEST_F(FullScreenAdsTest, TheReceiverReportsRevenueAndConsent) {
  startAds();
  auto& receiver = spawn<GameAdsHelperBridge>();
  std::vector<std::pair<int, std::string>> consent;
  GameAdsHelperBridge::CBRequestGDPR().add(
      receiver.owned([&](int state, std::string text) { consent.emplace_back(state, text); }));

  // The first text has only two fields and is ignored. Only the one with three counts as paid,
  // hence a single event.
  for (const char* text : {"2;USD", "2;USD;15000"}) receiver.receive("onOpenAdPaidEvent", text);
  receiver.receive("AndroidCBOnShowCMP", "form");
  receiver.receive("AndroidCBCMP", "yes");
  receiver.receive("requestIDFACallBack", "2");
  run(0.1);
  EXPECT_THAT(events(), Contains("show_ads_full_imp_0_oad").Times(1));
  EXPECT_THAT(consent, ElementsAre(std::pair{0, "form"}, std::pair{1, "yes"}));
  EXPECT_EQ(prefs.getInt("mem_show_CMP"), 1);
  EXPECT_EQ(prefs.getInt("user_allow_track_ads"), -1);
}

}  // namespace
}  // namespace zuvizi::sdk
