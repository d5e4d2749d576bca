#pragma once

namespace game {
class LevelManager;
}

namespace scenes {

/// Gives the board its colours and the templates of all its tubes.
void addTubeTemplates(game::LevelManager& board);

}  // namespace scenes
