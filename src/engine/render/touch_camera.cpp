/*
 * Turns touches, a fading flick and the wheel into a shift in pixels and a magnification, which
 * `move` converts into a camera position within the limits. One finger also feeds the velocity
 * that carries the picture on after release, while two fingers clear it. Each move starts from the
 * object's present position, not from a stored one.
 */
#include "engine/render/touch_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

constexpr float kRestingSpeed = 5;  // Pixels a second.

}  // namespace

// Whoever had the fingers before may have left only the first of them switched on.
void TouchCamera::onEnable() { Input::setMultiTouch(true); }

void TouchCamera::onFrame() {
  const std::vector<Touch>& touches = Input::touches();
  const float seconds = Time::unscaledDelta();

  if (touches.size() >= 2) {
    const Touch &a = touches[0], &b = touches[1];
    const float spread = glm::distance(a.position, b.position);
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    const Vec2 shift = (a.delta + b.delta) / 2.f;
    // The pivot is where the midpoint lay before this frame's shift. Fingers on one spot have no
    // spread to compare, so that frame is skipped.
    if (spread > 0 && before > 0) move(shift, spread / before, (a.position + b.position) / 2.f - shift);
    velocity_ = Vec2(0);
  } else if (touches.size() == 1) {
    const Touch& touch = touches.front();
    if (touch.delta != Vec2(0)) move(touch.delta, 1, touch.position);
    if (touch.phase == Touch::Phase::Began) velocity_ = Vec2(0);
    // Averages with the earlier speed: from rest, two frames at 600 give 300, then 450. A finger
    // held still halves it each frame, so a pause before release leaves little flick.
    if (!touch.lifted() && seconds > 0) velocity_ = glm::mix(velocity_, touch.delta / seconds, 0.5f);
  } else if (glm::length(velocity_) > kRestingSpeed) {
    move(velocity_ * seconds, 1, Vec2(0));
    // The exponential makes the fading independent of the frame rate.
    velocity_ *= std::exp(-friction * seconds);
  }

  if (const float notches = Input::wheel(); notches != 0) {
    move(Vec2(0), std::pow(wheelZoom, notches), Input::pointerPosition());
  }
}

void TouchCamera::move(Vec2 pixels, float magnification, Vec2 pivot) {
  const Camera& camera = object().require<Camera>();
  const Rect screen = camera.pixelRect();
  const Quat axes = object().rotation();
  const Vec3 offset = glm::inverse(axes) * (object().position() - home);

  // How far one pixel reaches sideways per unit of depth. With a projection factor of 2 and a
  // height of 1000 it is 0.001, so 100 pixels at distance 10 are 1 unit.
  const float slopePerPixel = 2 / (camera.projection()[1][1] * screen.height);
  const float distance = focusDistance - offset.z;
  // From `home` with a focus distance of 10, a magnification of 1.25 cuts the distance to 8, an
  // approach of 2.
  const float approach = std::clamp(focusDistance - distance / magnification, 0.f, maxApproach);
  // Uses the clamped approach, so pinching on at the limit does not slide the camera.
  const Vec2 towardPivot = (pivot - screen.center()) * (approach - offset.z);
  const Vec2 wanted = Vec2(offset) + (towardPivot - pixels * (focusDistance - approach)) * slopePerPixel;

  const float nearness = maxApproach > 0 ? approach / maxApproach : 0;
  const Vec2 slide = glm::clamp(wanted, glm::mix(farLimits.low(), nearLimits.low(), nearness),
                                glm::mix(farLimits.high(), nearLimits.high(), nearness));
  object().setPosition(home + axes * Vec3(slide, approach));
}

}  // namespace engine
