#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.hpp"
#include "platform/host.hpp"
#include "platform/window_events.hpp"

namespace engine {

struct WorldOptions {
  std::uint64_t seed = 0;
  platform::Display display;
  bool audio = true;  ///< Whether to look for a sound card. Nothing that the game can see depends on it.
};

/// One running game: its objects, tasks, time and input. There is one at a time, and it can be made any number of
/// times in a process. It draws nothing; a `Renderer` does.
class World {
 public:
  World(platform::Host& host, const WorldOptions& options);
  ~World();

  /// Takes effect in the next frame.
  void send(const platform::InputEvent& event);
  void setDisplay(const platform::Display& display);
  void frame(float realSeconds);
  void setPaused(bool paused);
  /// Runs the quit hooks and commits the store. Without it, the end of the world is like a kill between two frames.
  void quit();

  int errorCount() const;
  int objectCount() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

/// These throw when there is no world.
World& world();
platform::Host& host();
inline platform::Preferences& prefs() { return host().prefs; }
template <class Interface>
Interface& sdk() {
  return host().sdks.get<Interface>();
}

/// Runs `action` at the start of the next frame, in the order of posting. Safe from any thread; dropped when there is
/// no world.
void postToMainThread(Action action);

/// Runs `action`; what it throws is logged and counted, and only `platform::FatalError` gets through.
void guarded(const std::function<void()>& action);

namespace detail {
std::size_t newWorldSlot();
void* worldSlot(std::size_t slot, std::shared_ptr<void> (*make)());
}  // namespace detail

/// The world's one T, made at first use and destroyed after the world's objects: the home of what would otherwise be
/// static. Another thread may call it only while it is sure that the world lives.
template <class T>
T& perWorld() {
  static const std::size_t slot = detail::newWorldSlot();
  return *static_cast<T*>(detail::worldSlot(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
}

}  // namespace engine
