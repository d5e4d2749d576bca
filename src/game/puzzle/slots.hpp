#pragma once

#include <array>

// The rules of a tube's contents.
namespace game {

inline constexpr int kSlotCount = 4;
inline constexpr int kColorCount = 15;

/// From the bottom up: 0 is empty, 1 to `kColorCount` are colours.
using Slots = std::array<int, kSlotCount>;

/// The stored variants of the pour rule.
enum PourVariant {
  kSingleUnitWithGoals = 0,
  kSingleUnit = 1,
  kWholeRun = 2,
  kWholeRunOntoOwnColor = 3,
};

/// What leaves a tube in one pour.
struct Run {
  int index = 0;  ///< Its lowest slot, which is also the number of units that stay behind.
  int count = 0;
  int color = 0;
};

/// One more than the index of the highest filled slot.
int filledLength(const Slots& slots);
int unitCount(const Slots& slots);
/// 0 for an empty tube.
int topColor(const Slots& slots);
/// Full of one colour.
bool isSorted(const Slots& slots);

Run topRun(const Slots& slots, int variant = kWholeRun);
/// A run is never split: all of it must find room.
bool fits(const Run& run, const Slots& target, bool colorsMustMatch);
/// Throws, and changes nothing, when the run has no room.
void transfer(const Run& run, Slots& source, Slots& target);

}  // namespace game
