#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/json.hpp"

namespace platform::standin {

/// One call that went outside the game.
struct Call {
  double t = 0;  ///< Seconds from the start.
  std::string to;
  std::string method;
  Json args;  ///< An array.
};

/// Keeps nothing until it is switched on. Safe from any thread.
class CallLog {
 public:
  explicit CallLog(const Clock& clock) : clock_(clock) {}

  void switchOn();
  void record(std::string_view to, std::string_view method, std::vector<Json> args = {});
  /// The calls since the last `take`.
  std::vector<Call> take();

 private:
  const Clock& clock_;
  std::mutex mutex_;
  bool on_ = false;
  std::vector<Call> calls_;
};

}  // namespace platform::standin
