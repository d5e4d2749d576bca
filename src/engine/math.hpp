#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x points right, y up and z forward, away from an unturned camera. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  ///< Red, green, blue and alpha, each from 0 to 1.

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

inline Color rgb(std::uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}
inline Color withAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }
/// Toward white for a positive amount, toward black for a negative one.
Color shaded(Color color, float amount);

/// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
  Vec2 low() const { return {x, y}; }
  Vec2 high() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return low() + size() / 2.f; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Rect clippedTo(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y. A positive z turns anticlockwise on the screen, a positive x tips forward down.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }
/// The reverse of `euler`, each angle from 0 to 360.
Vec3 eulerAngles(Quat rotation);
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat turnAbout(Vec3 axis, float degrees);

/// The shortest turn between two angles, from -180 to 180.
float deltaAngle(float from, float to);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// Smooth noise from 0 to 1.
float perlinNoise(float x, float y);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace engine
