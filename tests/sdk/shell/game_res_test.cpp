/*
 * Checks the wallet, whose balances and level counters live in preferences. Most tests write a raw
 * balance, change it through GameRes and read the preference back, because getRes hides a negative
 * balance. The last fixture adds the attribution service and a loopback server, so that one logged
 * change can be followed to both receivers.
 */
#include "sdk/shell/game_res.hpp"

#include <climits>

#include "net/api/api_manager.hpp"
#include "platform/text.hpp"
#include "scenes/analytics.hpp"
#include "sdk/platform/game_helper.hpp"
#include "support/loopback_server.hpp"
#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

using GameResTest = test::WorldTest;
constexpr const char* kGold = "game_res_gold";

// A negative balance counts as zero before the change: -500 with +219 gives 219, not -281. INT_MAX
// - 5 with +100 stops at INT_MAX. An uncovered spend such as 200 with -300 reports false and still
// leaves 0.
TEST_F(GameResTest, AChangeIsCoveredOrEmptiesTheBalanceAndNeverOverflows) {
  const struct {
    int before, change, after;
    bool covered;
  } cases[] = {
      {200, 50, 250, true},     {200, -200, 0, true},    {200, -300, 0, false},  {INT_MAX - 5, 100, INT_MAX, true},
      {200, INT_MIN, 0, false}, {-5, INT_MIN, 0, false}, {-500, 219, 219, true}, {-500, -1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {:+}", c.before, c.change));
    prefs.setInt(kGold, c.before);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD), std::max(c.before, 0));  // A debt never shows.
    // Asked before AddRes, since that call changes the balance the answer depends on.
    EXPECT_EQ(GameRes::isAddRes(RES_type::GOLD, c.change), c.covered);
    EXPECT_EQ(GameRes::AddRes(RES_type::GOLD, c.change), c.covered);
    // The fallback -1 tells a stored zero from a missing key.
    EXPECT_EQ(prefs.getInt(kGold, -1), c.after);
  }
}

TEST_F(GameResTest, OnlyADefaultOtherThanZeroIsStoredAndNamesKeepTheirCase) {
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 0);
  EXPECT_FALSE(prefs.has(kGold));
  // The default 50 is written on this first read, so the later default 7 is ignored. "Gold" is a
  // separate resource from "gold" and reads 0.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 50), 50);
  EXPECT_EQ(GameRes::getRes("gold", 7), 50);
  EXPECT_EQ(GameRes::getRes("Gold"), 0);
}

TEST_F(GameResTest, ADelayedChangeWaitsInGameTimeAndReportsTheUnclampedSum) {
  prefs.setInt(kGold, 200);
  std::vector<std::pair<int, int>> heard;
  const auto listen = engine::unowned([&](int before, int after) { heard.emplace_back(before, after); });
  // A delayed change returns true at once, even though 300 is more than the 200 held.
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, -300, "", false, 0.5f, listen));
  // Two seconds at scale 0 do not count towards the delay of 0.5. After that 0.4 is too short, and
  // 0.4 + 0.2 passes it. The listener hears -100 while the store holds 0.
  engine::Time::setScale(0);
  run(2);
  engine::Time::setScale(1);
  run(0.4);
  EXPECT_EQ(prefs.getInt(kGold), 200);
  run(0.2);
  EXPECT_EQ(prefs.getInt(kGold), 0);
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(200, -100)));
}

TEST_F(GameResTest, RaisingACounterRaisesTheCommonOneAndTheMigrationNeverLowers) {
  // Counters start at 1. The first raise takes normal and common to 2, the second takes common
  // alone to 3. An empty name reads the common counter.
  GameRes::IncreaseLevel(Level_type::Normal);
  GameRes::IncreaseLevel(Level_type::Common);
  EXPECT_EQ(prefs.getInt("game_res_lv_cm"), 3);
  EXPECT_EQ(GameRes::GetLevel(""), 3);
  EXPECT_EQ(GameRes::GetLevel("normal"), 2);

  // The old value 7 replaces the 2; the old value 4 is lower than the 7 now stored and changes
  // nothing.
  for (const int old : {7, 4}) {
    prefs.setInt("game_res_level", old);
    GameRes::transLevelOld2New();
    EXPECT_EQ(prefs.getInt("game_res_lv_normal"), 7);
  }
}

/// The wallet with the attribution service and the backend event log that hear its changes.
class GameResLogThreads : public test::WorldTest {
 protected:
  // The server is a member, so it is already running when this body asks for its address. The
  // calls of the first two seconds are forgotten so that they do not count as wallet traffic.
  GameResLogThreads() {
    settings.set("event_log_url", server.url("/api"));
    engine::build([] {
      engine::Object& services = engine::Object::create("Services");
      scenes::addAnalytics(services);
      services.add<Myapi::ApiManager>();
      services.add<GameHelper>().setEnabled(false);
    });
    run(2);
    forgetCalls();
  }

  /// The resource records that reached the event log.
  std::vector<std::string> resourceRecords() {
    std::vector<std::string> records;
    for (const auto& request : server.requests()) {
      if (request.target.find("/logResource") != std::string::npos) {
        records.push_back(platform::percentDecode(request.body));
      }
    }
    return records;
  }

  test::LoopbackServer server{[](auto&) { return test::LoopbackServer::Reply{200, R"({"status":1})"}; }};
};

TEST_F(GameResLogThreads, EveryLoggedChangeIsASourceOrASinkWithItsUnclampedBalances) {
  const struct {
    int change;
    const char *token, *flow;
    int after;
    bool covered;
  } cases[] = {
      {50, "ResGet", "source", 250, true}, {0, "ResSpend", "sink", 200, true}, {-300, "ResSpend", "sink", -100, false}};
  // A change of 0 is logged as spending. For -300 the record carries the unclamped 200 - 300 =
  // -100, while the store is clamped to 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    prefs.setInt(kGold, 200);
    forgetCalls();
    // forgetCalls() does not empty the server's list, so new records are counted from here.
    const std::size_t before = resourceRecords().size();
    EXPECT_EQ(GameRes::AddRes(RES_type::GOLD, c.change, "shop", true), c.covered);
    EXPECT_EQ(prefs.getInt(kGold), std::max(c.after, 0));
    run(1);

    const auto tracked = calls("adjust", "trackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].args[0], c.token);
    const auto params = tracked[0].args[1].dump();
    EXPECT_THAT(params, testing::HasSubstr(fmt::format(R"("gold":"{}")", c.change)));
    EXPECT_THAT(params, testing::HasSubstr(R"("des":"shop")"));

    const auto records = resourceRecords();
    ASSERT_EQ(records.size(), before + 1);
    // The whole text is compared, so the order of the fields matters too.
    EXPECT_EQ(records.back(),
              fmt::format(R"({{"level":1,"flowType":"{}","itemType":"gold","itemId":1,"currency":"gold",)"
                          R"("amount":{},"valueBefore":200,"valueAfter":{},"dictionaryDetail":"shop"}})",
                          c.flow, c.change, c.after));
  }

  forgetCalls();
  // With the logging flag off, neither receiver hears of the change.
  const std::size_t before = resourceRecords().size();
  GameRes::AddRes("gold", -10, "quiet", false);
  run(1);
  EXPECT_TRUE(calls("adjust", "trackEvent").empty());
  EXPECT_EQ(resourceRecords().size(), before);
}

}  // namespace
}  // namespace zuvizi::sdk
