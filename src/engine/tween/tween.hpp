#pragma once

#include <functional>

#include "engine/scene/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// A handle to a running tween. A tween ends with its target, goes on while that is switched off, and reads its start
/// value when its delay is over. Everything here is harmless on an empty or finished handle.
class Tween : public TaskHandle {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  using TaskHandle::TaskHandle;

  /// `OutQuad` unless set.
  Tween ease(Ease curve) const;
  Tween delay(float seconds) const;
  Tween loops(int count, Loop kind = Loop::Restart) const;
  /// Runs in real time, whatever the time scale.
  Tween unscaled() const;
  Tween onComplete(Action action) const;

  /// Stops it where it is, with no completion.
  void kill() const { stop(); }
  /// Jumps to its end and runs its completion.
  void complete() const;
};

namespace tween {

/// Calls `apply` with values from `from` to `to` while `target` lives, so `apply` may capture that.
Tween value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> apply);

/// The general form: `begin` runs when the delay is over and gives what to do with the eased progress.
Tween custom(const Tracked& target, float seconds, std::function<std::function<void(float)>()> begin);

Tween move(Object& object, Vec3 world, float seconds);
Tween localMove(Object& object, Vec3 local, float seconds);
Tween localMoveX(Object& object, float x, float seconds);
Tween localMoveY(Object& object, float y, float seconds);
/// By the shortest way.
Tween rotate(Object& object, Vec3 worldDegrees, float seconds);
Tween localRotate(Object& object, Vec3 localDegrees, float seconds);
/// Each of the three angles goes straight from its present value (0 to 360) to the given one, however far that is.
Tween rotateUnwrapped(Object& object, Vec3 worldDegrees, float seconds);
/// Turns it about its own axes by these angles, which may be many turns.
Tween spin(Object& object, Vec3 degrees, float seconds);
Tween scale(Object& object, Vec3 scale, float seconds);
inline Tween scale(Object& object, float uniform, float seconds) { return scale(object, Vec3(uniform), seconds); }

/// Any number, vector or colour that is a field of the target: `tween::field(label, label.color, gold, 0.3f)`.
template <class Value>
Tween field(const Tracked& target, Value& member, std::type_identity_t<Value> to, float seconds) {
  return custom(target, seconds, [&member, to]() -> std::function<void(float)> {
    return [&member, from = member, to](float t) { member = from * (1 - t) + to * t; };
  });
}

/// A widget's opacity, which its children share.
Tween fade(ui::Widget& widget, float alpha, float seconds);

void killAll(const Tracked& target);

}  // namespace tween
}  // namespace engine
