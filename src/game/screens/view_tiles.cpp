#include "game/screens/view_tiles.hpp"

#include "game/puzzle/level_manager.hpp"

namespace game {

void ViewTiles::onEnable() {
  for (int view = kView2D; view <= kView3D; ++view) {
    const auto& shown = pictures[view];
    if (shown.empty()) continue;
    const std::size_t chosen = pictureAtLevel(static_cast<BackgroundView>(view), shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index) shown[index]->setActive(index == chosen);
  }
}

}  // namespace game
