/*
 * Answers from the system's clocks: wall time can jump when the clock is set, while
 * `steadySeconds` only moves forward.
 */
#include "platform/desktop/system_clock.hpp"

#include <ctime>

namespace platform::desktop {

namespace chrono = std::chrono;

std::int64_t SystemClock::utcMillis() const {
  return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::zoneOffsetMillis(std::int64_t moment) const {
  const std::time_t seconds = moment / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  // Seconds east of UTC at that moment, daylight saving included: one hour east gives 3600 * 1000
  // = 3,600,000.
  return std::int64_t{local.tm_gmtoff} * 1000;
}

double SystemClock::steadySeconds() const {
  return chrono::duration<double>(chrono::steady_clock::now() - start_).count();
}

}  // namespace platform::desktop
