#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes one line to standard error. Safe from any thread.
void log(LogLevel level, std::string_view line);

/// Lines below this level are not written. Each new world starts at `Info`.
void setLogThreshold(LogLevel level);

/// Takes every line in place of standard error, whatever the threshold; an empty sink restores it.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace platform
