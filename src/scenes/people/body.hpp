#pragma once

#include "engine/render/mesh.hpp"
#include "scenes/people/look.hpp"

namespace scenes {

inline constexpr float kThighLength = 0.27f, kShinLength = 0.33f;
inline constexpr float kUpperArmLength = 0.2f, kForearmLength = 0.22f;
inline constexpr float kTorsoLength = 0.43f;

/// Each has its origin at its joint. Limbs hang down, and fit either side.
struct BodyMeshes {
  engine::MeshPtr hips, torso;
  engine::MeshPtr trim;  ///< What is worn over the torso and keeps its colour when the cloth is changed.
  engine::MeshPtr upperArm, forearm, thigh, shin;
};

BodyMeshes bodyMeshes(const Look& look, Detail detail);

}  // namespace scenes
