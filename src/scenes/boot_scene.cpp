#include "scenes/boot_scene.hpp"

#include "engine/engine.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

// Components first run in the order in which they are added here.
void buildServices() {
  engine::Object& services = engine::Object::create("Services");
  services.keepAcrossScenes();

  engine::loadSceneInBackground(kMainScene);
}

}  // namespace

engine::Scene bootScene() { return {buildServices}; }

}  // namespace scenes
