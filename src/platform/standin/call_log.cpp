/*
 * One mutex guards both the switch and the list, so calls may come from several threads, and
 * `take` empties the list as it hands it over.
 */
#include "platform/standin/call_log.hpp"

#include <utility>

namespace platform::standin {

void CallLog::switchOn() {
  const std::lock_guard lock(mutex_);
  on_ = true;
}

void CallLog::record(std::string_view to, std::string_view method, std::vector<Json> args) {
  const std::lock_guard lock(mutex_);
  if (on_) calls_.push_back({clock_.steadySeconds(), std::string(to), std::string(method), Json(std::move(args))});
}

std::vector<Call> CallLog::take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(calls_, {});
}

}  // namespace platform::standin
