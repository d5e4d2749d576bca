#include "sdk/shell/game_res.hpp"

#include <climits>

#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

using GameResTest = test::WorldTest;
constexpr const char* kGold = "game_res_gold";

TEST_F(GameResTest, AChangeIsCoveredOrEmptiesTheBalanceAndNeverOverflows) {
  const struct {
    int before, change, after;
    bool covered;
  } cases[] = {{200, 50, 250, true},     {200, -200, 0, true},
               {200, -300, 0, false},    {INT_MAX - 5, 100, INT_MAX, true},
               {200, INT_MIN, 0, false}, {-5, INT_MIN, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {:+}", c.before, c.change));
    prefs.setInt(kGold, c.before);
    EXPECT_EQ(GameRes::isAddRes(RES_type::GOLD, c.change), c.covered);
    EXPECT_EQ(GameRes::AddRes(RES_type::GOLD, c.change), c.covered);
    EXPECT_EQ(prefs.getInt(kGold, -1), c.after);
  }
}

TEST_F(GameResTest, OnlyADefaultOtherThanZeroIsStoredAndNamesKeepTheirCase) {
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 0);
  EXPECT_FALSE(prefs.has(kGold));
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 50), 50);
  EXPECT_EQ(GameRes::getRes("gold", 7), 50);
  EXPECT_EQ(GameRes::getRes("Gold"), 0);
}

TEST_F(GameResTest, ADelayedChangeWaitsInGameTimeAndReportsTheUnclampedSum) {
  prefs.setInt(kGold, 200);
  std::vector<std::pair<int, int>> heard;
  const auto listen = engine::unowned([&](int before, int after) { heard.emplace_back(before, after); });
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, -300, "", false, 0.5f, listen));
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
  GameRes::IncreaseLevel(Level_type::Normal);
  GameRes::IncreaseLevel(Level_type::Common);
  EXPECT_EQ(prefs.getInt("game_res_lv_cm"), 3);
  EXPECT_EQ(GameRes::GetLevel(""), 3);
  EXPECT_EQ(GameRes::GetLevel("normal"), 2);

  for (const int old : {7, 4}) {
    prefs.setInt("game_res_level", old);
    GameRes::transLevelOld2New();
    EXPECT_EQ(prefs.getInt("game_res_lv_normal"), 7);
  }
}

}  // namespace
}  // namespace zuvizi::sdk
