#pragma once

#include "game/ui/screen_manager.hpp"

namespace GamePlugins {

/// A screen of which there is one: `class Lobby : public SingletonScreen<Lobby>`.
template <class T>
class SingletonScreen : public BaseScreen {
 public:
  /// The one that the manager holds, or else a new one. Empty when the manager has no template for T.
  static engine::Ref<T> Instance() {
    if (!CheckInstance()) _instance = ScreenManager::CreateNewInstance<T>();
    return _instance;
  }

  /// Never makes one.
  static engine::Ref<T> CheckInstance() {
    if (!_instance) _instance = ScreenManager::Instance().CheckExistScreen<T>();
    return _instance;
  }

 private:
  static inline engine::Ref<T> _instance;
};

/// An empty screen, to hold a place on the stack.
class TmpScreen : public SingletonScreen<TmpScreen> {};

}  // namespace GamePlugins
