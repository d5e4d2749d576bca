#pragma once

#include "game/ui/popup_manager.hpp"

namespace GamePlugins {

/// A popup of which there is one: `class Offer : public SingletonPopup<Offer>`.
template <class T>
class SingletonPopup : public BasePopup {
 public:
  /// The one under the popup root, or else a new one. Empty when the manager has no template for T.
  static engine::Ref<T> Instance() {
    if (!CheckInstance()) _instance = PopupManager::CreateNewInstance<T>();
    return _instance;
  }

  /// Never makes one.
  static engine::Ref<T> CheckInstance() {
    if (!_instance) _instance = PopupManager::Instance().CheckExistPopup<T>();
    return _instance;
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace GamePlugins
