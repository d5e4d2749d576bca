#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.hpp"

namespace engine {

/// Sums of frame times are not exact; a wait counts as over when this little is left.
inline constexpr double kTimeSlack = 1e-5;

/// Steps the world's tasks once a frame, in the order in which they were made.
class Scheduler {
 public:
  void add(std::shared_ptr<Task> task);
  void step();
  /// Frees the tasks that have ended. Never while one of them runs.
  void sweep();

  const std::vector<std::shared_ptr<Task>>& tasks() const { return tasks_; }

 private:
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
