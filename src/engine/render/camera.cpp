/*
 * Turns a camera's settings and the pose of its object into matrices, and converts between world
 * positions and screen pixels. The conversions go through pixelRect, so they agree on the rounded
 * area of the screen. Cameras and lights enter a roster of their world when enabled and leave it
 * when disabled.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Camera* Camera::main() {
  const auto found = std::ranges::find_if(all(), [](Camera* each) { return each->object().tag == kMainCameraTag; });
  return found != all().end() ? *found : nullptr;
}

const std::vector<Camera*>& Camera::all() { return perWorld<Roster<Camera>>().members; }

Rect Camera::pixelRect() const {
  const Vec2 low = glm::round(viewport.low() * Screen::size());
  // At least one pixel each way, so that the aspect and screenToViewport never divide by zero.
  return Rect::between(low, glm::max(low + 1.f, glm::round(viewport.high() * Screen::size())));
}

Mat4 Camera::view() const {
  // The translation stands on the right and so applies first: the world is moved to the camera,
  // then turned against its rotation.
  return glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Mat4 Camera::projection() const {
  const Rect pixels = pixelRect();
  const float aspect = pixels.width / pixels.height;
  // With minAspect 1 and an aspect of 0.5 this is 2. An orthographicSize of 5 then gives half
  // extents of 5 by 10, as wide as at aspect 1.
  const float widening = std::max(1.f, minAspect / aspect);
  if (orthographic) {
    const Vec2 half = Vec2(aspect, 1) * orthographicSize * widening;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  }
  // The tangent is widened and not the angle, because the visible extent grows with the tangent.
  const float angle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening);
  return glm::perspectiveLH_NO(angle, aspect, nearPlane, farPlane);
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Vec4 seen = view() * Vec4(world, 1), clip = projection() * seen;
  const Rect pixels = pixelRect();
  return {pixels.center() + (clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0)) * pixels.size() / 2.f, seen.z};
}

Ray Camera::screenRay(Vec2 pixel) const {
  const Mat4 lens = projection();
  // Undoes the scale of the projection. The result is in world units when orthographic, otherwise
  // the sideways offset per unit of depth, hence the factor nearPlane below.
  const Vec2 aside = (screenToViewport(pixel) * 2.f - 1.f) / Vec2(lens[0][0], lens[1][1]);
  const Vec3 start(orthographic ? aside : aside * nearPlane, nearPlane);
  const Quat turn = object().rotation();
  return {object().position() + turn * start, turn * (orthographic ? kForward : glm::normalize(Vec3(aside, 1)))};
}

Vec2 Camera::screenToViewport(Vec2 pixel) const {
  const Rect pixels = pixelRect();
  return (pixel - pixels.low()) / pixels.size();
}

void Camera::onEnable() { perWorld<Roster<Camera>>().join(this); }

void Camera::onDisable() { perWorld<Roster<Camera>>().leave(this); }

const std::vector<Light*>& Light::all() { return perWorld<Roster<Light>>().members; }

void Light::onEnable() { perWorld<Roster<Light>>().join(this); }

void Light::onDisable() { perWorld<Roster<Light>>().leave(this); }

}  // namespace engine
