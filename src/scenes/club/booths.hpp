#pragma once

#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"

// A table at each of its levels, from the roped-off corner of level 0 to the golden booth of level 3.
namespace scenes::club {

inline constexpr float kBoothRadius = 1.5f;

/// The furniture alone. It is open toward -z.
engine::MeshPtr boothMesh(int level);
/// With seats for its guests, unless it is locked.
engine::Template boothTemplate(int level, engine::MeshPtr furniture);

}  // namespace scenes::club
