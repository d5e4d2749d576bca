#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait lasts until the next frame at least.
struct Wait {
  float seconds = 0;
  bool real = false;
};

/// Game time: it stands still while the time scale is 0.
inline Wait seconds(float duration) { return {duration, false}; }
inline Wait realSeconds(float duration) { return {duration, true}; }
inline Wait nextFrame() { return {0, true}; }

/// A coroutine that runs over frames, started with `Component::start`. It can await a `Wait` or another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Suspend : std::suspend_always {};
  struct Nested {
    promise_type& outer;

    bool await_ready() const;
    void await_suspend(Handle) const {}
    void await_resume() const;
  };

  struct promise_type {
    Wait wait;
    Handle inner;  ///< The routine that this one awaits, and owns meanwhile.
    std::exception_ptr error;

    promise_type() = default;
    ~promise_type();
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    Suspend await_transform(Wait next) {
      wait = next;
      return {};
    }
    Nested await_transform(Routine routine) {
      inner = std::exchange(routine.handle_, {});
      return {*this};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine();

  /// Runs to the next wait and gives it. Throws what the routine threw.
  Wait resume();
  bool done() const { return handle_.done(); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
