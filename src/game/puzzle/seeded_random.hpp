#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace game {

/// The low 32 bits, for sums that may overflow and must still come out alike everywhere.
constexpr int wrapped(std::int64_t value) { return static_cast<std::int32_t>(value); }

/// A subtractive generator. Every player's levels come from it, so not one bit of its output may ever change.
class SeededRandom {
 public:
  explicit SeededRandom(int seed);

  int InternalSample();
  /// The upper bound is left out. Both throw for a range that runs backwards.
  int Next(int maxValue) { return Next(0, maxValue); }
  int Next(int minValue, int maxValue);

 private:
  std::array<int, 56> state_{};  ///< Entry 0 is not used.
  int p_ = 0, q_ = 21;
};

namespace ListUtils {

template <class List>
void ShuffleWithSeed(List& list, int seed) {
  SeededRandom random(seed);
  for (int left = static_cast<int>(std::size(list)); left > 1; --left)
    std::swap(list[random.Next(left)], list[left - 1]);
}

}  // namespace ListUtils
}  // namespace game
