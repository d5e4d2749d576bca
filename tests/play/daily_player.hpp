#pragma once

#include <string>

#include "play/scenario.hpp"

// Plays the daily level by taps alone.
namespace test {

/// Before the start: a player to whom the daily level is open. With a name, that has been accepted.
void prepareDaily(Scenario& game, const std::string& name = {});
/// From a normal level, until the daily HUD or the name panel is up.
void openDaily(Scenario& game);
/// A leaderboard page whose players are called P1, P2 and so on, each `step` points behind the one before.
Json leaderboardPage(int rows, int bestPoints, int step);

}  // namespace test
