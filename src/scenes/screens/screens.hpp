#pragma once

#include "scenes/main_scene.hpp"

// The screens around a level. The HUD comes first: it makes the `UIManager` that the others are wired into.
namespace scenes {

void buildHud(MainScene& scene);
/// The win screen and all that it leads to, and the gift.
void buildRewardScreens(MainScene& scene);
void buildShop(MainScene& scene);
/// The menu and the small dialogs.
void buildMenus(MainScene& scene);

}  // namespace scenes
