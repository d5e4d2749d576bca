/*
 * Converts between a count of milliseconds and calendar fields with `std::chrono`, in whatever
 * zone the count is already in.
 */
#include "platform/clock.hpp"

#include <chrono>

namespace platform {

namespace chrono = std::chrono;

DateTime DateTime::fromMillis(std::int64_t millis) {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(millis)};
  // Rounds down, not towards zero, so moments before 1970 keep a time of day from 0:00: -1 gives
  // 31 December 1969, 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {
      .year = static_cast<int>(date.year()),
      .month = static_cast<int>(static_cast<unsigned>(date.month())),
      .day = static_cast<int>(static_cast<unsigned>(date.day())),
      .hour = static_cast<int>(time.hours().count()),
      .minute = static_cast<int>(time.minutes().count()),
      .second = static_cast<int>(time.seconds().count()),
      .dayOfYear = static_cast<int>((midnight - chrono::sys_days(date.year() / 1 / 1)).count()) + 1,
      .dayOfWeek = static_cast<int>(chrono::weekday(midnight).c_encoding()),
  };
}

// Ignores `dayOfYear` and `dayOfWeek`. Milliseconds do not survive a round trip: 1999 comes back
// as 1000.
std::int64_t DateTime::toMillis() const {
  const chrono::sys_days midnight(chrono::year(year) / month / day);
  const auto moment = midnight + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  return chrono::milliseconds(moment.time_since_epoch()).count();
}

}  // namespace platform
