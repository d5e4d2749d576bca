#pragma once

#include <chrono>
#include <filesystem>

#include "app/runtime.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/standin/virtual_clock.hpp"
#include "platform/standin/virtual_device.hpp"

namespace test {

inline constexpr int kFramesPerSecond = 60;

/// The frames that make up this span.
int framesIn(double seconds);

struct SandboxOptions {
  std::uint64_t seed = 1;
  platform::Display display;
  std::int64_t startMillis = platform::DateTime{2027, 3, 1, 10}.toMillis();
  platform::standin::VirtualClock::Zone zone;  ///< UTC when empty.
  /// The real time for which frames wait for a request's reply. Lower it to test a server that hangs.
  std::chrono::milliseconds httpPatience = std::chrono::seconds(5);
};

/// A runtime on a virtual clock and device, in which a run repeats exactly. Its world starts empty.
class Sandbox {
 public:
  Sandbox(const std::filesystem::path& dataFolder, platform::Preferences& prefs, const platform::Settings& settings,
          const SandboxOptions& options);

  /// Moves the clocks on by a frame, and lets due timers, stand-ins and HTTP replies settle.
  void prepareFrame();
  void runFrame() { runtime.frame(1.f / kFramesPerSecond); }

  platform::standin::VirtualClock clock;
  platform::standin::CallLog calls{clock};
  platform::standin::VirtualDevice device;
  platform::desktop::WorkerTimers timers{clock, platform::desktop::WorkerTimers::Pace::Stepped};
  platform::desktop::CurlHttp network{clock};
  app::Runtime runtime;

 private:
  std::chrono::milliseconds httpPatience_;
};

}  // namespace test
