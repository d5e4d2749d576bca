#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/clock.hpp"
#include "platform/timers.hpp"

namespace platform::desktop {

/// All timers on one worker thread.
class WorkerTimers final : public Timers {
 public:
  enum class Pace {
    FreeRunning,
    Stepped,  ///< The worker runs only inside `settle`, so that a run on a virtual clock repeats exactly.
  };

  explicit WorkerTimers(const Clock& clock, Pace pace = Pace::FreeRunning);
  ~WorkerTimers() override { shutDown(); }

  Id start(double intervalMillis, bool repeat, std::function<void()> elapsed) override;
  void stop(Id timer) override;

  /// Returns when every timer that is due has fired, those that they start included.
  void settle();
  /// Joins the worker. Nothing fires afterwards.
  void shutDown();

 private:
  struct Timer {
    double periodSeconds;  ///< 0 for a timer that fires once.
    std::function<void()> elapsed;
  };
  using Turn = std::pair<double, Id>;  ///< When it is due; among equals the older is first.

  void work();
  bool isAnyDue() const;
  std::function<void()> takeNext();

  const Clock& clock_;
  const Pace pace_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Turn, Timer> timers_;
  Id lastId_ = 0;
  bool settling_ = false;
  bool closed_ = false;
  std::thread worker_{[this] { work(); }};
};

}  // namespace platform::desktop
