#pragma once

#include <atomic>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/clock.hpp"

namespace platform::standin {

/// A clock that moves only when it is told to, in zone UTC unless it is given another.
class VirtualClock final : public Clock {
 public:
  /// The offset from UTC at a moment, as `Clock::zoneOffsetMillis`. It must be safe from any thread.
  using Zone = std::function<std::int64_t(std::int64_t moment)>;

  explicit VirtualClock(std::int64_t startMillis, Zone zone = {}) : startMillis_(startMillis), zone_(std::move(zone)) {}

  void advance(double seconds) { ticks_ += std::llround(seconds * kTicksPerSecond); }
  /// Sets the wall clocks forward or back, as a player may.
  void jump(double seconds) { startMillis_ += std::llround(seconds * 1000); }

  std::int64_t utcMillis() const override { return startMillis_ + ticks_ * 1000 / kTicksPerSecond; }
  std::int64_t zoneOffsetMillis(std::int64_t moment) const override { return zone_ ? zone_(moment) : 0; }
  double steadySeconds() const override { return static_cast<double>(ticks_) / kTicksPerSecond; }

 private:
  /// Both a frame and a millisecond are a whole number of ticks, so that nothing drifts.
  static constexpr std::int64_t kTicksPerSecond = 60'000;

  std::atomic<std::int64_t> startMillis_;
  std::atomic<std::int64_t> ticks_ = 0;
  const Zone zone_;
};

}  // namespace platform::standin
