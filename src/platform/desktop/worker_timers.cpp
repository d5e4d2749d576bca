/*
 * Fires timers one at a time on a worker thread, from a map sorted by due time. `start` and `stop`
 * edit the map under `mutex_`; `work` takes the earliest due entry and calls it with the mutex
 * released, so a callback may start or stop timers. `changed_` serves both directions: it wakes
 * the worker, and tells `settle` that nothing due is left.
 */
#include "platform/desktop/worker_timers.hpp"

#include <pthread.h>

#include <algorithm>
#include <utility>

#include "platform/log.hpp"

namespace platform::desktop {
namespace {

constexpr double kRoundingSeconds = 1e-9;
constexpr double kShortestPeriodSeconds = 0.001;
constexpr double kLongestSleepSeconds = 60;

// Takes the callback by value, so what it captured is also released here, while the mutex is free.
void fire(std::function<void()> elapsed) {
  try {
    if (elapsed) elapsed();
  } catch (const std::exception& error) {
    log(LogLevel::Exception, std::string("in a timer: ") + error.what());
  }
}

}  // namespace

WorkerTimers::WorkerTimers(const Clock& clock, Pace pace) : clock_(clock), pace_(pace) {}

Timers::Id WorkerTimers::start(double intervalMillis, bool repeat, std::function<void()> elapsed) {
  // A repeating timer gets at least 1 ms, since a stored period of 0 marks one that fires once.
  const double seconds = std::max(repeat ? kShortestPeriodSeconds : 0, intervalMillis / 1000);
  const std::lock_guard lock(mutex_);
  timers_.emplace(Turn(clock_.steadySeconds() + seconds, ++lastId_), Timer{repeat ? seconds : 0, std::move(elapsed)});
  if (pace_ == Pace::FreeRunning) changed_.notify_all();
  return lastId_;
}

void WorkerTimers::stop(Id timer) {
  decltype(timers_)::node_type stopped;  // Released after the lock: what it captured may stop other timers.
  const std::lock_guard lock(mutex_);
  const auto found = std::ranges::find(timers_, timer, [](const auto& entry) { return entry.first.second; });
  if (found != timers_.end()) stopped = timers_.extract(found);
}

// Must not be called from a timer's callback: the worker would wait for itself.
void WorkerTimers::settle() {
  std::unique_lock lock(mutex_);
  if (pace_ == Pace::Stepped && !isAnyDue()) return;
  settling_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !settling_ || closed_; });
}

void WorkerTimers::shutDown() {
  decltype(timers_) dropped;
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    // The callbacks are destroyed on return, after the lock is released and the worker joined.
    dropped.swap(timers_);
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void WorkerTimers::work() {
  pthread_setname_np(pthread_self(), "timers");
  const bool freeRunning = pace_ == Pace::FreeRunning;
  std::unique_lock lock(mutex_);
  while (!closed_) {
    if ((freeRunning || settling_) && isAnyDue()) {
      auto elapsed = takeNext();
      lock.unlock();
      fire(std::move(elapsed));
      lock.lock();
      continue;
    }
    // Reached only when nothing is due to fire, so whoever waits in `settle` can go on.
    if (std::exchange(settling_, false)) changed_.notify_all();
    if (freeRunning && !timers_.empty()) {
      const double untilDue = timers_.begin()->first.first - clock_.steadySeconds();
      changed_.wait_for(lock, std::chrono::duration<double>(std::min(untilDue, kLongestSleepSeconds)));
    } else {
      changed_.wait(lock);
    }
  }
}

bool WorkerTimers::isAnyDue() const {
  return !timers_.empty() && timers_.begin()->first.first <= clock_.steadySeconds() + kRoundingSeconds;
}

std::function<void()> WorkerTimers::takeNext() {
  auto next = timers_.extract(timers_.begin());
  Timer& timer = next.mapped();
  if (timer.periodSeconds == 0) return std::move(timer.elapsed);

  // A repeating timer that has fallen behind skips the turns it missed.
  double& due = next.key().first;
  const double now = clock_.steadySeconds();
  // With a period of 1 and due at 10, firing at 10.2 gives 11, which keeps the rhythm; firing at
  // 13.5 gives 14.5, counted from now.
  due = (due + timer.periodSeconds > now ? due : now) + timer.periodSeconds;
  // Returns a copy; the original stays in the map for the next turn.
  return timers_.insert(std::move(next)).position->second.elapsed;
}

}  // namespace platform::desktop
