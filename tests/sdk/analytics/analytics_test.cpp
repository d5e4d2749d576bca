/*
 * Checks which calls reach the analytics, engine, attribution and partner services when events and
 * ad revenue are logged through FIRhelper and AdjustHelper. A test writes the settings and prefs
 * it needs, start() builds the services object, and run() lets time pass so that the service can
 * answer. The recorded calls are then compared as JSON text, so names, number formats and order
 * all count. startAndSettle() also drops the startup calls, which leaves a test with just the ones
 * it causes itself.
 */
#include "scenes/analytics.hpp"
#include "sdk/analytics/adjust_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

using platform::dumpJson;
using testing::ElementsAre;

class Analytics : public test::WorldTest {
 protected:
  void start() {
    engine::build([] { scenes::addAnalytics(engine::Object::create("Services")); });
  }

  void startAndSettle() {
    start();
    run(2);
    forgetCalls();
  }

  std::vector<std::string> argumentsOf(std::string_view to) {
    std::vector<std::string> texts;
    for (const auto& call : calls(to)) texts.push_back(dumpJson(call.args));
    return texts;
  }
};

TEST_F(Analytics, EventsWaitForTheServiceAndThenFollowItsLoginInOrder) {
  FIRhelper::logEvent("before_the_facade");
  start();
  // The params are cleared right after the event is logged and before the service is up, so the
  // waiting event must hold its own copy. Values go out as text: 5 as "5", true as "True", 0.1f as
  // "0.1".
  EventParams params = {{"n", 5}, {"won", true}, {"share", 0.1f}};
  FIRhelper::logEvent("first", params);
  params.clear();
  FIRhelper::logEvent("second");
  FIRhelper::setUserProperty("dropped", "1");
  EXPECT_THAT(events(), ElementsAre());

  run(1);
  FIRhelper::logEvent("third");
  // The list is exact, so it also shows that before_the_facade and the user property set too early
  // do not turn up late.
  EXPECT_THAT(argumentsOf("analytics"),
              ElementsAre(R"(["login",{}])", R"(["first",{"n":"5","won":"True","share":"0.1"}])", R"(["second",{}])",
                          R"(["third",{}])"));
  EXPECT_EQ(calls("engine").size(), 5u);
  EXPECT_EQ(log.count("didaz: fir memlog="), 3);
}

TEST_F(Analytics, WithoutTheServiceOnlyTheEngineAndAttributionHearAnything) {
  settings.set("analytics_available", "false");
  startAndSettle();
  FIRhelper::logEvent("waiting");
  FIRhelper::logEventAdsPaidAdmob(4, "unit", 0, "EUR", 5000);
  run(5);
  EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_THAT(events(), ElementsAre());
  EXPECT_EQ(calls("engine").size(), 1u);
  EXPECT_EQ(calls("appsflyer", "logAdRevenue").size(), 1u);
  EXPECT_FALSE(prefs.has("mem_paid_admob_ltv"));
}

// Trace: 999 micros at 50 percent are 499.5, cut to 499. A stored divisor of 0 gives way to
// 1,000,000,000, so the value sent is 499 / 1e9 = 4.99e-07, while the running sum keeps the
// undivided 499. Attribution hears the currency passed in; the analytics event says USD.
TEST_F(Analytics, AdmobValuesAreScaledInWholeMicros) {
  prefs.setInt("mem_va_of_ad_postfir", 50);
  prefs.setInt("ad_va_divide", 0);
  startAndSettle();
  FIRhelper::logEventAdsPaidAdmob(12, "unit", 0, "EUR", 999);
  run(0.1);
  EXPECT_THAT(argumentsOf("appsflyer"),
              ElementsAre(R"(["googleadmob","GoogleAdMob",4.99e-07,"EUR",{"ad_unit":"unit","ad_type":""}])"));
  EXPECT_THAT(argumentsOf("analytics"),
              ElementsAre(R"(["ad_impression",{"ad_platform":"admob","ad_source":"admob","ad_unit_name":"unit",)"
                          R"("ad_format":"","value":4.99e-07,"currency":"USD"}])"));
  EXPECT_EQ(prefs.getFloat("mem_paid_admob_ltv"), 499);
}

TEST_F(Analytics, TheLifetimeValueSumsAllSourcesAndStartsAgainAtItsThreshold) {
  startAndSettle();
  // 1,000,000 / 1e9 is 0.001, and the next call adds 0.001. This total of 0.002 does not yet send
  // Daily_Ads_Revenue; the 0.002 logged below lifts it to 0.004, which does.
  FIRhelper::logEventAdsPaidAdmob(4, "unit", 0, "USD", 1'000'000);
  FIRhelper::logEventAdsPaidIron("id", "Other", "name", "full", 0.001, "us", "win");
  run(0.1);
  EXPECT_THAT(events(), ElementsAre("ad_impression", "ad_impression"));

  forgetCalls();
  FIRhelper::logEventAdsPaidMax("id", "name", "Google AdMob", "INTER", 0.002, "us", "win");
  run(0.1);
  EXPECT_THAT(
      argumentsOf("appsflyer"),
      ElementsAre(
          R"(["google admob","ApplovinMax",0.002,"USD",{"ad_unit":"id","ad_type":"INTER","country":"us","placement":"win"}])",
          R"(["googleadmob","GoogleAdMob",0.002,"USD",{"ad_unit":"id","ad_type":"INTER"}])"));
  ASSERT_THAT(events(), ElementsAre("ad_impression", "Daily_Ads_Revenue"));
  EXPECT_NEAR(calls("analytics").back().args[1]["value"].get<double>(), 0.004, 1e-9);
  // The fallback of -1 tells a sum that was reset to 0 from a key that is missing.
  for (const char* sum : {"mem_paid_admob_ltv", "mem_paid_max_ltv", "mem_paid_iron_ltv"})
    EXPECT_EQ(prefs.getFloat(sum, -1), 0);
}

using AnalyticsThreads = Analytics;

TEST_F(AnalyticsThreads, PartnerEventsCarryTheMessagingTokenAndNoSecretIsLogged) {
  settings.set("adjust_token_LevelPlay", "abc123");
  settings.set("appsflyer_dev_key", "secret-key");
  settings.set("adjust_app_token", "secret-token");
  prefs.setInt("analy_pr_countShowAdsFull", 3);
  AdjustHelper::LogEvent(AdjustEventName::AdsFull);
  start();
  run(2);
  AdjustHelper::LogEvent(AdjustEventName::LevelPlay, {{"level", "7"}});

  // An empty token would let the gcm_key comparison below pass without proving anything, so the
  // test stops here if there is none.
  const std::string token = prefs.getString("get_gcm_id");
  ASSERT_NE(token, "");
  ASSERT_EQ(calls("adjust", "trackEvent").size(), 1u);
  EXPECT_EQ(argumentsOf("adjust").back(),
            R"(["abc123",{"Count_show_full":"3","Count_show_gift":"0","gcm_key":")" + token + R"(","level":"7"}])");
  EXPECT_FALSE(log.contains(token) || log.contains("secret"));
}

}  // namespace
}  // namespace zuvizi::sdk
