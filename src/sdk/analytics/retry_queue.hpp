#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace Myapi {

/// An event that has not reached the server.
struct ObjectLog {
  std::int64_t logId = 0;  ///< When it was first stored, in local milliseconds.
  int tryCount = 0;
  std::string url;
  std::string jsonData;

  /// Its line of the retry file, without the line's end.
  std::string toString() const;
  static std::optional<ObjectLog> fromData(std::string_view line);
};

/// An event with its query kept apart from its address. The retry file does not use this form.
struct LogOb {
  std::int64_t idlog = 0;
  std::string eventLog, param, data;
  int countTry = 0;

  /// The fields, joined by ",".
  std::string toString() const;
};

/// The events to send again, oldest first, in memory and in a file that is only ever replaced whole.
class RetryQueue {
 public:
  /// Leaves out the lines that cannot be read, and records that have failed often and for long.
  RetryQueue(std::filesystem::path file, std::int64_t now);

  bool empty() const { return records_.empty(); }
  /// A record that cannot be written is not queued.
  void saveLog(ObjectLog record);
  /// Counts a further try of the oldest record, and gives it.
  const ObjectLog& beginRetry();
  void removeOldest();

 private:
  bool saveListLog() const;

  std::filesystem::path file_;
  std::deque<ObjectLog> records_;
};

}  // namespace Myapi
