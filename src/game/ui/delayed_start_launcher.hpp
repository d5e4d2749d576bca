#pragma once

#include <cstdint>
#include <memory>

#include "engine/ref.hpp"
#include "platform/timers.hpp"

namespace game {

class IDelayedStartLauncher {
 public:
  virtual ~IDelayedStartLauncher() = default;

  /// Runs `action` on the main thread in the first frame after the delay, never inside this call. A delay of 0 or less
  /// does not repeat.
  virtual void PerformAction(engine::Action action, std::int64_t milliseconds, bool repeat = false) = 0;
  /// What has been handed to the main thread already still runs.
  virtual void StopAll() = 0;
};

/// Waits on worker timers, so that its delays run on through a pause and whatever the time scale.
class DelayedStartLauncher final : public IDelayedStartLauncher {
 public:
  static DelayedStartLauncher& Instance();

  DelayedStartLauncher();
  ~DelayedStartLauncher() override { StopAll(); }

  void PerformAction(engine::Action action, std::int64_t milliseconds, bool repeat = false) override;
  void StopAll() override;

 private:
  /// Shared with the timers, one of which may be firing as the launcher goes.
  struct Pending;

  platform::Timers& workerTimers_;
  std::shared_ptr<Pending> pending_;
};

}  // namespace game
