#include "game/screens/view_tiles.hpp"

#include "game/puzzle/level_manager.hpp"

namespace game {
namespace {

/// A wish that lapses soon after the picker closes, so that what was made ahead is let go.
constexpr double kAheadSeconds = 0.5;

}  // namespace

void ViewTiles::onEnable() {
  for (int view = kView2D; view <= kView3D; ++view) {
    const auto& shown = pictures[view];
    if (shown.empty()) continue;
    const std::size_t chosen = pictureAtLevel(static_cast<BackgroundView>(view), shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index) shown[index]->setActive(index == chosen);
  }
  onFrame();
}

void ViewTiles::onFrame() {
  if (LevelManager::Instance) LevelManager::Instance->prepareViewsNotShown(kAheadSeconds);
}

}  // namespace game
