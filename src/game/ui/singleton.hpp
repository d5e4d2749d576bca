#pragma once

#include <cxxabi.h>

#include <mutex>

#include "engine/scene/object.hpp"

namespace Core::Model {

/// Any component of which there is one: `class Jukebox : public Singleton<Jukebox>`.
template <class T>
class Singleton : public engine::Component {
 public:
  /// Set once an instance has been destroyed.
  static inline bool applicationIsQuitting = false;

  /// The first in the scene, or else a new one that outlives the scene.
  static T& Instance() {
    const std::lock_guard lock(_lock);
    if (!_instance) _instance = engine::findFirst<T>();
    if (!_instance) {
      engine::Object& holder = engine::Object::create("(singleton) " + typeName());
      holder.keepAcrossScenes();
      _instance = holder.add<T>();
    }
    return *_instance;
  }

  void onDestroy() override { applicationIsQuitting = true; }

 private:
  static std::string typeName() {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : typeid(T).name();
  }

  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;  ///< The hooks of a new instance may ask for it.
};

}  // namespace Core::Model
