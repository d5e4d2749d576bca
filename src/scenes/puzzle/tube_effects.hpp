#pragma once

#include "engine/render/particle_system.hpp"

// The particles of a tube, each a new child, in the tube's units.
namespace scenes {

/// Drops and foam where the stream lands, for as long as it is shown.
engine::Object& addSplash(engine::Object& parent);
/// Bubbles through the liquid, and stars from the mouth.
engine::ParticleSystem& addCompletionEffect(engine::Object& parent);
/// The puff in which a tube gives way to its dancer.
engine::ParticleSystem& addShatterEffect(engine::Object& parent);

}  // namespace scenes
