/*
 * Feeds configuration values to a running game and checks the ads it requests, the levels it shows
 * and whether it stays playable. Most tests serve values and then boot or restart, since a start
 * is what takes them in; the spoilt-value tests fetch, activate and parse them in the running game
 * instead. Values kept from one start to the next are part of what is checked, so the order of
 * serving, restarting and going offline matters.
 */
#include "engine/scene/world.hpp"
#include "game/screens/ad_breaks.hpp"
#include "platform/files.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace test {
namespace {

class RemoteConfig : public GameTest {
 protected:
  Tubes enterLevel() {
    test::enterLevel(*this);
    return shownTubes();
  }

  /// Asks for the win screen's interstitial each second until one shows, and closes it.
  int secondsUntilInterstitial() {
    int seconds = 0;
    // The ad is tried before each wait, so one that shows at once gives 0, and the count stops at
    // 200 if none shows.
    for (; seconds < 200 && !game::showInterstitial("win", 10, nullptr); ++seconds) run(1);
    waitAndTap("adClose");
    run(0.5);
    return seconds;
  }
};

TEST_F(RemoteConfig, TheSampleAppliesWholeAndItsLaddersAreWalkedFromTheTop) {
  setRemoteConfig(sampleRemoteConfig());
  setSetting("ads", "nofill");
  boot();
  EXPECT_TRUE(log.contains("didaz: fir parserConfig1"));
  EXPECT_FALSE(log.contains("ex="));

  // Drops the requests made while booting, so only those of the call below are counted.
  forgetCalls();
  zuvizi::sdk::AdsHelper::Instance->loadFull4ThisTurn("win", false, 10, 0, false);
  run(10);
  std::vector<std::string> asked;
  for (const Call& call : calls("AdsAdmobMy", "loadFull")) {
    if (call.args[0] == "full_win") asked.push_back(call.args[1]);
  }
  // Keeps the first two requests; a shorter list is padded with empty strings and fails the
  // comparison.
  asked.resize(2);
  EXPECT_THAT(asked, testing::ElementsAre("ca-app-pub-sample/win-high", "ca-app-pub-sample/win-low"));
}

TEST_F(RemoteConfig, InterstitialsAreSpacedByCountry) {
  Json values = sampleRemoteConfig();
  // Beyond the 200 second cap, so a country that fell back to the default could not pass.
  values["ads_region_android"]["default"]["fullImgDeltatime"] = 1000;
  setRemoteConfig(values);
  for (const auto& [country, spacing] : {std::pair("us", 45), std::pair("at", 90)}) {
    setPref("mem_countryCode", country);
    restart();
    // Uncounted: it only shows an ad from which the next call measures the spacing.
    secondsUntilInterstitial();
    EXPECT_NEAR(secondsUntilInterstitial(), spacing, 2) << country;
  }
}

TEST_F(RemoteConfig, ALevelPlanChoosesTheLevelAndStaysInForceOffline) {
  prepareLevel(*this, 12);
  boot();
  const auto twelfth = enterLevel();
  setPref("Level", 5);
  run(0.1);
  restart();
  // Level 5 must differ from level 12 by itself, or the matches below would prove nothing.
  ASSERT_NE(enterLevel(), twelfth);

  // Index 5 of the list holds 12, so a player at level 5 gets the twelfth.
  setRemoteConfig({{"cf_level_config", {{"levelType", 2}, {"shuffleType", 1}, {"shuffleLevel", {0, 1, 2, 3, 4, 12}}}}});
  restart();
  EXPECT_EQ(enterLevel(), twelfth);

  start();
  setOnline(false);
  boot();
  EXPECT_TRUE(log.contains("FetchAsync was unsuccessful LastFetchStatus:Failure"));
  EXPECT_EQ(enterLevel(), twelfth);
}

TEST_F(RemoteConfig, AForcedUpdateCannotBeClosedAndReturnsAtEachStart) {
  boot();
  setRemoteConfig(
      {{"cf_game_update_android", {{"status", 2}, {"version", 20}, {"link", "https://example.invalid/new"}}}});
  restart();
  EXPECT_EQ(driver().controlNames(), "onClickUpdate");

  setRemoteConfig(Json::object());
  restart();
  tap("onClickUpdate");
  EXPECT_EQ(calls("device", "openUrl").at(0).args[0], "https://example.invalid/new");
}

TEST_F(RemoteConfig, AFileThatIsNoJsonLeavesALogLineAndAPlayableGame) {
  platform::writeFile(data / "remote_config.json", "{\"cf_lv_bonus1\": ");
  boot();
  EXPECT_TRUE(log.contains("remote_config.json is not a JSON object"));
  EXPECT_FALSE(enterLevel().empty());
}

/// The pointers to everything in a value, the one to the whole last.
std::set<std::string, std::greater<>> placesIn(const Json& value) {
  std::set<std::string, std::greater<>> places = {""};
  const Json leaves = value.flatten();
  for (const auto& [leaf, ignored] : leaves.items()) {
    // The leaf "/a/b" adds "/a/b" and "/a"; descending order then puts each place before its
    // parents.
    for (Json::json_pointer place(leaf); !place.empty(); place.pop_back()) places.insert(place.to_string());
  }
  return places;
}

/// The sample with this value at each of its places in turn.
class SpoiltRemoteConfig : public RemoteConfig, public testing::WithParamInterface<const char*> {};

TEST_P(SpoiltRemoteConfig, LeavesAPlayableGameAtThisStartAndTheNext) {
  boot();
  const Json all = sampleRemoteConfig();
  for (const auto& [key, good] : all.items()) {
    // A key is served alone and spoilt as a whole last, so that no good value replaces what it has left in the store.
    for (const std::string& place : placesIn(good)) {
      Json spoilt = good;
      spoilt[Json::json_pointer(place)] = Json::parse(GetParam());
      setRemoteConfig({{key, spoilt}});
      auto& service = engine::sdk<platform::RemoteConfig>();
      service.fetch(0, [&](bool) { service.activate([] { zuvizi::sdk::FIRhelper::Instance->parserConfig(); }); });
      run(0.3);
    }
  }
  // Shows that spoilt values did reach the parser and raised errors there.
  EXPECT_TRUE(log.contains("didaz: fir ex="));
  EXPECT_FALSE(enterLevel().empty());
  // This start has to cope with whatever the spoilt values left in the store.
  restart();
  EXPECT_FALSE(enterLevel().empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpoiltRemoteConfig, testing::Values("[1]", "\"text\"", "-1e30", "null"));

}  // namespace
}  // namespace test
