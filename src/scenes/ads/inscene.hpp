#pragma once

#include "engine/scene/object.hpp"

namespace scenes {

struct MainScene;

/// The managers of billboards and of audio ads, with their networks.
void addInSceneAds(engine::Object& services);

/// Billboards in the room's poster frames, and the spots where the icons of audio ads appear.
void buildAdSpots(MainScene& scene);

}  // namespace scenes
