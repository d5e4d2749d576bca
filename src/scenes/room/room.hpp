#pragma once

#include "scenes/main_scene.hpp"

namespace scenes {

/// The bar room with its camera, people, decorations and screens. It needs the board and the HUD.
void buildRoom(MainScene& scene);

}  // namespace scenes
