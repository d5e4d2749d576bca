#pragma once

#include "engine/scene/object.hpp"

// The building and the town about it, in metres from the middle of the dance floor.
namespace scenes::club {

inline constexpr float kHalfWidth = 9, kFrontWall = -11.5f, kBackWall = 8.5f, kWallHeight = 4.6f;

/// The floor and walls, the bar on the left and the games on the right.
void buildHall(engine::Object& parent);
/// All that the camera can see beyond the walls.
void buildStreet(engine::Object& parent);

}  // namespace scenes::club
