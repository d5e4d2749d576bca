/*
 * Stores level 30, the gold and, for each owned slot, its own number under its unlocked_deco_ key.
 */
#include "play/room_visit.hpp"

#include "play/club_visit.hpp"
#include "play/puzzle_player.hpp"

namespace test {

void prepareDecorator(Scenario& game, int decorations, int gold) {
  prepareLevel(game, 30);
  game.setPref("free", 3);
  game.setPref("CurrenselectDeco", 0);
  game.setPref(kGoldKey, gold);
  for (int slot = 0; slot < decorations; ++slot) game.setPref("unlocked_deco_" + std::to_string(slot), slot);
}

}  // namespace test
