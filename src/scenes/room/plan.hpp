#pragma once

#include <array>

#include "engine/math.hpp"

// The bar room's floor plan and colours. Lengths are metres; the bar is at the far end (+z) and the door is behind the
// bottom of the screen. A model stands on its origin and shows its front to -z.
namespace scenes::room {

using engine::Color;
using engine::rgb;
using engine::Vec2;
using engine::Vec3;

inline constexpr float kUnitsPerMetre = 40;
inline const Vec3 kEye{0, 9.6f, -12.6f};
inline constexpr float kEyePitch = 34.6f;

struct Spot {
  Vec3 position{0};
  float yaw = 0;

  /// The same on the other side of the aisle.
  Spot mirrored() const { return {position * Vec3(-1, 1, 1), -yaw}; }
};

// The walls are set like a stage: a back wall, a slanted wall with a window on either hand, and then the sides.
inline constexpr float kBackZ = 5, kBackHalfWidth = 2.9f, kSideX = 5.4f, kSideZ = 3, kFrontZ = -11;
inline constexpr float kSlantYaw = 38.66f;

/// A place on the right slanted wall, `along` it from the back wall and `off` it into the room.
inline Spot onSlantedWall(float along, float height, float off) {
  return {Vec3(kBackHalfWidth, 0, kBackZ) + engine::euler(0, kSlantYaw, 0) * Vec3(along, height, -off), kSlantYaw};
}

inline constexpr float kCounterZ = 3.05f, kCounterHeight = 0.86f;

/// In the order of their chairs: near left, near right, far left, far right.
inline const std::array<Vec3, 4> kTables = {
    {{-1.65f, 0, -2.3f}, {1.65f, 0, -2.3f}, {-1.6f, 0, 0.55f}, {1.6f, 0, 0.55f}}};
/// Where a guest stands to sit down at the right of a table, from its centre, and the way that guest then looks.
inline const Spot kRightSeat{{0.58f, 0, 0.04f}, -106};

inline const Color kWalnut = rgb(0x8a4a2a), kDarkWood = rgb(0x5c2e20), kOak = rgb(0xd98c48);
inline const Color kBrass = rgb(0xffc94d), kCream = rgb(0xfff0d4), kTeal = rgb(0x1fa3a8), kBerry = rgb(0xe23a5e);
inline const Color kLeaf = rgb(0x3fbf5a), kLampLight = rgb(0xffc878), kIron = rgb(0x35284e);

}  // namespace scenes::room
