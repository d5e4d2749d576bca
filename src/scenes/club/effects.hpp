#pragma once

#include "engine/render/particle_system.hpp"

// The club's particles. Each is a new child; those that give their system wait for `play`.
namespace scenes::club {

engine::ParticleSystem& addCoinToss(engine::Object& parent, engine::Vec3 position);
engine::ParticleSystem& addConfettiBurst(engine::Object& parent, engine::Vec3 position);
/// The dust of builders at work, until it is stopped or they are done.
engine::ParticleSystem& addBuildingDust(engine::Object& parent);
void addConfettiRain(engine::Object& parent, engine::Vec3 position);
void addGlitter(engine::Object& parent, engine::Vec3 position, engine::Vec3 area);

/// A spray of coins that removes itself.
engine::Template coinFountain();

}  // namespace scenes::club
