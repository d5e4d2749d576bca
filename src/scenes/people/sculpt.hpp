#pragma once

#include <vector>

#include "engine/render/mesh.hpp"

// Soft shapes for bodies, which the mesh builder's primitives are too stiff for.
namespace scenes {

/// A closed line of points that starts at the front (+z) and runs toward +x.
struct Hoop {
  std::vector<engine::Vec3> points;
  engine::Color color;  ///< Of the band between this hoop and the next.
};

/// A smooth skin over hoops of equally many points, listed from the bottom up. A hoop may be shrunk to one place, to
/// close an end. Texture coordinates are projected from the front, one repeat to 0.3 m.
engine::Mesh skinOver(const std::vector<Hoop>& hoops);

/// A level, oval hoop.
struct Ring {
  float y;
  engine::Vec2 radii;
  engine::Color color = engine::kWhite;
  float forward = 0;

  Ring(float height, float radius, engine::Color band = engine::kWhite, float shift = 0)
      : Ring(height, engine::Vec2(radius), band, shift) {}
  Ring(float height, engine::Vec2 oval, engine::Color band = engine::kWhite, float shift = 0)
      : y(height), radii(oval), color(band), forward(shift) {}
};

engine::Mesh loft(const std::vector<Ring>& rings, int sides);

}  // namespace scenes
