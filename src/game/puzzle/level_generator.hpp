#pragma once

#include "game/puzzle/level_data.hpp"

// Levels made from a seed. They come out the same on every device and at every start.
namespace game::LevelGenerator {

/// `numberTypeBall` full tubes of that many colours, and two empty ones.
LevelData SimpleGenerateLevel(int levelSeed, int numberTypeBall);
/// The same: nothing checks that it can be solved.
LevelData SimpleGenerateValidLevel(int levelSeed, int numberTypeBall);

/// How many colours the level of this number has.
int colorCount(int level);
LevelData levelNumbered(int level);

}  // namespace game::LevelGenerator
