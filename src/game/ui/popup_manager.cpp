/*
 * Holds the popups' stack, their camera and the dim layer, which popups move as they show and
 * hide. The instance is loaded on first use, unless one in the scene has been created before.
 */
#include "game/ui/popup_manager.hpp"

namespace GamePlugins {

PopupManager& PopupManager::Instance() {
  if (!mInstance) mInstance = LoadResource<PopupManager>(kResource);
  return *mInstance;
}

void PopupManager::onCreate() {
  // Set first, so that a call to `Instance` during the rest of the creation does not load a second
  // manager.
  mInstance = this;
  ViewManager::onCreate();
  camera->object().hide();
  if (const engine::Camera* main = engine::Camera::main()) camera->orthographicSize = main->orthographicSize;
  getExixtPopup();
}

void PopupManager::getExixtPopup() {
  ExistPopup.clear();
  for (engine::Object* child : parent->children()) {
    if (auto* popup = child->get<BasePopup>()) ExistPopup.push(*popup);
  }
}

void PopupManager::ActiveCamera() {
  PopupManager& manager = Instance();
  manager.camera->object().show();
  manager.canvas->camera = manager.camera;
}

void PopupManager::DisableCamera() {
  PopupManager& manager = Instance();
  manager.camera->object().hide();
  manager.canvas->camera = nullptr;
}

void PopupManager::ChangeTransparentOrder(engine::Object& topPopupTransform, bool active) {
  const engine::Object* front = active ? &topPopupTransform : nullptr;
  if (!active) {
    for (const StackedView* view : popupStacks.all()) {
      const bool stays = &view->object() != &topPopupTransform && static_cast<const BasePopup*>(view)->isShowed;
      // No break: the last popup that stays shown wins, and the layer goes under that one.
      if (stays) front = &view->object();
    }
  }
  if (!front) return transparent->hide();

  const int place = front->siblingIndex();
  // Taking the layer out from below moves the popup down by one. With the layer at 1 and the popup
  // at 4, it goes to 3 and the popup ends at 4 again.
  transparent->setSiblingIndex(transparent->siblingIndex() < place ? place - 1 : place);
  if (active) transparent->setActive(usingDefaultTransparent);
}

bool PopupManager::SequenceHidePopup(engine::Action cb) {
  if (auto* top = static_cast<BasePopup*>(popupStacks.top())) {
    top->Hide(std::move(cb));
  } else {
    transparent->hide();
  }
  // A popup whose hide clip is still playing counts here, since it leaves the stack in its
  // Destroy.
  return !popupStacks.empty();
}

}  // namespace GamePlugins
