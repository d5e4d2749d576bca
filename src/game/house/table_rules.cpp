/*
 * Holds the terms of each table level and works out what a batch has earned in progress while the
 * player was away.
 */
#include "game/house/table_rules.hpp"

#include <algorithm>
#include <array>

namespace game {

const TableTerms& tableTerms(int level) {
  static constexpr std::array<TableTerms, kTopTableLevel + 1> kTerms{{
      {20, 50, 500, "100", "5"},
      {20, 50, 1000, "+100", "-5 sec"},
      {15, 150, 5000, "+150", "-5 sec"},
      {10, 300, std::nullopt, "", ""},
  }};
  return kTerms[std::clamp(level, kLockedTable, kTopTableLevel)];
}

std::optional<float> resumedBatch(float seconds, float batchSeconds, const platform::DateTime& left,
                                  const platform::DateTime& now) {
  if (now.year > left.year || now.month > left.month || now.day > left.day || now.hour > left.hour ||
      now.minute > left.minute) {
    return std::nullopt;
  }
  // Both times lie in the same minute here, so the seconds suffice: left at 5 when the clock
  // showed :40, a batch seen at :50 stands at 15.
  const float resumed = seconds + (float(now.second) - float(left.second));
  if (resumed > batchSeconds) return std::nullopt;
  return resumed;
}

// Grows from 15 to 25: 250 gold gives 17.5, and sums above 1000 stay at 25.
float earningsTextSize(int gold) { return 15 + 10 * float(std::clamp(gold, 0, 1000)) / 1000; }

}  // namespace game
