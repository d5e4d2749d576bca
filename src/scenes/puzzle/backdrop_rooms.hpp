#pragma once

#include "engine/scene/object.hpp"

// The rooms of the board's 3D view, each a new child with its own lamps. They are seen from -z, level with the origin,
// and are kept dim in the middle, where the tubes stand.
namespace scenes {

/// How far the rooms' view turns to either side, in degrees, about the origin.
inline constexpr float kRoomSwayDegrees = 1.6f;

engine::Object& addTaproom(engine::Object& parent);
engine::Object& addCellar(engine::Object& parent);
engine::Object& addDanceHall(engine::Object& parent);

}  // namespace scenes
