#pragma once

#include "engine/scene/object.hpp"

namespace game {
class LevelManager;
}

namespace scenes {

inline constexpr int kBackdropCameraOrder = 10;

/// The backgrounds of the board's three views. Each view has a camera of its own, which covers the screen.
void addBackdrops(engine::Object& parent, game::LevelManager& board);

}  // namespace scenes
