/*
 * Declares the function that returns the scene which builds the services.
 */
#pragma once

#include "engine/scene/scenes.hpp"

namespace scenes {

engine::Scene bootScene();

}  // namespace scenes
