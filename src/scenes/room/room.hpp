#pragma once

#include "scenes/main_scene.hpp"

namespace scenes {

/// The bar room with its camera, people, decorations and screens. It needs the board and the HUD.
void buildRoom(MainScene& scene);

/// Begins to rasterise the pictures that the room shows from its first frame, ahead of `buildRoom`: together they take
/// longer than a frame behind the splash may, so workers make them beside the steps that come before the room.
void prepareRoomPictures();

}  // namespace scenes
