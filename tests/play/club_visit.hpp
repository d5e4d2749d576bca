#pragma once

#include "play/scenario.hpp"

namespace test {

inline constexpr const char* kGoldKey = "game_res_gold";

/// Prepares a player who may enter the club. `levels` are those of the tables from the first; none for a first visit.
void prepareClubMember(Scenario& game, int gold, const std::vector<int>& levels = {});
/// From the room, by way of a level and its menu.
void walkToClub(Scenario& game);
/// From a level.
void enterClub(Scenario& game);

}  // namespace test
