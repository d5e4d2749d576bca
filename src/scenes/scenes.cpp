/*
 * Registers the boot and main scenes with the engine, then loads the boot scene.
 */
#include "scenes/scenes.hpp"

#include "scenes/boot_scene.hpp"
#include "scenes/main_scene.hpp"

namespace scenes {

void startGame() {
  engine::registerScene(kBootScene, bootScene);
  engine::registerScene(kMainScene, mainScene);
  engine::loadScene(kBootScene);
}

}  // namespace scenes
