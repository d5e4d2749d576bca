#pragma once

#include "scenes/main_scene.hpp"

namespace game {
class DailyLevel;
}

namespace scenes {

/// The daily HUD with its name panel, the hint that points to it, and the ranking screen.
void buildDailyLevel(MainScene& scene);

// What the builders in this folder make for one another.
namespace ranking {

/// The name panel and its three messages, hidden, as children of the daily HUD.
void addNamePanels(game::DailyLevel& daily);
/// The hidden screen, and the list that fills behind it.
void addRankingScreen(game::DailyLevel& daily);
/// The names and countries of the made-up players.
std::string inventedNames();
std::vector<std::string> inventedCountries();

}  // namespace ranking
}  // namespace scenes
