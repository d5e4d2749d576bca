#include "game/ranking/result_outbox.hpp"

#include <algorithm>
#include <optional>

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "net/api/leaderboard_requests.hpp"
#include "platform/json.hpp"

namespace game {
namespace {

/// The result as its request will carry it, with its day and points: {"day": ..., "point": ..., "query": ...}.
constexpr engine::Stored<std::string> kUnconfirmed{"DailyResultToSend"};

constexpr float kLookSeconds = 1;
constexpr std::int64_t kMillisPerDay = 86'400'000;

struct Unconfirmed {
  std::int64_t day = 0;
  int point = 0;
  std::string query;
};

/// Days since 1970 on the device's calendar, whose dates the daily level follows.
std::int64_t today() { return engine::host().clock.localMillis() / kMillisPerDay; }

/// Nothing when no result waits. What cannot be read as one is told once and left alone, and `unreadable` is set, so
/// that it is not read again until the outbox writes the key itself.
std::optional<Unconfirmed> stored(bool& unreadable) {
  if (unreadable) return std::nullopt;
  const std::string text = kUnconfirmed();
  if (text.empty()) return std::nullopt;
  const platform::Json record = platform::parseJson(text);
  const auto member = [&](const char* name) { return record.is_object() ? record.find(name) : record.end(); };
  const auto day = member("day"), point = member("point"), query = member("query");
  if (day == record.end() || !day->is_number_integer() || point == record.end() || !point->is_number_integer() ||
      query == record.end() || !query->is_string() || query->get<std::string>().empty()) {
    engine::prefs().reportUnreadable(kUnconfirmed.key, "a daily result");
    unreadable = true;
    return std::nullopt;
  }
  return Unconfirmed{day->get<std::int64_t>(), point->get<int>(), query->get<std::string>()};
}

void store(const Unconfirmed& result) {
  kUnconfirmed.set(platform::dumpJson({{"day", result.day}, {"point", result.point}, {"query", result.query}}));
}

}  // namespace

void ResultOutbox::onStart() {
  sendIfDue();
  start(watch());
}

void ResultOutbox::keep(const Myapi::Info& result) {
  if (const auto earlier = stored(unreadable_); earlier && earlier->day >= today() && earlier->point >= result.point) {
    return sendIfDue();
  }
  store({today(), result.point, Myapi::PushPlayerInfo::queryOf(result)});
  unreadable_ = false;
  retryAt_ = 0;
  retryWait_ = kFirstRetrySeconds;
  sendIfDue();
}

engine::Routine ResultOutbox::watch() {
  for (;;) {
    co_await engine::realSeconds(kLookSeconds);
    sendIfDue();
  }
}

void ResultOutbox::sendIfDue() {
  const auto result = stored(unreadable_);
  if (!result || out_.contains(result->query)) return;
  // A day ahead of the device's calendar is the day that it was before its clock went back, and not over.
  if (result->day < today()) {
    engine::log("The daily result of an earlier day is not sent");
    return kUnconfirmed.set("");
  }
  if (engine::host().device.isOnline() && engine::host().clock.steadySeconds() >= retryAt_) send(result->query);
}

void ResultOutbox::send(const std::string& query) {
  out_.insert(query);
  const auto hear = [this, query](const Myapi::PushPlayerInfo::Reply& reply) {
    out_.erase(query);
    engine::log("Push {}", reply ? "done" : "fail");
    if (!reply) {
      retryAt_ = engine::host().clock.steadySeconds() + retryWait_;
      retryWait_ = std::min(retryWait_ * 2, kLongestRetrySeconds);
      return;
    }
    retryWait_ = kFirstRetrySeconds;
    // A better result of the day may have come in the meantime, and waits for its own answer.
    if (const auto result = stored(unreadable_); result && result->query == query) kUnconfirmed.set("");
  };
  Myapi::PushPlayerInfo::Instance().check(query, owned(hear));
}

}  // namespace game
