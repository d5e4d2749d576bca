/*
 * Animates values over time as tasks of the world's scheduler. The functions in `tween` each
 * describe a change by a `begin` function, which reads the start value when the tween first shows
 * and returns the function that applies a progress. The scheduler owns the task and steps it every
 * frame; the returned Tween holds only a weak handle, through which its methods adjust the task
 * while it runs.
 */
#include "engine/tween/tween.hpp"

#include <cmath>

#include "engine/scene/scheduler.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/widget.hpp"

namespace engine {
namespace {

using Apply = std::function<void(float)>;

struct TweenTask : Task {
  TweenTask(const Tracked& owner, float seconds, std::function<Apply()> first)
      : Task(owner.life()), target(&owner), duration(seconds), begin(std::move(first)) {}

  void step() override {
    elapsed += unscaled ? Time::unscaledDelta() : Time::delta();
    const double played = elapsed - delay;
    // Still in the delay. Nothing has been applied, so the start value is not yet read.
    if (played + kTimeSlack < 0) return;
    // Written as a negation so that a NaN duration ends the tween as zero does. With a duration of
    // 0.5 and 3 loops it ends once 1.5 seconds have been played.
    if (!(duration > 0) || (loops != Tween::kForever && played + kTimeSlack >= double{duration} * loops)) {
      return finish();
    }
    double round = 0;
    // The slack can let through a time just below zero, hence the max. Playing 0.7 seconds at a
    // duration of 0.5 gives round 1 and progress 0.4; under Yoyo, odd rounds run backwards, so 0.6
    // is eased.
    const auto progress = static_cast<float>(std::modf(std::max(played, 0.0) / duration, &round));
    const bool returning = loop == Tween::Loop::Yoyo && std::fmod(round, 2) == 1;
    show(eased(ease, returning ? 1 - progress : progress));
  }

  void show(float progress) {
    if (!apply) apply = begin();
    apply(progress);
  }

  void finish() {
    // Stopped before anything else runs, so a completion action that calls complete on the same
    // tween does not finish it twice.
    stop();
    // An even number of Yoyo rounds ends back at the start value. The end is shown without the
    // ease.
    show(loop == Tween::Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
    completion();
  }

  // Compared by address in killAll; the owner's life in the base class is what ends the task.
  const Tracked* target;
  float duration;
  std::function<Apply()> begin;
  Apply apply;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  bool unscaled = false;
  Action completion;
  double elapsed = 0;
};

// Does nothing once the tween has ended or its owner is gone. The cast is unchecked and relies on
// the handle pointing to a TweenTask.
template <class Change>
void edit(const std::weak_ptr<Task>& handle, Change change) {
  const auto task = std::static_pointer_cast<TweenTask>(handle.lock());
  if (task && task->running()) change(*task);
}

}  // namespace

Tween Tween::ease(Ease curve) const {
  edit(task_, [&](TweenTask& task) { task.ease = curve; });
  return *this;
}

Tween Tween::delay(float seconds) const {
  edit(task_, [&](TweenTask& task) { task.delay = seconds; });
  return *this;
}

Tween Tween::loops(int count, Loop kind) const {
  edit(task_, [&](TweenTask& task) {
    task.loops = count;
    task.loop = kind;
  });
  return *this;
}

Tween Tween::unscaled() const {
  edit(task_, [](TweenTask& task) { task.unscaled = true; });
  return *this;
}

// Replaces an earlier action. A tween that is stopped, or whose owner ends, does not run it.
Tween Tween::onComplete(Action action) const {
  edit(task_, [&](TweenTask& task) { task.completion = std::move(action); });
  return *this;
}

// Jumps to the end value even during the delay, and runs the completion action at once.
void Tween::complete() const {
  edit(task_, [](TweenTask& task) { task.finish(); });
}

namespace tween {

Tween custom(const Tracked& target, float seconds, std::function<Apply()> begin) {
  const auto task = std::make_shared<TweenTask>(target, seconds, std::move(begin));
  perWorld<Scheduler>().add(task);
  return Tween(task);
}

Tween value(const Tracked& target, float from, float to, float seconds, Apply apply) {
  return custom(target, seconds, [=]() -> Apply { return [=](float t) { apply(glm::mix(from, to, t)); }; });
}

Tween move(Object& object, Vec3 world, float seconds) {
  // Capturing by reference relies on the task being tied to the object's life: the scheduler
  // checks that before each step.
  return custom(object, seconds, [&object, world]() -> Apply {
    return [&object, from = object.position(), world](float t) { object.setPosition(glm::mix(from, world, t)); };
  });
}

Tween localMove(Object& object, Vec3 local, float seconds) {
  return field(object, object.localPosition, local, seconds);
}

Tween localMoveX(Object& object, float x, float seconds) { return field(object, object.localPosition.x, x, seconds); }

Tween localMoveY(Object& object, float y, float seconds) { return field(object, object.localPosition.y, y, seconds); }

// Slerp takes the shorter way round: from 0 to 350 degrees about one axis it turns back by 10.
Tween rotate(Object& object, Vec3 worldDegrees, float seconds) {
  return custom(object, seconds, [&object, to = euler(worldDegrees)]() -> Apply {
    return [&object, from = object.rotation(), to](float t) { object.setRotation(glm::slerp(from, to, t)); };
  });
}

Tween localRotate(Object& object, Vec3 localDegrees, float seconds) {
  return custom(object, seconds, [&object, to = euler(localDegrees)]() -> Apply {
    return [&object, from = object.localRotation, to](float t) { object.localRotation = glm::slerp(from, to, t); };
  });
}

// Blends the angles themselves, so a target of 350 from 0 goes the long way through 180.
Tween rotateUnwrapped(Object& object, Vec3 worldDegrees, float seconds) {
  return custom(object, seconds, [&object, to = worldDegrees]() -> Apply {
    const Vec3 from = eulerAngles(object.rotation());
    return [&object, from, to](float t) { object.setRotation(euler(glm::mix(from, to, t))); };
  });
}

// Turns relative to the rotation at the start, in the object's own axes. Scaling the angles keeps
// full turns: 720 degrees about one axis makes two.
Tween spin(Object& object, Vec3 degrees, float seconds) {
  return custom(object, seconds, [&object, degrees]() -> Apply {
    return
        [&object, from = object.localRotation, degrees](float t) { object.localRotation = from * euler(degrees * t); };
  });
}

Tween scale(Object& object, Vec3 scale, float seconds) { return field(object, object.localScale, scale, seconds); }

Tween fade(ui::Widget& widget, float alpha, float seconds) { return field(widget, widget.alpha, alpha, seconds); }

void killAll(const Tracked& target) {
  for (const auto& task : perWorld<Scheduler>().tasks()) {
    // The scheduler holds other kinds of task as well, which give null here and are left alone.
    const auto* tween = dynamic_cast<TweenTask*>(task.get());
    // Only sets a flag, so the list being walked does not change; the scheduler's sweep removes
    // the task later.
    if (tween && tween->target == &target) task->stop();
  }
}

}  // namespace tween
}  // namespace engine
