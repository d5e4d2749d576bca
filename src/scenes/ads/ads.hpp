#pragma once

#include "engine/scene/object.hpp"

namespace scenes {

/// The ad facade with its networks and the plug-in's receiver, under an object that outlives the scenes.
void addAds(engine::Object& services);

}  // namespace scenes
