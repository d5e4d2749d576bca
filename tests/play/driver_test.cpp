/*
 * Runs scripts of JSON commands against the game through `answerCommand` and checks the JSON
 * answers. Most tests go through `play()`, which starts a scenario, enters the level and returns
 * one answer for each line in the order of the script. Whole lists of answers can then be compared
 * between runs that differ only in seed or in drawing. Screenshots are decoded again from their
 * files and judged by size and by a few pixels.
 */
#include <gmock/gmock.h>

#include "engine/assets/texture.hpp"
#include "platform/files.hpp"
#include "platform/json.hpp"
#include "play/commands.hpp"
#include "play/puzzle_player.hpp"
#include "play/scenario.hpp"

namespace test {
namespace {

/// The answers to a script that begins at the first level of a new game.
std::vector<Json> play(const std::vector<std::string>& script, const DriverOptions& options) {
  Scenario game;
  // The options have to be in place before `boot()`, since the driver takes them when it is built.
  game.options = options;
  game.boot();
  enterLevel(game);
  std::vector<Json> answers;
  for (const std::string& line : script) answers.push_back(Json::parse(answerCommand(game.driver(), line)));
  // An orderly exit; without it, leaving this function would count as killing the game between two
  // frames.
  game.driver().quit();
  return answers;
}

TEST(PlaytestThreads, OneSeedAndClockGiveTheSameAnswers) {
  const std::vector<std::string> script = {R"(["screen"])",
                                           R"(["board"])",
                                           R"(["tap", "Tube1"])",
                                           R"(["tap", "Tube0"])",
                                           R"(["wait", 8])",
                                           R"(["screen"])",
                                           R"(["pause"])",
                                           R"(["wait", 40])",
                                           R"(["resume"])",
                                           R"(["wait", 2])",
                                           R"(["get", "game_res_gold"])",
                                           R"(["calls"])"};
  const auto undrawn = play(script, {{.seed = 7}, /*render=*/false});
  // Checked first, because two runs that fail in the same way would also compare equal.
  for (const Json& answer : undrawn) ASSERT_EQ(answer["ok"], true) << answer;
  EXPECT_EQ(play(script, {{.seed = 7}, /*render=*/false}), undrawn);
  // Another seed has to change some answer, which shows that the comparison can tell two games
  // apart.
  EXPECT_NE(play(script, {{.seed = 8}, /*render=*/false}), undrawn);
}

TEST(Playtest, DrawingChangesNoAnswerAndAShotIsTheScreen) {
  const TempFolder shots;
  std::vector<std::string> script = {R"(["screen"])", R"(["calls"])"};
  const auto undrawn = play(script, {{.display = {270, 480}}, /*render=*/false});

  // The extra commands go after the two already answered, so the first two answers of the drawn
  // run line up with the undrawn ones.
  script.push_back(Json{"shot", shots / "shot.png"}.dump());
  script.push_back(R"(["stats"])");
  // With a draw only every 30 frames, the shot may fall on an undrawn frame, which is then drawn
  // for it. Either way at least one draw stands behind the triangle count.
  const auto drawn = play(script, {{.display = {270, 480}}, /*render=*/true, /*drawEvery=*/30});
  EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + 2), undrawn);
  EXPECT_GT(drawn.back()["triangles"], 0);
  EXPECT_EQ(drawn.back()["errors"], 0);

  const auto shot = engine::decodeTexture(platform::readFile(shots / "shot.png").value());
  EXPECT_EQ(std::tuple(shot->width, shot->height), std::tuple(270, 480));
  // The centre and a corner differ, so the picture is not one flat colour.
  EXPECT_NE(shot->pixel(135, 240), shot->pixel(0, 0));
}

// A shot taken before any wait shows the first frame that the game would draw, the splash, not a blank window.
TEST(Playtest, AShotBeforeTheFirstWaitShowsTheFirstFrame) {
  const TempFolder shots;
  Scenario game;
  game.options.render = true;
  game.options.display = {270, 480};
  game.start();
  ASSERT_EQ(Json::parse(answerCommand(game.driver(), Json{"shot", shots / "first.png"}.dump()))["ok"], true);
  game.driver().quit();
  const auto shot = engine::decodeTexture(platform::readFile(shots / "first.png").value());
  // Looks at every eighth pixel each way, which gives 60 rows in a picture 480 high, and counts
  // the points that differ from the corner. A blank picture would count 0.
  int lit = 0;
  for (int y = 0; y < shot->height; y += 8) {
    for (int x = 0; x < shot->width; x += 8) lit += shot->pixel(x, y) != shot->pixel(0, 0);
  }
  EXPECT_GT(lit, 100) << "of " << (shot->width / 8) * (shot->height / 8) << " points";
}

TEST(Playtest, ABadCommandIsAnsweredWithAnError) {
  // All lines go to the same game, so a refused command must also leave it able to answer the
  // next. The last one fails because nothing is drawn in this run, and the tap on "nothing"
  // because no control has that name.
  const std::vector<std::string> script = {"",
                                           "[]",
                                           "{}",
                                           R"(["dance"])",
                                           R"(["wait"])",
                                           R"(["wait", -1])",
                                           R"(["wait", "1"])",
                                           R"(["tap", "nothing"])",
                                           R"(["tap", 1e99, 0])",
                                           R"(["type", "no field"])",
                                           R"(["ads", "often"])",
                                           R"(["online", 1])",
                                           R"(["shot", "undrawn.png"])"};
  for (const Json& answer : play(script, {{}, /*render=*/false})) {
    EXPECT_EQ(answer["ok"], false) << answer;
    EXPECT_NE(answer["error"], "") << answer;
  }
}

}  // namespace
}  // namespace test
