#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int dayOfYear = 1;  ///< From 1.
  int dayOfWeek = 4;  ///< Sunday is 0.

  /// The calendar reading of milliseconds since 1970, with no change of zone.
  static DateTime fromMillis(std::int64_t millis);
  std::int64_t toMillis() const;
};

/// Safe from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Milliseconds since 1970. The player can set this clock, forward or back.
  virtual std::int64_t utcMillis() const = 0;
  /// The device zone's offset from UTC at `moment` (milliseconds since 1970), which daylight saving moves.
  virtual std::int64_t zoneOffsetMillis(std::int64_t moment) const = 0;
  /// `utcMillis` shifted into the device's zone.
  std::int64_t localMillis() const {
    const std::int64_t utc = utcMillis();
    return utc + zoneOffsetMillis(utc);
  }
  /// Seconds since the start. Never jumps.
  virtual double steadySeconds() const = 0;

  DateTime localNow() const { return DateTime::fromMillis(localMillis()); }
  DateTime utcNow() const { return DateTime::fromMillis(utcMillis()); }
};

}  // namespace platform
