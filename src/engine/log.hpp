/*
 * Formats a message and passes it to the platform log at one of three levels; format strings are
 * checked against their argument types at compile time, so they must be constants.
 */
#pragma once

#include <fmt/format.h>

#include "platform/log.hpp"

namespace engine {

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  platform::log(platform::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  platform::log(platform::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  platform::log(platform::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
