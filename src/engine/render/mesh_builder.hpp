#pragma once

#include <vector>

#include "engine/render/mesh.hpp"

namespace engine {

/// Composes one mesh from primitives:
///   model.cylinder(0.3f, 0.1f, oak).at(0, 0.7f, 0);
///   model.sphere(0.1f, amber).glowing().at(0, 1, 0);
/// A shape whose colour is not opaque is blended.
class MeshBuilder {
 public:
  /// The shapes just added. Each change applies at once, about the origin, so the usual order is scale, turn, move.
  class Shape {
   public:
    Shape at(Vec3 offset) const;
    Shape at(float x, float y, float z) const { return at({x, y, z}); }
    Shape turned(float x, float y, float z) const { return turned(euler(x, y, z)); }
    Shape turned(Quat rotation) const;
    /// A negative factor mirrors it.
    Shape scaled(Vec3 factors) const;
    Shape scaled(float factor) const { return scaled(Vec3(factor)); }
    /// Takes no light.
    Shape glowing() const;
    /// Takes no light and adds its own to what is behind: beams and halos.
    Shape additive() const;
    /// Blends its colour toward `bottom` at its lowest point: a cheap soft shade.
    Shape fadedDownTo(Color bottom) const;
    /// Drops the faces that look this way and are never seen, such as `-kUp` for what stands on the floor.
    Shape without(Vec3 facing) const;

   private:
    friend class MeshBuilder;
    Shape(MeshBuilder& builder, std::size_t firstVertex) : builder_(&builder), first_(firstVertex) {}

    MeshBuilder* builder_;
    std::size_t first_;
  };

  // These stand on the origin: their base is at y = 0.
  /// 12 triangles.
  Shape box(Vec3 size, Color color);
  /// With softly shaded, bevelled edges. 44 triangles.
  Shape roundedBox(Vec3 size, float bevel, Color color);
  /// About 4 triangles a side.
  Shape cylinder(float radius, float height, Color color, int sides = 10);
  Shape cone(float bottomRadius, float topRadius, float height, Color color, int sides = 10);
  /// Turns an outline of (radius, height) points, listed from the bottom up, about y. Gentle bends are shaded smooth
  /// and sharp ones stay crisp. An end at radius 0 is closed.
  Shape lathe(const std::vector<Vec2>& outline, Color color, int sides = 10);

  // These are centred on the origin.
  /// 2 x sides x (rings - 1) triangles.
  Shape sphere(float radius, Color color, int sides = 8, int rings = 5);
  /// Lying flat.
  Shape torus(float radius, float thickness, Color color, int sides = 12, int tubeSides = 5);
  /// A simple polygon in x and y, convex or not, given a depth along z.
  Shape prism(const std::vector<Vec2>& outline, float depth, Color color);
  /// Upright, facing -z, with texture coordinates.
  Shape quad(Vec2 size, Color color);
  /// Lying flat, facing up, divided so that lamps can light it unevenly.
  Shape plane(Vec2 size, Color color, int columns = 1, int rows = 1);
  /// Lying flat, facing up, shading from `middle` to `rim`.
  Shape disc(float radius, Color middle, Color rim, int sides = 12);
  /// A soft dark patch for under whatever stands on a floor. Lift it a little clear of that floor.
  Shape shadow(Vec2 radii, float strength = 0.35f);

  /// An open tube between two points.
  Shape rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 5);
  /// One flat convex face, its corners clockwise.
  Shape face(const std::vector<Vec3>& corners, Color color);
  Shape add(const Mesh& other);

  /// Marks a place, so that all that is added after it can be changed together: `auto chair = model.group();`.
  Shape group() { return {*this, mesh_.vertices.size()}; }

  MeshPtr build() const;

 private:
  std::uint32_t vertex(Vec3 position, Vec3 normal, Color color, Vec2 uv = Vec2(0));
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Mesh mesh_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
