#pragma once

#include "engine/render/mesh.hpp"
#include "scenes/people/look.hpp"

// These meshes have their origin at the neck.
namespace scenes {

/// The skull with its face and whatever is worn on it.
engine::MeshPtr headMesh(const Look& look, Detail detail);
/// White, to be coloured by its renderer.
engine::MeshPtr hairMesh(HairStyle style, Detail detail);

}  // namespace scenes
