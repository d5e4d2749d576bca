/*
 * Declares the function that makes the sound object.
 */
#pragma once

#include "scenes/main_scene.hpp"

namespace scenes {

void buildSound(MainScene& scene);

}  // namespace scenes
