/*
 * Runs actions after a delay: a worker timer fires, claims its ticket and hands the action to the
 * main thread. The tickets live in a shared block that each timer callback holds too, so a late
 * one never touches a launcher that is gone.
 */
#include "game/ui/delayed_start_launcher.hpp"

#include <map>
#include <mutex>

#include "engine/scene/world.hpp"

namespace game {

struct DelayedStartLauncher::Pending {
  std::mutex mutex;
  std::uint64_t lastTicket = 0;
  std::map<std::uint64_t, platform::Timers::Id> timers;

  /// A timer that fires just as it is stopped finds its ticket gone, even if new actions have been scheduled since.
  bool claim(std::uint64_t ticket, bool repeat) {
    const std::lock_guard lock(mutex);
    // A single action gives up its ticket as it fires; a repeating one keeps it until StopAll.
    return repeat ? timers.contains(ticket) : timers.erase(ticket) > 0;
  }
};

DelayedStartLauncher& DelayedStartLauncher::Instance() { return engine::perWorld<DelayedStartLauncher>(); }

DelayedStartLauncher::DelayedStartLauncher()
    : workerTimers_(engine::host().timers), pending_(std::make_shared<Pending>()) {}

void DelayedStartLauncher::PerformAction(engine::Action action, std::int64_t milliseconds, bool repeat) {
  if (milliseconds <= 0) return engine::postToMainThread(std::move(action));

  // Held while the timer starts, so that one firing at once waits in `claim` until its ticket is
  // stored.
  const std::lock_guard lock(pending_->mutex);
  const std::uint64_t ticket = ++pending_->lastTicket;
  pending_->timers[ticket] =
      workerTimers_.start(static_cast<double>(milliseconds), repeat, [pending = pending_, ticket, repeat, action] {
        if (pending->claim(ticket, repeat)) engine::postToMainThread(action);
      });
}

void DelayedStartLauncher::StopAll() {
  const std::lock_guard lock(pending_->mutex);
  for (const auto& [ticket, timer] : pending_->timers) workerTimers_.stop(timer);
  pending_->timers.clear();
}

}  // namespace game
