#include "platform/preferences.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace platform {

int Preferences::getInt(std::string_view key, int fallback) const {
  const auto* value = std::get_if<std::int64_t>(find(key));
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<double>(find(key));
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(find(key));
  return value ? *value : std::string(fallback);
}

}  // namespace platform
