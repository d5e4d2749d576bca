#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log.hpp"

namespace test {

/// Takes every log line, of any level and thread, for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> lines(platform::LogLevel atLeast = platform::LogLevel::Info) const;
  /// The lines that hold this text.
  int count(std::string_view text) const;
  bool contains(std::string_view text) const { return count(text) > 0; }
  /// Exceptions stay, for the report of a failed test.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<platform::LogLevel, std::string>> lines_;
};

}  // namespace test
