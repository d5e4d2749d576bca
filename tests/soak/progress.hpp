#pragma once

#include <cstdint>

#include "platform/preferences.hpp"

namespace test::soak {

/// What a store says that the player has achieved. Only the gold may ever fall.
struct Progress {
  int level = 0, classicLevel = 0;
  int gold = 0;
  int draws = 0;      ///< Paid for in the shop.
  int shopItems = 0;  ///< Drawn, or won.
  int decorations = 0, tableLevels = 0;
  std::int64_t belongings = 0;  ///< The price of all draws, decorations and tables.

  static Progress of(const platform::Preferences& prefs);
};

/// Throws when a level or an item is lost, or gold has gone for nothing. `tips` is what went to the dancers.
void checkNothingLost(const Progress& before, const Progress& after, int tips = 0);
/// Throws when the levels passed since `before` have not each brought at least the gold of a win. Only for play that
/// skips no level, and once each win has had time to pay.
void checkWinsArePaid(const Progress& before, const Progress& after);

}  // namespace test::soak
