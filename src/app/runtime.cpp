/*
 * Joins a machine, the hub and the world, and passes frames and pauses on to them.
 */
#include "app/runtime.hpp"

#include "platform/desktop/data_folder.hpp"

namespace app {

// Members are built in the order the class declares them: host_ refers to parts of hub_, and
// world_ is given host_.
Runtime::Runtime(const Machine& machine, const engine::WorldOptions& options)
    : timers_(machine.timers),
      hub_(machine.clock, machine.timers, machine.device, machine.network, machine.settings, machine.calls),
      host_{.clock = machine.clock,
            .prefs = machine.prefs,
            .timers = machine.timers,
            .http = hub_.http,
            .device = machine.device,
            .java = hub_.java,
            .settings = machine.settings,
            .sdks = hub_.sdks,
            .assetFolder = platform::desktop::assetFolder()},
      world_(host_, options) {
  platform::standin::install(hub_);
}

Runtime::~Runtime() { timers_.shutDown(); }

void Runtime::frame(float realSeconds) {
  if (paused_) return;
  // Work the hub has gathered is posted before the world's frame; during a pause it stays in the
  // hub.
  for (auto& work : hub_.takeMainThreadWork()) engine::postToMainThread(engine::unowned(std::move(work)));
  world_.frame(realSeconds);
}

void Runtime::setPaused(bool paused) {
  // The exchange yields the former state, so repeating a state notifies nobody.
  if (std::exchange(paused_, paused) == paused) return;
  world_.setPaused(paused);
  for (const auto& listener : hub_.pauseListeners) listener(paused);
}

}  // namespace app
