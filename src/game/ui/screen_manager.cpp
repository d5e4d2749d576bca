/*
 * Registers the one screen manager and, on its creation, lists the screens already under the root
 * so that at most one stays on.
 */
#include "game/ui/screen_manager.hpp"

namespace GamePlugins {

ScreenManager& ScreenManager::Instance() {
  if (!mInstance) mInstance = LoadResource<ScreenManager>(kResource);
  return *mInstance;
}

void ScreenManager::onCreate() {
  mInstance = this;
  ViewManager::onCreate();
  getExixtScreen();
}

void ScreenManager::getExixtScreen() {
  ExistScreen.clear();
  bool oneIsOn = false;
  for (engine::Object* child : parent->children()) {
    auto* screen = child->get<BaseScreen>();
    if (!screen) continue;
    ExistScreen.push(*screen);
    // For children on, on, off, the first stays on and the second is hidden. A child without a
    // `BaseScreen` is neither listed nor hidden.
    if (oneIsOn) child->hide();
    oneIsOn = oneIsOn || child->activeSelf();
  }
}

void ScreenManager::showPopup() {
  if (currentScreen) currentScreen->onDisableControl();
}

void ScreenManager::hidePopup() {
  if (currentScreen) currentScreen->onEnableControl();
}

}  // namespace GamePlugins
