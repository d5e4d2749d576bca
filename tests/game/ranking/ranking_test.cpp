/*
 * Checks the two sources of the ranking screen: generated players that fill the places after the
 * real ones, and the high score table that is kept as JSON in the prefs and drawn as rows. The
 * generator has to split its names before it spawns players, and it ranks them in a separate step.
 */
#include "engine/ui.hpp"
#include "game/ranking/fake_data.hpp"
#include "game/ranking/tournament_controller.hpp"
#include "support/world_test.hpp"

namespace game {
namespace {

using engine::Object;
using Myapi::Info;
using Ranking = test::WorldTest;

TEST_F(Ranking, MadeUpPlayersStayBelowTheLastRealOneAndUseEachNameBeforeAnyTwice) {
  // A limit of 123 gives points from 8200 to 12200 after sorting. A negative limit must end at 0,
  // not below it.
  const struct {
    int maxPoint, fewest, most;
  } cases[] = {{123, 8200, 12200}, {35, 2400, 3400}, {2, 200, 200}, {-40, 0, 0}};
  for (const auto& each : cases) {
    auto& generator = Object::create("Generator").add<FakeData>();
    generator.text = "Ann Bo Cy";
    generator.CountryCode = {"se"};
    generator.Split();
    generator.SpawnLis(600, each.maxPoint);
    const std::vector<Info>& players = *generator.PlayerData.data;
    // This has to come before the sorting, which changes the order in which the names were dealt.
    EXPECT_THAT((std::array{players[0].name, players[1].name, players[2].name}),
                testing::UnorderedElementsAre("Ann", "Bo", "Cy"));

    generator.PlayerSorting(600, 37);
    EXPECT_EQ(players.front().point, each.most);
    EXPECT_EQ(players.back().point, each.fewest);
    // With 37 real players ahead, the best generated one takes place 38.
    EXPECT_EQ(players.front().top, 38);
  }
}

TEST_F(Ranking, AMissingOrMalformedHighScoreTableStartsEmpty) {
  for (const char* stored :
       {"", "{", "[1]", R"({"listHighScoreEntry":7})", R"({"listHighScoreEntry":[{"top":"x"}]})"}) {
    prefs.setString("highScoreTable", stored);
    // Stored text that cannot be read, down to one field of the wrong type, is dropped as a whole,
    // and the new entry becomes the only one. The quotes in the name must come out escaped.
    TournamentController::AddHighScore("id", "A \"B\"", "ios", "se", 1, 2, 3);
    EXPECT_EQ(prefs.getString("highScoreTable"),
              R"({"listHighScoreEntry":[{"userid":"id","name":"A \"B\"","platform":"ios","country":"se",)"
              R"("number_steps":1,"time_completed":2,"top":3}]})")
        << stored;
  }
}

void fillScoreRow(Object& row) {
  engine::ui::image(row, "bgImage", "", {});
  for (const char* name : {"PosText", "NameText", "TimeText", "RewardText"}) engine::ui::label(row, name, "", {}, {});
  // The cups start hidden, so an active one proves that the table switched it on.
  for (const char* name : {"Cup1", "Cup2", "Cup3"}) row.addChild(name).hide();
}

TEST_F(Ranking, TheHighScoreTableMarksThePlayerAndScrollsOnlyBeyondFiveRows) {
  auto& table = Object::create("Table").add<TournamentController>();
  table.entryContainer = table.object().addChild("Rows");
  table.entryTemplate = {"Row", fillScoreRow};
  // Equal scores keep the order of insertion, which puts "Player" third.
  for (const char* name : {"Ann", "Bo", "Player", "Cy", "Di"}) table.AddHighScore(name, name, "", "", 0, 0, 0);
  frame();
  const Object& own = *table.listTransformHighScoreEntry.at(2);
  EXPECT_TRUE(own.find("Cup3")->activeSelf());
  EXPECT_EQ(own.find("NameText")->require<engine::ui::Label>().style.color, engine::kBlack);
  EXPECT_EQ(table.entryContainer->localPosition.y, 0);

  table.AddHighScore("Ed", "Ed", "", "", 0, 0, 0);
  table.UpdateScore();
  // Six children, not eleven: the update replaces the earlier rows.
  EXPECT_EQ(table.entryContainer->childCount(), 6);
  EXPECT_FLOAT_EQ(table.entryContainer->localPosition.y, -1946.7f);
}

}  // namespace
}  // namespace game
