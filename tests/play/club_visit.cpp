/*
 * Stores a club player's progress as prefs, then reaches the club by taps through a level's menu.
 */
#include "play/club_visit.hpp"

#include "play/puzzle_player.hpp"

namespace test {

void prepareClubMember(Scenario& game, int gold, const std::vector<int>& levels) {
  prepareLevel(game, 4);
  game.setPref(kGoldKey, gold);
  if (!levels.empty()) game.setPref("FirstTimeInHouse", 1);
  int table = 0;
  // The keys count from 1: levels {3, 5} set levelTable1 to 3 and levelTable2 to 5.
  for (const int level : levels) game.setPref("levelTable" + std::to_string(++table), level);
}

void walkToClub(Scenario& game) {
  enterLevel(game);
  enterClub(game);
}

void enterClub(Scenario& game) {
  game.waitAndTap("menuBtn");
  game.run(0.5);
  game.waitAndTap("btnHouse");
  game.waitFor("BtnBack");
  game.run(0.5);
}

}  // namespace test
