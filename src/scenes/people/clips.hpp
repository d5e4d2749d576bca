#pragma once

#include "engine/tween/animator.hpp"

namespace scenes {

/// The speed, in metres a second, at which the feet of "Walk" do not slide.
inline constexpr float kWalkClipSpeed = 1.3f;
/// Of the club's music, which the dances keep to.
inline constexpr float kBeatSeconds = 8.125f / 16;

/// Gives the animator every state and trigger of a person.
void teachMoves(engine::Animator& animator);

}  // namespace scenes
