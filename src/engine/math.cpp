/*
 * Colour, rectangle, rotation and noise helpers on top of glm, all without state. Rotations take
 * degrees and convert to radians inside.
 */
#include "engine/math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace engine {

Color shaded(Color color, float amount) {
  return {glm::mix(Vec3(color), Vec3(amount > 0 ? 1.f : 0.f), std::abs(amount)), color.a};
}

Rect Rect::clippedTo(const Rect& other) const {
  const Vec2 corner = glm::max(low(), other.low());
  // The outer max keeps the size from going negative: spans 0 to 10 and 20 to 30 give corner 20
  // and width 0.
  return between(corner, glm::max(corner, glm::min(high(), other.high())));
}

Quat turnAbout(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 eulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The cosine of the x angle, near 0 when forward is vertical; y and z then cannot be told apart,
  // so z stays 0 and y takes the whole turn.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 angles(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4f) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same line.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // An x of -30 comes out as 330, and -0.0005 as 0.
  angles = glm::degrees(angles);
  // A rounding error just below 0 must not read as a whole turn.
  for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-3f ? angles[i] + 360 : std::max(angles[i], 0.f);
  return angles;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // With up parallel to forward the cross product vanishes. For a vertical forward the substitute
  // keeps x at world right, whether looking up or down.
  if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) > 0.9f ? Vec3(0, 0, -z.y) : kUp, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// From 350 to 10 the difference of -340 becomes 20.
float deltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Returning `to` itself within reach avoids overshoot and a division by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float perlinNoise(float x, float y) { return std::clamp(0.5f + 0.5f * glm::perlin(Vec2(x, y)), 0.f, 1.f); }

}  // namespace engine
