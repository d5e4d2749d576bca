/*
 * Derives a pour's tilts from the source's slots and its times from distance, as pure functions
 * without state.
 */
#include "game/puzzle/pour_motion.hpp"

#include <algorithm>
#include <cmath>

namespace game {

float tiltHolding(float units, bool enlarged) {
  constexpr float kTilts[2][kSlotCount + 1] = {{90, 70, 56.5f, 41, 21.5f}, {90, 70, 56, 40, 21}};
  // Capped one short of the last column so that `below + 1` exists. For 1.5 units, not enlarged,
  // the result is midway between 70 and 56.5: 63.25.
  const int below = std::clamp(static_cast<int>(units), 0, kSlotCount - 1);
  return std::lerp(kTilts[enlarged][below], kTilts[enlarged][below + 1], std::clamp(units - below, 0.f, 1.f));
}

// It tilts for the whole run also under a variant that pours a single unit.
PourTilt pourTilt(const Slots& source, bool enlarged) {
  return {tiltHolding(filledLength(source), enlarged), tiltHolding(topRun(source).index, enlarged)};
}

bool poursOverRightLip(float sourceX, float targetX) { return sourceX < targetX ? targetX >= 0 : targetX > 0; }

float flightSeconds(float distance) { return std::clamp(distance / 10, 0.f, 1.f); }

// Both branches meet at 0.6 for an input of 0.8.
float sourceBusySeconds(float untilUpright) { return untilUpright > 0.8f ? untilUpright - 0.2f : 0.75f * untilUpright; }

}  // namespace game
