#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// Timers that fire on a worker thread, in the order in which they fall due. Safe from any thread.
class Timers {
 public:
  using Id = std::uint64_t;

  virtual ~Timers() = default;

  virtual Id start(double intervalMillis, bool repeat, std::function<void()> elapsed) = 0;
  virtual void stop(Id timer) = 0;
};

}  // namespace platform
