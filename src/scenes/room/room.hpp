#pragma once

#include "scenes/main_scene.hpp"

namespace scenes {

/// The bar room with its camera, people, decorations and screens. It needs the board and the HUD.
void buildRoom(MainScene& scene);

/// Rasterises one share of the pictures that the room shows from its first frame, ahead of `buildRoom`: together they
/// take longer than a frame behind the splash may, so each share is a step of its own.
constexpr int kRoomPictureShares = 3;
void prepareRoomPictures(int share);

}  // namespace scenes
