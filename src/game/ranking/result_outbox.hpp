#pragma once

#include <set>
#include <string>

#include "engine/scene/component.hpp"
#include "net/api/records.hpp"

namespace game {

/// Holds the daily result that the leaderboard has not confirmed, in the store, and sends it until it has: at once
/// while the device is online, else as soon as it is again, and at the next start. It keeps one result, the best of
/// its day; a result of a day that is over is dropped unsent, since the request carries no day. A day ahead of the
/// device's clock, which was set back since, is not over.
class ResultOutbox : public engine::Component {
 public:
  /// Takes a won run, unless a result of the same day with as many points is still to be confirmed.
  void keep(const Myapi::Info& result);

  void onStart() override;

 private:
  /// After each failure the wait doubles, from the first to the longest.
  static constexpr double kFirstRetrySeconds = 20, kLongestRetrySeconds = 320;

  engine::Routine watch();
  void sendIfDue();
  void send(const std::string& query);

  std::set<std::string> out_;              ///< The queries of the requests that have not been answered yet.
  double retryAt_ = 0;                     ///< In steady seconds: a failed request is not tried again before.
  double retryWait_ = kFirstRetrySeconds;  ///< Seconds from a failure to the next try.
  bool unreadable_ = false;                ///< What the store holds is no result, and is not read again.
};

}  // namespace game
