#pragma once

#include "engine/scene/object.hpp"

namespace game {
class DancerController;
}

namespace scenes::club {

/// Where the tip buttons hang.
inline const engine::Vec3 kStageFront{0, 0, 3.75f};

/// The stage, the disc jockey and the dance floor. It gives `dancers` their places, light, effects and music.
void buildStage(engine::Object& parent, game::DancerController& dancers);

}  // namespace scenes::club
