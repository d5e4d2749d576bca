#pragma once

#include <cstddef>

#include "game/puzzle/level_data.hpp"

// Levels made from a seed. They come out the same on every device and at every start.
namespace game::LevelGenerator {

/// Positions that the check of a deal may search, a count so that every machine decides alike. The first deals of
/// all levels up to 200000 are decided within 14000.
inline constexpr std::size_t kDealCheckBudget = 16'384;
/// Deals of one level before it takes one that is made to be solved.
inline constexpr int kMostDeals = 16;

/// `numberTypeBall` full tubes of that many colours, and two empty ones.
LevelData SimpleGenerateLevel(int levelSeed, int numberTypeBall);
/// The same, when the solver clears it within `budget` positions. Otherwise the level is dealt again from seeds that
/// its own seed draws, until one is cleared, and after `kMostDeals` deals it is `unpouredLevel`. So a level that the
/// solver clears within the budget stays as it was, and every machine deals the same. A deal that could be cleared
/// but needs more positions than the budget is dealt again all the same (levels 256,971 and 292,889 are such).
LevelData SimpleGenerateValidLevel(int levelSeed, int numberTypeBall, std::size_t budget = kDealCheckBudget);
/// Sorted tubes taken apart by pours played backwards, each the reverse of a pour that both modes allow: playing them
/// forwards clears it.
LevelData unpouredLevel(int levelSeed, int numberTypeBall);

/// How many colours the level of this number has.
int colorCount(int level);
LevelData levelNumbered(int level);

}  // namespace game::LevelGenerator
