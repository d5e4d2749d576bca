#pragma once

#include "game/ui/base_screen.hpp"
#include "game/ui/view_manager.hpp"

namespace GamePlugins {

/// The root of the screens, of which one is current.
class ScreenManager : public ViewManager {
 public:
  static constexpr const char* kResource = "Prefabs/ScreenManager";

  /// Made from its resource when there is none yet.
  static ScreenManager& Instance();
  static ScreenManager* CheckInstance() { return mInstance.get(); }

  engine::Ref<BaseScreen> currentScreen;
  ViewList screenStacks, cacheScreen, ExistScreen;

  /// The first popup has opened over the current screen, or the last has closed.
  void showPopup();
  void hidePopup();
  bool CheckStack(std::type_index type) const { return topIsExactly(screenStacks, type); }
  /// Lists the screens under the root, and leaves at most one of them on.
  void getExixtScreen();

  /// Takes a T out of the screens that the root started with, or else out of the cache.
  template <class T>
  T* CheckExistScreen() {
    for (ViewList* list : {&ExistScreen, &cacheScreen}) {
      for (StackedView* view : list->all()) {
        if (!IsOfType<T>(view)) continue;
        list->remove(*view);
        return static_cast<T*>(view);
      }
    }
    return nullptr;
  }

  /// A new screen from the template for T; null when there is none.
  template <class T>
  T* CheckInstanceScreenPrebab() {
    return instantiateTemplate<T>();
  }

  template <class T>
  static T* CreateNewInstance() {
    return Instance().CheckInstanceScreenPrebab<T>();
  }

  void onCreate() override;

 private:
  static inline engine::Ref<ScreenManager> mInstance;
};

}  // namespace GamePlugins
