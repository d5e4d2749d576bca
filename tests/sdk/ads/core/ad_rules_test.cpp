/*
 * Checks the rules that choose an ad network and decide when an ad may show, without a scene or a
 * network. Settings texts go through the parsers, bad pieces included, and the resulting lists and
 * records are compared. Waterfalls are then walked, and the gates are asked at a fixed time so
 * that a threshold is met exactly or missed by one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/core/ad_gates.hpp"
#include "sdk/ads/core/waterfall.hpp"
#include "support/log_capture.hpp"

namespace zuvizi::sdk {
namespace {

using platform::parseJson;
using testing::ElementsAre;

class AdRuleStrings : public testing::Test {
 protected:
  test::LogCapture log;
  ObjectAdsCf config;
};

TEST_F(AdRuleStrings, AWaterfallReplacesOnlyTheListsThatItNames) {
  const struct {
    const char* text;
    // The lists start as {1} and {2}, so an expected {1} or {2} can mean an untouched list. Bad,
    // empty and too large numbers drop out singly, a later cir wins over an earlier one, and a
    // bare re: empties its list.
    NetworkList rotating, fallback;
  } cases[] = {
      {"cir:3,x,6#re:0,,10", {3, 6}, {0, 10}},
      {"#cir:3##", {3}, {2}},
      {"re: +8 ,8", {1}, {8, 8}},
      {"cir:3#cir:6#re:", {6}, {}},
      {"cir:99999999999,0", {0}, {2}},
      {"xyz", {1}, {2}},
      {"", {1}, {2}},
  };
  for (const auto& [text, rotating, fallback] : cases) {
    NetworkList first{1}, second{2};
    parseWaterfall(text, first, second);
    EXPECT_EQ(first, rotating) << text;
    EXPECT_EQ(second, fallback) << text;
  }
}

TEST_F(AdRuleStrings, ADemotedMyTargetStaysInTheWaterfallOnce) {
  // The first 8 in cir gives its place to 3. It is added at the end of re only if no other 8 is
  // left, so cir:8,8 becomes cir:3,8 and re stays 0.
  EXPECT_EQ(demoteMyTarget("cir:8#re:0"), "cir:3#re:0,8");
  EXPECT_EQ(demoteMyTarget("cir:8,8#re:0"), "cir:3,8#re:0");
  EXPECT_EQ(demoteMyTarget("cir:0#re:8"), "cir:0#re:8");
}

TEST_F(AdRuleStrings, BadIntervalsAndLevelStepsAreDroppedOneByOne) {
  config.parserIntervalnumoverShow("1,10,2;10,5,3;a,b,c;20,30,-1;;40,50,0", true);
  EXPECT_EQ(config.listIntervaltoString(config.fullListIntervalShow), "1,10,2;40,50,0");
  EXPECT_TRUE(config.clListIntervalShow.empty());

  config.parserFullStepLevelShow("1;20;cir:3#re:0&30;40;&x;45;cir:6&50;60;re:10&15;55;cir:9");
  EXPECT_THAT(config.fullListStepLevelShow,
              ElementsAre(StepLevelShowfull{1, 20, {3}, {0}}, StepLevelShowfull{50, 60, {}, {10}},
                          StepLevelShowfull{15, 55, {9}, {}}));
  // Both ends count and the first match wins: 20 lies in 1 to 20 and in 15 to 55 and gets the
  // former, 21 gets the latter, 61 none.
  EXPECT_EQ(config.GetStepLevelShowfull(20)->startlevel, 1);
  EXPECT_EQ(config.GetStepLevelShowfull(21)->startlevel, 15);
  EXPECT_EQ(config.GetStepLevelShowfull(61), nullptr);
}

TEST_F(AdRuleStrings, SpecialConditionsSurviveTheirStoredFormWhateverTheirTexts) {
  config.parSerSpecial(parseJson(R"({"type": 1, "data": [{"start": 0, "end": "5", "delta": 60.0, "full": "cir:0#re:3"},
                                                         {"start": 5, "end": 9, "full": null, "gift": "a\"b\\c"}]})"));
  EXPECT_EQ(config.specialType, 1);
  EXPECT_THAT(config.specialData, testing::StartsWith(R"([{"start":0,"end":5,"delta":60,"full":"cir:0#re:3"},)"));

  ObjectAdsCf nextStart;
  nextStart.parSerSpecialStep(config.specialData);
  EXPECT_THAT(nextStart.listSpecialShow, ElementsAre(SpecialConditionShow{0, 5, 60, "cir:0#re:3", ""},
                                                     SpecialConditionShow{5, 9, 0, "", "a\"b\\c"}));
}

TEST_F(AdRuleStrings, MalformedSpecialConditionsLeaveTheStoredOnesAlone) {
  config.parSerSpecial(parseJson(R"({"data": [{"start": 1, "end": 2}]})"));
  const std::string stored = config.specialData;
  // The second text has a good first item and the third has good data, so the whole must be read
  // before the stored form is replaced.
  for (const char* text : {R"({"data": 7})", R"({"data": [{"start": 3}, 7]})", R"({"type": "x", "data": [{}]})"}) {
    EXPECT_THROW(config.parSerSpecial(parseJson(text)), std::invalid_argument) << text;
    EXPECT_EQ(config.specialData, stored) << text;
  }
}

TEST(PlacementRules, TheFirstNameIsUpdatedAndNewNamesCopyIt) {
  sdk::PlacementRules rules;
  readPlacementRules(R"({"full_win,full_restart": {"flag": 1, "lv": "5", "other": "x"}})", rules);
  // full_win is first and is updated. full_restart exists already and keeps 1, while the new
  // full_skip copies the updated full_win, with lvStart 5 from the earlier text.
  readPlacementRules(R"({"full_win,,full_restart,full_skip": {"flag": 0}})", rules);
  EXPECT_EQ(rules["full_win"].flagShow, 0);
  EXPECT_EQ(rules["full_restart"].flagShow, 1);
  EXPECT_EQ(rules["full_skip"].flagShow, 0);
  EXPECT_EQ(rules["full_skip"].lvStart, 5);

  // What was read before the failure stays: flag 7 is in cl_a when its lv throws, and cl_b is not
  // reached.
  EXPECT_THROW(readPlacementRules(R"({"cl_a": {"flag": 7, "lv": "x"}, "cl_b": {}})", rules), std::invalid_argument);
  EXPECT_EQ(rules["cl_a"].flagShow, 7);
  EXPECT_FALSE(rules.contains("cl_b"));
}

TEST(Waterfalls, ALoadTriesEachNetworkOnceFromTheRotation) {
  const struct {
    NetworkList rotating, fallback;
    // An index into rotating. The walk wraps from there, so 2 in {3, 6, 8} tries 8, 3, 6 and then
    // the fallback; 5 is past the end of {3, 6} and starts at the front.
    int rotation;
    NetworkList tried;
  } cases[] = {
      {{3, 6, 8}, {0}, 2, {8, 3, 6, 0}},
      {{3, 6}, {}, 5, {3, 6}},
      {{}, {0, 10}, 1, {0, 10}},
      {{}, {}, 0, {}},
  };
  for (const auto& [rotating, fallback, rotation, expected] : cases) {
    const Waterfall waterfall{rotating, fallback};
    LoadWalk walk;
    walk.begin(waterfall, rotation);
    NetworkList tried;
    while (const auto id = walk.next(waterfall)) tried.push_back(*id);
    EXPECT_EQ(tried, expected);
  }
}

TEST(Waterfalls, TheNextShowStartsPastTheNetworkThatShowed) {
  const NetworkList rotating{3, 6, 8}, fallback{0};
  const struct {
    int rotation, taker, next;
  } cases[] = {{0, 3, 1}, {0, 8, 0}, {2, 3, 1}, {1, 0, 1}, {1, -1, 1}, {7, 3, 1}};
  // The binding is a copy because show moves rotation past the network that showed, wrapping at
  // the end: after 8, at index 2, it is 0. A show by the fallback or by none leaves it alone, so
  // {1, 0, 1} stays 1.
  for (auto [rotation, taker, next] : cases) {
    const bool shown = Waterfall{rotating, fallback}.show(rotation, [wanted = taker](int id) { return id == wanted; });
    EXPECT_EQ(shown, taker >= 0);
    EXPECT_EQ(rotation, next) << "taken by " << taker;
  }
}

class AdGates : public testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'000'000'000;

  AdGates() {
    config.fullLevelStart = config.full2LevelStart = 5;
    config.fullSessionStart = 2;
    config.fullTimeStart = config.full2Starttime = 60000;
    config.fullImgDeltatime = 90000;
    config.full2Deltatime = 30000;
    config.full2CountFull = 3;
  }

  ObjectAdsCf config;
};

TEST_F(AdGates, Interstitial) {
  const struct {
    const char* what;
    Gate gate;
    // The defaults meet the fixture's limits, so a case names just the fields it moves. Ages count
    // back from kNow: an age of 59999 is one short of the 60000 in fullTimeStart.
    int level = 5, session = 2, age = 60000, left = 1, sinceFull = 30000, sinceAny = 30000;
    bool isSplash = false, spaced = true;
  } cases[] = {
      {"every threshold just met", Gate::Show},
      {.what = "level", .gate = Gate::NotYet, .level = 4},
      {.what = "session", .gate = Gate::NotYet, .session = 1},
      {.what = "age", .gate = Gate::NotYet, .age = 59999},
      {.what = "cap", .gate = Gate::CapReached, .left = 0},
      {.what = "too soon", .gate = Gate::LoadOnly, .sinceFull = 29999, .sinceAny = 89999},
      {.what = "a lighter ad is due", .gate = Gate::LighterAdOnly, .sinceFull = 29999, .sinceAny = 90000},
      {.what = "spacing waived", .gate = Gate::Show, .sinceFull = 0, .spaced = false},
      {.what = "splash", .gate = Gate::Show, .level = 0, .age = 0, .left = 0, .sinceFull = 5001, .isSplash = true},
      {.what = "splash too soon", .gate = Gate::NotYet, .sinceFull = 5000, .isSplash = true},
  };
  for (const auto& c : cases) {
    // sinceAny feeds tFullImgShow, whose spacing is 90000. It matters only when the interstitial
    // itself comes too soon: 89999 then gives LoadOnly and 90000 LighterAdOnly. A splash skips the
    // level, age and cap limits but needs more than 5000 since the last interstitial.
    const AdPacing pacing{.timeOpenGame = kNow - c.age,
                          .tFullShow = kNow - c.sinceFull,
                          .tFullImgShow = kNow - c.sinceAny,
                          .countFullShowOfDay = c.left};
    EXPECT_EQ(checkShowFull(config, pacing, {kNow, c.level, c.session, 0, 30000}, c.isSplash, c.spaced), c.gate)
        << c.what;
  }
  EXPECT_TRUE(mayPreloadFull(config, {.timeOpenGame = kNow - 30000}, {kNow, 5, 2}));
  EXPECT_FALSE(mayPreloadFull(config, {.timeOpenGame = kNow - 29999}, {kNow, 5, 2}));
}

TEST_F(AdGates, SecondInterstitial) {
  const struct {
    const char* what;
    Gate gate;
    // Age works in stages: 19999 gives LoadOnly, 20000 gives NotYet, and 60000 passes. fullsShown
    // has to reach full2CountFull, which is 3.
    int level = 5, age = 60000, left = 1, fullsShown = 3, sinceSecond = 30000;
  } cases[] = {
      {"every threshold just met", Gate::Show},
      {.what = "level", .gate = Gate::NotYet, .level = 4},
      {.what = "just installed", .gate = Gate::LoadOnly, .age = 19999},
      {.what = "before the start time", .gate = Gate::NotYet, .age = 20000},
      {.what = "cap", .gate = Gate::CapReached, .left = 0},
      {.what = "too few interstitials", .gate = Gate::NotYet, .fullsShown = 2},
      {.what = "too soon", .gate = Gate::LoadOnly, .sinceSecond = 29999},
  };
  for (const auto& c : cases) {
    const AdPacing pacing{.timeOpenGame = kNow - c.age,
                          .timeOpenSession = kNow - c.age,
                          .tFull2Show = kNow - c.sinceSecond,
                          .countFullShowOfDay = c.left};
    EXPECT_EQ(checkShowFull2(config, pacing, {kNow, c.level, 1, c.fullsShown}, false), c.gate) << c.what;
  }
}

TEST_F(AdGates, CollapsibleBanner) {
  // From level 10 on, every third chance passes: two requests at level 12 fail and the third
  // succeeds. Level 20 passes at once, since the end is outside the interval.
  config.clListIntervalShow = {{10, 20, 3}};
  const struct {
    const char* what;
    AdCfPlacement rule;
    std::vector<std::pair<int, int>> levelAndSecond;
    std::vector<bool> passes;
  } cases[] = {
      {"first level", {.lvStart = 5}, {{4, 100}, {5, 200}}, {false, true}},
      {"shows a level", {.maxShow = 1}, {{1, 100}, {1, 200}, {1, 300}, {2, 400}}, {true, true, false, true}},
      {"spacing", {.delTime = 30}, {{1, 100}, {1, 129}, {1, 130}}, {true, false, true}},
      {"interval", {.apply_interval = 1}, {{12, 100}, {12, 200}, {12, 300}, {20, 400}}, {false, false, true, true}},
  };
  for (auto [what, rule, requests, expected] : cases) {
    std::vector<bool> passes;
    int chances = 0;
    for (const auto& [level, second] : requests) {
      passes.push_back(passesCollapsibleRule(rule, config, level, level, second, chances));
      if (!passes.back()) continue;
      // The test does the caller's part after a pass: chances start again, and the rule gets its
      // time and its show. A refusal skips this, so that chances can add up to 3.
      chances = 0;
      rule.timeShow = second;
      ++rule.countshow;
    }
    EXPECT_EQ(passes, expected) << what;
  }
}

TEST_F(AdGates, AnOnlineIntervalRunsFromTheMinuteAfterTheClockWasHeard) {
  // Online minute 1100 was heard at device minute 5000, so device minute 5079 is online 1179, the
  // last before 1000 + 180. Minute 5000 itself does not count.
  const OnlineInterval interval{.begin = 1000, .length = 180, .timeOnline = 1100, .timeWhenGetOnline = 5000};
  for (const auto& [minute, runs] :
       {std::pair{4000, false}, {5000, false}, {5001, true}, {5079, true}, {5080, false}}) {
    EXPECT_EQ(interval.runsAt(minute), runs) << minute;
  }
}

TEST_F(AdGates, NetworkFamiliesAndMilestones) {
  EXPECT_TRUE(checkAdShowIsSame("AdMob", "Google AdManager"));
  EXPECT_TRUE(checkAdShowIsSame("max", "AppLovin"));
  EXPECT_FALSE(checkAdShowIsSame("mintegral", "admob"));
  // A name outside the known families does not match even itself.
  EXPECT_FALSE(checkAdShowIsSame("yandex", "yandex"));

  EXPECT_EQ(adValueMilestone(7, 1, 15, 5), 15);
  EXPECT_EQ(adValueMilestone(6, 1, 15, 5), std::nullopt);
  EXPECT_EQ(adValueMilestone(7, 1, 15, 0), std::nullopt);
}

}  // namespace
}  // namespace zuvizi::sdk
