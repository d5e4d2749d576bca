#pragma once

#include <functional>
#include <vector>

#include "engine/ref.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/task.hpp"

namespace engine {

class Object;

/// A behaviour or a look of an object. Made by `Object::add`; a constructor cannot reach the object yet.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool running() const { return running_; }

  /// Runs the routine up to its first wait. It ends when the object is switched off, and does not start while it is.
  TaskHandle start(Routine routine);
  void stopRoutines();

  /// Calls `action` after a span of game time, also when the object has been switched off, but not once it is gone.
  TaskHandle after(float seconds, std::function<void()> action);
  void cancelDelayedCalls();

  /// As it is added, before any field is wired. For the engine's own components.
  virtual void onAttach() {}
  /// Once, the first time that its object is active. What is built or switched on together is all created before any
  /// of it is enabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// The first run: once, after it is first enabled and before its first frame.
  virtual void onStart() {}
  virtual void onFrame() {}
  /// After every `onFrame`, routine and tween of the frame.
  virtual void onLateFrame() {}
  virtual void onDisable() {}
  /// Only if it was created.
  virtual void onDestroy() {}
  virtual void onPause(bool /*paused*/) {}
  /// At an orderly exit, before the world is torn down.
  virtual void onQuit() {}

 private:
  friend class Object;
  friend class Stage;

  void create();
  void refresh();

  Object* object_ = nullptr;
  std::vector<TaskHandle> routines_, delayedCalls_;
  bool enabled_ = true, created_ = false, running_ = false, started_ = false, listed_ = false;
  bool hasFrame_ = false, hasLateFrame_ = false;
};

}  // namespace engine
