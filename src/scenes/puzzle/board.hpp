#pragma once

namespace scenes {

struct MainScene;

/// The game's controller and the board, with its cameras, shelves and backgrounds.
void buildBoard(MainScene& scene);

}  // namespace scenes
