#include "platform/preferences.hpp"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "platform/log.hpp"

namespace platform {
namespace {

/// Gives the default, and says so for a key that holds something else: once, since some are read in every frame.
template <class T>
T defaultFor(std::string_view key, const Preferences::Value* stored, T fallback) {
  static std::set<std::string, std::less<>> reported;
  if (stored && reported.emplace(key).second) {
    log(LogLevel::Warning, "the stored value of \"" + std::string(key) + "\" is unusable, and reads as its default");
  }
  return fallback;
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) const {
  const Value* stored = find(key);
  const auto* value = std::get_if<std::int64_t>(stored);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultFor(key, stored, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const Value* stored = find(key);
  const auto* value = std::get_if<double>(stored);
  const bool usable = value && std::abs(*value) <= std::numeric_limits<float>::max();
  return usable ? static_cast<float>(*value) : defaultFor(key, stored, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  const Value* stored = find(key);
  const auto* value = std::get_if<std::string>(stored);
  return value ? *value : std::string(defaultFor(key, stored, fallback));
}

}  // namespace platform
