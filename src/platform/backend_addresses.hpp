#pragma once

#include <string>
#include <string_view>

#include "platform/settings.hpp"

namespace platform {

/// One of the game's own servers: the setting that holds its address, and the address that stands for it while that is
/// unset. The latter is answered in process, and its reserved domain could not be resolved anywhere else.
struct Backend {
  std::string_view setting;
  std::string_view inProcessAddress;

  bool isRemote(const Settings& settings) const { return !settings.text(setting).empty(); }
  /// With no slash at its end.
  std::string address(const Settings& settings) const {
    if (!isRemote(settings)) return std::string(inProcessAddress);
    const std::string given = settings.text(setting);
    return given.substr(0, given.find_last_not_of('/') + 1);
  }
};

inline constexpr Backend kLeaderboardBackend{"leaderboard_url", "http://leaderboard.pourhouse.invalid"};
inline constexpr Backend kEventLogBackend{"event_log_url", "http://events.pourhouse.invalid/api"};

}  // namespace platform
