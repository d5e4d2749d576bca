/*
 * Builds a runtime with its clock, device, timers and network, and steps these by one frame ahead
 * of each `runFrame`.
 */
#include "support/sandbox.hpp"

#include <algorithm>
#include <cmath>

namespace test {

int framesIn(double seconds) {
  // Rounds to the nearest frame, but a positive span gets at least one: 0.001 s gives 1, not 0.
  return seconds > 0 ? std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond))) : 0;
}

Sandbox::Sandbox(const std::filesystem::path& dataFolder, platform::Preferences& prefs,
                 const platform::Settings& settings, const SandboxOptions& options)
    : clock(options.startMillis, options.zone),
      device(dataFolder, calls),
      runtime({clock, prefs, timers, network, device, settings, calls},
              {.seed = options.seed, .display = options.display, .audio = false}),
      httpPatience_(options.httpPatience) {
  calls.switchOn();
}

void Sandbox::prepareFrame() {
  network.settle(httpPatience_);
  clock.advance(1.0 / kFramesPerSecond);
  timers.settle();
}

}  // namespace test
