#pragma once

#include "game/puzzle/slots.hpp"

// The angles and times of a pour.
namespace game {

/// In degrees, before the side gives them a sign.
struct PourTilt {
  float first = 0;    ///< Reached on the way to the target.
  float deepest = 0;  ///< Reached when the run has left.
};

/// The tilt of a pouring tube that holds this many units, which need not be whole.
float tiltHolding(float units, bool enlarged = false);
PourTilt pourTilt(const Slots& source, bool enlarged);

/// A tube pours from the side that is nearer the middle of the world, so that it stays on the screen.
bool poursOverRightLip(float sourceX, float targetX);
float flightSeconds(float distance);
/// How long after its arrival a source can be picked again, given how long it takes to pour and fly back.
float sourceBusySeconds(float untilUpright);

}  // namespace game
