#include "engine/scene/routine.hpp"

namespace engine {
namespace {

/// Resumes the innermost of a chain of routines, and each outer one whose inner one has ended.
void advance(Routine::Handle routine) {
  if (const Routine::Handle inner = routine.promise().inner) {
    advance(inner);
    if (!inner.done()) return;
  }
  routine.resume();
}

}  // namespace

bool Routine::Nested::await_ready() const {
  outer.inner.resume();
  return outer.inner.done();
}

void Routine::Nested::await_resume() const {
  const Routine finished(std::exchange(outer.inner, {}));
  if (const auto error = finished.handle_.promise().error) std::rethrow_exception(error);
}

Routine::promise_type::~promise_type() {
  if (inner) inner.destroy();
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Wait Routine::resume() {
  advance(handle_);
  const promise_type* innermost = &handle_.promise();
  if (innermost->error) std::rethrow_exception(innermost->error);
  while (innermost->inner) innermost = &innermost->inner.promise();
  return innermost->wait;
}

}  // namespace engine
