#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/puzzle/level_data.hpp"

// The solver: a depth-first search under the newer mode's rule, for those who design levels.
namespace game::CheckLevelValid {

struct StepPour {
  int idxlayerPour = 0;         ///< The lowest slot of the run.
  int countlayerPour = 0;       ///< Its length.
  int idxlayerGlassPoured = 0;  ///< The first slot of the target that it fills.
  int idxPour = 0, idxPoured = 0;
};

/// The slots of a pour that is allowed and not plainly useless.
std::optional<StepPour> checkPourTo(const Slots& source, const Slots& target);
/// In the order in which the search tries them, after a pour from `p1` into `p2`; both are -1 at the start.
std::vector<StepPour> getlistMoveAble(const std::vector<Data>& level, int p1, int p2);

/// Pours that solve the level, though seldom the fewest, found among the first `budget` positions that the search
/// visits. A count, not a time, so that the answer is the same on every machine. Empty when there are none, when the
/// budget ran out first, or when the level is solved already. Throws for more than 64 tubes or an unknown colour.
std::vector<StepPour> solve(std::vector<Data> level, std::size_t budget = SIZE_MAX);
/// How many positions that search visits.
std::size_t positionsSearched(std::vector<Data> level, std::size_t budget = SIZE_MAX);
bool TestLevelValid(const std::vector<Data>& level);

}  // namespace game::CheckLevelValid
