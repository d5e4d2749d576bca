#include "engine/scene/scheduler.hpp"

#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"

namespace engine {

bool TaskHandle::running() const {
  const auto task = task_.lock();
  return task && task->running();
}

void TaskHandle::stop() const {
  if (const auto task = task_.lock()) task->stop();
}

void Scheduler::add(std::shared_ptr<Task> task) {
  task->idleFrame = Time::frame();
  tasks_.push_back(std::move(task));
}

void Scheduler::step() {
  const std::uint64_t frame = Time::frame();
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (!task.running() || task.idleFrame == frame) continue;
    bool completed = false;
    guarded([&] {
      task.step();
      completed = true;
    });
    if (!completed) task.stop();
  }
}

void Scheduler::sweep() {
  // They are freed only once the list is whole again, because what a routine holds may start a task as it goes.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (!task->running()) ended.push_back(std::move(task));
  }
  if (!ended.empty()) std::erase(tasks_, nullptr);
}

}  // namespace engine
