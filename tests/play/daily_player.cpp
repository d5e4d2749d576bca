/*
 * Sets the prefs of a daily player, opens the daily level by taps and builds leaderboard replies
 * for a test server.
 */
#include "play/daily_player.hpp"

#include "game/puzzle/prefs_utils.hpp"
#include "play/puzzle_player.hpp"

namespace test {

void prepareDaily(Scenario& game, const std::string& name) {
  prepareLevel(game, 5);
  if (name.empty()) return;
  game.setPref(game::PrefsUtils::PlayerName.key, name);
  // With 0 the game no longer asks for a name, so the daily level opens without the name panel.
  game.setPref(game::PrefsUtils::IsEnterName.key, 0);
}

void openDaily(Scenario& game) {
  game.waitAndTap("btn_PlayDailyLevel");
  game.waitFor("buttonBack");
}

Json leaderboardPage(int rows, int bestPoints, int step) {
  Json entries = Json::array();
  for (int i = 0; i < rows; ++i) {
    const std::string name = "P" + std::to_string(i + 1);
    // The name doubles as the user id. For 3 rows, best 100 and step 1, P1 to P3 get 100, 99 and
    // 98 points.
    entries.push_back({{"userid", name},
                       {"name", name},
                       {"platform", "Android"},
                       {"country", "se"},
                       {"number_steps", 30},
                       {"time_completed", 90},
                       {"point", bestPoints - i * step},
                       {"top", i + 1}});
  }
  return {{"data", entries}, {"status", 1}};
}

}  // namespace test
