#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.hpp"

namespace engine {

/// Coloured triangles. A face is seen from the side on which its corners run clockwise.
struct Mesh {
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};  ///< Zero for a vertex that takes no light, and shows its colour as it is.
    Vec2 uv{0};
    Color color = kWhite;
    bool additive = false;  ///< In a blended triangle, adds its light and hides nothing.
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> solid;    ///< Three indices a triangle.
  std::vector<std::uint32_t> blended;  ///< Glass, glows and shadows: drawn later, in this order, from both sides.
  Vec3 low{0}, high{0};                ///< The bounds, for leaving out what the camera cannot see.

  void updateBounds();
  int triangleCount() const { return static_cast<int>((solid.size() + blended.size()) / 3); }
};
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
