#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/puzzle/level_manager.hpp"

namespace scenes {

inline constexpr int kBackdropCameraOrder = 10;

/// The backgrounds of the board's three views. Each view has a camera of its own, which covers the screen.
void addBackdrops(engine::Object& parent, game::LevelManager& board);

/// Small pictures of one view's backgrounds, in the board's order, for the tile that offers the view: each a new child
/// of `window`, a widget that clips, named as the board names the picture. Each shows the top of its picture, where
/// its signs and lamps are, with the board's tubes in front.
std::vector<engine::Ref<engine::Object>> addMiniatures(engine::Object& window, game::BackgroundView view);

}  // namespace scenes
