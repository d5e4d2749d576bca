/*
 * Holds unsent events in a deque and mirrors them to a text file, one record per line. The
 * constructor loads the file; `saveLog`, `beginRetry` and `removeOldest` each change the deque and
 * then rewrite the file through `saveListLog`. To resend, a caller checks `empty`, takes the front
 * record from `beginRetry`, and drops that same record with `removeOldest`, since new ones join
 * only at the back.
 */
#include "sdk/analytics/retry_queue.hpp"

#include <algorithm>
#include <limits>

#include "engine/log.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace Myapi {
namespace {

constexpr std::string_view kSeparator = ";s;";
constexpr int kTriesKeptForEver = 3;
constexpr std::int64_t kKeptMillis = 72 * 3'600'000;

/// The text with nothing left in it that would end its field or its line.
std::string asField(std::string_view text, std::string_view semicolon) {
  std::string field;
  for (; !text.empty(); text.remove_prefix(1)) {
    // Only the first semicolon is replaced and the scan moves on by one character, so overlapping
    // separators are met too: with "%3B", the text "a;s;s;b" becomes "a%3Bs%3Bs;b".
    if (text.starts_with(kSeparator)) {
      field += semicolon;
    } else {
      field += text.front() == '\n' || text.front() == '\r' ? ' ' : text.front();
    }
  }
  return field;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t end; (end = line.find(kSeparator)) != line.npos; line.remove_prefix(end + kSeparator.size())) {
    fields.push_back(line.substr(0, end));
  }
  // What follows the last separator is a field even when empty, so "5;s;1;s;u;s;" still gives
  // four. The views point into `line` and must not outlive it.
  fields.push_back(line);
  return fields;
}

}  // namespace

std::string ObjectLog::toString() const {
  return fmt::format("{};s;{};s;{};s;{}", logId, tryCount, asField(url, "%3B"), asField(jsonData, "\\u003b"));
}

std::optional<ObjectLog> ObjectLog::fromData(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const auto fields = fieldsOf(line);
  // An empty line has one field and is dropped here without a log.
  if (fields.size() != 4) return std::nullopt;
  const auto id = platform::parseNumber<std::int64_t>(fields[0]);
  const auto tries = platform::parseNumber<int>(fields[1]);
  if (id && tries) return ObjectLog{*id, *tries, std::string(fields[2]), std::string(fields[3])};
  engine::log("didaz: ex=a line of the retry file has a malformed number");
  return std::nullopt;
}

std::string LogOb::toString() const { return fmt::format("{},{},{},{},{}", idlog, eventLog, param, data, countTry); }

RetryQueue::RetryQueue(std::filesystem::path file, std::int64_t now) : file_(std::move(file)) {
  const auto text = platform::readFile(file_);
  if (std::error_code ignored; !text && std::filesystem::exists(file_, ignored)) {
    engine::log("didaz: ex=cannot read {}", file_.string());
  }
  for (const std::string& line : platform::split(text.value_or(""), '\n')) {
    auto record = ObjectLog::fromData(line);
    // Both limits must be passed: four tries within the last 72 hours keep a record, and so do
    // three tries a week ago. `now` has to come from the same clock as `logId`.
    if (!record || (record->tryCount > kTriesKeptForEver && record->logId < now - kKeptMillis)) continue;
    records_.push_back(std::move(*record));
  }
}

void RetryQueue::saveLog(ObjectLog record) {
  records_.push_back(std::move(record));
  if (!saveListLog()) records_.pop_back();
}

const ObjectLog& RetryQueue::beginRetry() {
  // Throws `std::out_of_range` on an empty queue. The reference stays good while `saveLog`
  // appends, until `removeOldest` drops the record.
  ObjectLog& oldest = records_.at(0);
  if (oldest.tryCount < std::numeric_limits<int>::max()) ++oldest.tryCount;
  // Written before the caller can send, so a run that ends during the sending still has its try
  // counted.
  saveListLog();
  return oldest;
}

void RetryQueue::removeOldest() {
  // The queue must not be empty here, as `pop_front` does not check.
  records_.pop_front();
  saveListLog();
}

bool RetryQueue::saveListLog() const {
  std::string text;
  for (const ObjectLog& record : records_) text += record.toString() + '\n';
  if (platform::writeFile(file_, text)) return true;
  engine::log("didaz: ex=cannot write {}", file_.string());
  return false;
}

}  // namespace Myapi
