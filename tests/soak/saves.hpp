#pragma once

#include <string>

#include "engine/scene/random.hpp"
#include "play/scenario.hpp"

// Saved games to begin from. Write them before the start.
namespace test::soak {

inline constexpr int kTableCount = 6;

std::string roomDecorationKey(int slot);
std::string tableKey(int table);

/// Levels of three pours from `first` on, so that a run meets many wins.
void writeShortLevels(Scenario& game, int first);

/// A new player, or one who has come some way, on one of three screens. Returns a line that describes it.
std::string writeRandomSave(Scenario& game, engine::RandomStream& random);

}  // namespace test::soak
