/*
 * Sends each line either to the installed sink or to standard error, with one mutex guarding the
 * sink, the threshold and the output.
 */
#include "platform/log.hpp"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex mutex;
LogLevel threshold = LogLevel::Info;
std::function<void(LogLevel, std::string_view)> currentSink;

}  // namespace

void log(LogLevel level, std::string_view line) {
  // Indexed by the level's number, so the order must match `LogLevel`.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  const std::lock_guard lock(mutex);
  if (currentSink) {
    // Runs with the mutex held, so a sink must not call `log` or the setters.
    currentSink(level, line);
  } else if (level >= threshold) {
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
  }
}

void setLogThreshold(LogLevel level) {
  const std::lock_guard lock(mutex);
  threshold = level;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  const std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace platform
