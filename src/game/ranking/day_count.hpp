#pragma once

#include <optional>

#include "platform/clock.hpp"

namespace game {

/// Calendar days, whatever the times of day; negative when `to` is the earlier. Nothing when either is no real date.
std::optional<int> daysBetween(const platform::DateTime& from, const platform::DateTime& to);

}  // namespace game
