/*
 * Keeps the first helper as the shared instance across scenes, and destroys the object of any
 * later one.
 */
#include "sdk/analytics/fb_helper.hpp"

#include "engine/engine.hpp"

namespace zuvizi::sdk {

void FBHelper::onCreate() {
  if (!Instance) {
    engine::log("didaz FB helper Awake 1");
    Instance = this;
    object().keepAcrossScenes();
  } else {
    engine::log("didaz FB helper Awake 2");
    engine::log("didaz FB helper Awake 3");
    object().destroy();
  }
}

}  // namespace zuvizi::sdk
