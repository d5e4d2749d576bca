#pragma once

#include "engine/scene/world.hpp"
#include "platform/desktop/worker_timers.hpp"
#include "platform/standin/hub.hpp"

namespace app {

/// What differs between the player's program and a test. All of it must outlive the runtime.
struct Machine {
  platform::Clock& clock;
  platform::Preferences& prefs;
  platform::desktop::WorkerTimers& timers;
  platform::Http& network;
  platform::Device& device;
  const platform::Settings& settings;
  platform::standin::CallLog& calls;
};

/// An empty world on a machine, with the stand-ins between them.
class Runtime {
 public:
  Runtime(const Machine& machine, const engine::WorldOptions& options);
  /// Ends the machine's timers first, so that no other thread meets a world that is being torn down.
  ~Runtime();

  /// Does nothing while the application is paused.
  void frame(float realSeconds);
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }

  engine::World& world() { return world_; }
  platform::standin::Hub& hub() { return hub_; }

 private:
  platform::desktop::WorkerTimers& timers_;
  platform::standin::Hub hub_;
  platform::Host host_;
  engine::World world_;
  bool paused_ = false;
};

}  // namespace app
