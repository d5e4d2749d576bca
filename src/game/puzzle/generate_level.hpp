#pragma once

#include "engine/scene/random.hpp"
#include "game/puzzle/level_data.hpp"

// A designer's tool that scrambles a solved level. What it makes may have no solution.
namespace game::GenerateLevel {

/// `id` picks the size; an unknown one gives no tubes. `level` has no bearing on the result.
LevelData GenerateData(int level, int id, engine::RandomStream& random = engine::Random::stream());

int GetLastItem(const Slots& colors);
/// Whether the tube has room, and shows another colour than `color` or holds fewer than `countCheck` units of it.
bool CheckFill(const Slots& colors, int color, int countCheck);
/// Moves one unit of `color` from the top of tube `idx1` into tube `idx2`.
void SendColor(LevelData& level, int idx1, int idx2, int color);

}  // namespace game::GenerateLevel
