#pragma once

#include "engine/scene/object.hpp"

// The rooms of the board's 3D view, each a new child with its own lamps. They are seen from -z, level with the origin,
// and are kept dim in the middle, where the tubes stand.
namespace scenes {

engine::Object& addTaproom(engine::Object& parent);
engine::Object& addCellar(engine::Object& parent);
engine::Object& addDanceHall(engine::Object& parent);

}  // namespace scenes
