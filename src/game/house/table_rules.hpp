#pragma once

#include <optional>

#include "platform/clock.hpp"

// What a club table earns and costs.
namespace game {

inline constexpr int kLockedTable = 0, kTopTableLevel = 3;

struct TableTerms {
  float seconds;             ///< For a batch.
  int gold;                  ///< In a batch.
  std::optional<int> price;  ///< Of the next level, if there is one.
  const char* moreGold;      ///< What the next level adds, in words.
  const char* lessTime;
};

/// The level is clamped.
const TableTerms& tableTerms(int level);

/// The progress of a batch that was left at `seconds` when the clock read `left`; nothing when it has finished. Any
/// field from the minute up that reads later finishes it.
std::optional<float> resumedBatch(float seconds, float batchSeconds, const platform::DateTime& left,
                                  const platform::DateTime& now);

/// Larger sums float up in larger letters.
float earningsTextSize(int gold);

}  // namespace game
