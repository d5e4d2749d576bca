/*
 * Reads and changes a tube's slots, where 0 is empty and the highest filled slot is the top. A
 * pour takes the run from topRun, tests it with fits and moves it with transfer.
 */
#include "game/puzzle/slots.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

int filledLength(const Slots& slots) {
  int length = kSlotCount;
  while (length > 0 && slots[length - 1] == 0) --length;
  return length;
}

int unitCount(const Slots& slots) { return kSlotCount - static_cast<int>(std::ranges::count(slots, 0)); }

int topColor(const Slots& slots) {
  const int length = filledLength(slots);
  return length > 0 ? slots[length - 1] : 0;
}

// Without the first test an empty tube would count as sorted.
bool isSorted(const Slots& slots) { return slots[0] != 0 && std::ranges::count(slots, slots[0]) == kSlotCount; }

Run topRun(const Slots& slots, int variant) {
  Run run{.color = topColor(slots)};
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    // Gaps do not end a run: colour 2, a gap and colour 2 give index 0 and count 2 when the whole
    // run is taken.
    if (slots[slot] == 0) continue;
    if (slots[slot] != run.color) break;
    run.index = slot;
    ++run.count;
    if (variant < kWholeRun) break;
  }
  return run;
}

bool fits(const Run& run, const Slots& target, bool colorsMustMatch) {
  const int top = topColor(target);
  if (colorsMustMatch && (run.count == 0 || (top != 0 && top != run.color))) return false;
  return unitCount(target) + run.count <= kSlotCount;
}

void transfer(const Run& run, Slots& source, Slots& target) {
  // Tested before either tube changes, so a throw leaves both intact. It also guarantees that each
  // search below finds an empty slot.
  if (!fits(run, target, false)) throw std::logic_error("a pour has no room in its target");
  // A level file may leave a gap inside a run, so clear to the top rather than by count.
  if (run.count > 0) std::fill(source.begin() + run.index, source.end(), 0);
  for (int unit = 0; unit < run.count; ++unit) *std::ranges::find(target, 0) = run.color;
}

}  // namespace game
