/*
 * Collects log lines through the platform's sink into a list that a mutex guards, since lines may
 * arrive from other threads while a test reads or clears it.
 */
#include "support/log_capture.hpp"

#include <algorithm>

namespace test {

LogCapture::LogCapture() {
  platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(level, line);
  });
}

// The sink holds `this`, so it must be removed before the members go.
LogCapture::~LogCapture() { platform::setLogSink(nullptr); }

std::vector<std::string> LogCapture::lines(platform::LogLevel atLeast) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> found;
  for (const auto& [level, line] : lines_) {
    if (level >= atLeast) found.push_back(line);
  }
  return found;
}

int LogCapture::count(std::string_view text) const {
  // `lines()` returns a copy, so the search runs without the lock.
  return static_cast<int>(std::ranges::count_if(lines(), [text](auto& line) { return line.find(text) != line.npos; }));
}

void LogCapture::clear() {
  const std::lock_guard lock(mutex_);
  std::erase_if(lines_, [](const auto& line) { return line.first != platform::LogLevel::Exception; });
}

}  // namespace test
