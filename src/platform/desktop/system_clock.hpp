/*
 * Declares a `Clock` that reads the system's wall clock, time zone and steady clock.
 */
#pragma once

#include <chrono>

#include "platform/clock.hpp"

namespace platform::desktop {

class SystemClock final : public Clock {
 public:
  std::int64_t utcMillis() const override;
  std::int64_t zoneOffsetMillis(std::int64_t moment) const override;
  double steadySeconds() const override;

 private:
  // The zero from which `steadySeconds` counts.
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform::desktop
