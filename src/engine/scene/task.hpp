#pragma once

#include <cstdint>
#include <memory>

#include "engine/ref.hpp"

namespace engine {

/// Work that goes on over frames: a routine, a tween or a delayed call. Its first step comes in the frame after it was
/// made, and it ends with its owner.
class Task {
 public:
  explicit Task(Life owner) : owner_(std::move(owner)) {}
  virtual ~Task() = default;

  bool running() const { return !stopped_ && *owner_; }
  void stop() { stopped_ = true; }
  virtual void step() = 0;

  std::uint64_t idleFrame = 0;  ///< The frame that it sits out.

 private:
  Life owner_;
  bool stopped_ = false;
};

/// Lets a routine or delayed call be stopped. Dropping the handle stops nothing; an empty one is harmless.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  void stop() const;

 protected:
  std::weak_ptr<Task> task_;
};

}  // namespace engine
