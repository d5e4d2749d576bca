#pragma once

#include <atomic>
#include <cmath>

#include "platform/clock.hpp"

namespace platform::standin {

/// A clock in zone UTC that moves only when it is told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::int64_t startMillis) : startMillis_(startMillis) {}

  void advance(double seconds) { ticks_ += std::llround(seconds * kTicksPerSecond); }
  /// Sets the wall clocks forward or back, as a player may.
  void jump(double seconds) { startMillis_ += std::llround(seconds * 1000); }

  std::int64_t utcMillis() const override { return startMillis_ + ticks_ * 1000 / kTicksPerSecond; }
  std::int64_t localMillis() const override { return utcMillis(); }
  double steadySeconds() const override { return static_cast<double>(ticks_) / kTicksPerSecond; }

 private:
  /// Both a frame and a millisecond are a whole number of ticks, so that nothing drifts.
  static constexpr std::int64_t kTicksPerSecond = 60'000;

  std::atomic<std::int64_t> startMillis_;
  std::atomic<std::int64_t> ticks_ = 0;
};

}  // namespace platform::standin
