#pragma once

#include <string>
#include <vector>

#include "game/puzzle/slots.hpp"
#include "play/scenario.hpp"

// Plays the puzzle by taps alone. A step that cannot be taken throws.
namespace test {

using Tubes = std::vector<game::Slots>;

std::string tubeControl(int id);
/// What the board shows.
Tubes shownTubes();

/// Before the start: the player has reached this level of the newer mode.
void prepareLevel(Scenario& game, int level);
/// From the room, through the button of a mode, until the board takes taps.
void enterLevel(Scenario& game, std::string_view modeButton = "_newmode");

/// Taps the two tubes as soon as a finger can.
void startPour(Scenario& game, int source, int target);
/// Until no tube moves.
void settle(Scenario& game);
void pour(Scenario& game, int source, int target);
/// Pours until the level is won: as the hand shows where there is one, and else as the solver says.
void winLevel(Scenario& game);
/// Through the screens that follow a win, taking no offer, until the next level takes taps.
void goToNextLevel(Scenario& game);
/// Each ad that comes, to its end.
void watchAds(Scenario& game);

}  // namespace test
