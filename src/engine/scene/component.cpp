/*
 * Runs a component's life cycle and its timed work. `refresh` compares what should run with what
 * does, and calls `onEnable` or `onDisable` on a change alone. Routines and delayed calls become
 * tasks in the world's scheduler, and the component keeps handles to them, in separate lists, so
 * that either sort can be stopped by itself.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// A moment on the clock chosen by `Wait::real`: unscaled time if set, otherwise the game's time.
class Deadline {
 public:
  explicit Deadline(Wait wait = {}) : real_(wait.real), due_(now() + wait.seconds) {}
  bool passed() const { return now() + kTimeSlack >= due_; }

 private:
  double now() const { return real_ ? Time::unscaledNow() : Time::now(); }

  bool real_;
  double due_;
};

class RoutineTask : public Task {
 public:
  RoutineTask(Life owner, Routine routine) : Task(std::move(owner)), routine_(std::move(routine)) {}

  void step() override {
    if (!deadline_.passed()) return;
    // Each resume returns the next wait, counted from the moment the routine yields.
    guarded([this] { deadline_ = Deadline(routine_.resume()); });
    if (routine_.done()) stop();
  }

 private:
  Routine routine_;
  Deadline deadline_;
};

class DelayedCall : public Task {
 public:
  DelayedCall(Life owner, float delay, std::function<void()> action)
      : Task(std::move(owner)), deadline_(seconds(delay)), action_(std::move(action)) {}

  void step() override {
    if (!deadline_.passed()) return;
    // Stopped first, so the call already counts as over while its action runs.
    stop();
    if (action_) action_();
  }

 private:
  Deadline deadline_;
  std::function<void()> action_;
};

TaskHandle schedule(const std::shared_ptr<Task>& task, std::vector<TaskHandle>& list) {
  // Drops finished handles, or the list would grow with every call ever scheduled.
  std::erase_if(list, [](const TaskHandle& handle) { return !handle.running(); });
  perWorld<Scheduler>().add(task);
  return list.emplace_back(task);
}

void stopAll(std::vector<TaskHandle>& list) {
  for (const TaskHandle& handle : list) handle.stop();
  list.clear();
}

}  // namespace

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

TaskHandle Component::start(Routine routine) {
  if (!object_->activeInHierarchy()) return {};
  const auto task = std::make_shared<RoutineTask>(life(), std::move(routine));
  const TaskHandle handle = schedule(task, routines_);
  // The first stretch runs at once, before `start` returns. The handle is already listed by then,
  // so the routine may call `stopRoutines` on itself.
  task->step();
  return handle;
}

void Component::stopRoutines() { stopAll(routines_); }

TaskHandle Component::after(float seconds, std::function<void()> action) {
  return schedule(std::make_shared<DelayedCall>(life(), seconds, std::move(action)), delayedCalls_);
}

void Component::cancelDelayedCalls() { stopAll(delayedCalls_); }

void Component::create() {
  // Asks only for an active object, so a disabled component is created too. While the object is
  // inactive, a later `refresh` tries again.
  if (created_ || !object_->activeInHierarchy()) return;
  // Set before the callback, so a `refresh` from inside `onCreate` does not create twice.
  created_ = true;
  guarded([this] { onCreate(); });
}

void Component::refresh() {
  create();
  const bool shouldRun = enabled_ && object_->activeInHierarchy();
  if (shouldRun == running_) return;
  // Also set before the callback: if `onEnable` disables the component, the nested `refresh` sees
  // it running and calls `onDisable`.
  running_ = shouldRun;
  if (running_) perWorld<Stage>().queueStart(*this);
  guarded([this] { running_ ? onEnable() : onDisable(); });
}

}  // namespace engine
