#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// Lets the player slide the camera of its object with one finger and move it in and out with two; the mouse drags and
/// the wheel pinches. It never turns the camera, and leaves it alone while nothing is touched, so others may move it.
class TouchCamera : public Component {
 public:
  Vec3 home{0};              ///< The farthest position, in the world. The limits count from here, along its own axes.
  float focusDistance = 10;  ///< From `home` to what should stay under the finger.
  float maxApproach = 5;     ///< How far it may move in.
  Rect farLimits;            ///< How far it may slide at `home`,
  Rect nearLimits;           ///< and when it has moved all the way in.
  float wheelZoom = 1.12f;   ///< The magnification of one notch.
  float friction = 6;        ///< How fast a flick dies away, per second.

  void onEnable() override;
  void onFrame() override;
  void onDisable() override { velocity_ = Vec2(0); }

 private:
  /// Moves the picture by `pixels`, and magnifies it about `pivot`.
  void move(Vec2 pixels, float magnification, Vec2 pivot);

  Vec2 velocity_{0};  ///< Pixels a second.
};

}  // namespace engine
