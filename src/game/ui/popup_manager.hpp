#pragma once

#include "game/ui/base_popup.hpp"
#include "game/ui/view_manager.hpp"

namespace GamePlugins {

/// The root of the popups, with the dim layer that lies under the front one.
class PopupManager : public ViewManager {
 public:
  static constexpr const char* kResource = "Popup/PopupManager";

  /// Made from its resource when there is none yet.
  static PopupManager& Instance();
  static PopupManager* CheckInstance() { return mInstance.get(); }
  static void ActiveCamera();
  static void DisableCamera();

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Object> transparent;  ///< The dim layer, a child of `parent`.
  bool usingDefaultTransparent = true;

  ViewList popupStacks, cachePopup, ExistPopup;

  /// Puts the dim layer under a popup that shows, or passes it on from one that hides to the next.
  void ChangeTransparentOrder(engine::Object& topPopupTransform, bool active);
  /// Hides the top popup. True while the stack still holds one.
  bool SequenceHidePopup(engine::Action cb = {});
  bool CheckStack(std::type_index type) const { return topIsExactly(popupStacks, type); }
  void getExixtPopup();

  template <class T>
  T* CheckExistPopup() const {
    for (engine::Object* child : parent->children()) {
      if (T* popup = child->get<T>()) return popup;
    }
    return nullptr;
  }

  /// A new popup from the template for T; null when there is none.
  template <class T>
  T* CheckInstancePopupPrebab() {
    return instantiateTemplate<T>();
  }

  template <class T>
  static T* CreateNewInstance() {
    return Instance().CheckInstancePopupPrebab<T>();
  }

  void onCreate() override;

 private:
  static inline engine::Ref<PopupManager> mInstance;
};

}  // namespace GamePlugins
