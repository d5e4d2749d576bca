/*
 * Builds skins from stacked hoops, joining points of equal index in neighbouring hoops with two
 * triangles each. Ovals are first turned into hoops and then take the same path. Normals and
 * winding both rely on the hoops' direction and their order from the bottom up.
 */
#include "scenes/people/sculpt.hpp"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTextureSpan = 0.3f;

bool same(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; }

Vec3 normalAt(const std::vector<Hoop>& hoops, std::size_t row, std::size_t column) {
  const std::vector<Vec3>& points = hoops[row].points;
  const std::size_t sides = points.size();
  const Vec3 across = points[(column + 1) % sides] - points[(column + sides - 1) % sides];
  const Vec3 below = hoops[row > 0 ? row - 1 : row].points[column];
  const Vec3 above = hoops[std::min(row + 1, hoops.size() - 1)].points[column];
  // At the front, across is +x and upward is +y, whose cross product is +z: out of the body.
  const Vec3 normal = glm::cross(across, above - below);
  // A hoop shrunk to one place has no direction across, so it faces down at the bottom and up
  // elsewhere.
  if (same(across, Vec3(0)) || normal == Vec3(0)) return row == 0 ? -engine::kUp : engine::kUp;
  return glm::normalize(normal);
}

std::uint32_t addHoop(engine::Mesh& mesh, const std::vector<Hoop>& hoops, std::size_t row, engine::Color color) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::size_t column = 0; column < hoops[row].points.size(); ++column) {
    const Vec3 point = hoops[row].points[column];
    mesh.vertices.push_back({point, normalAt(hoops, row, column), Vec2(point) / kTextureSpan, color});
  }
  return first;
}

void addTriangle(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The edge from a to b runs along a hoop; where that hoop is shrunk to one place, the triangle
  // has no area and is left out.
  if (!same(mesh.vertices[a].position, mesh.vertices[b].position)) mesh.solid.insert(mesh.solid.end(), {a, b, c});
}

}  // namespace

engine::Mesh skinOver(const std::vector<Hoop>& hoops) {
  engine::Mesh mesh;
  const auto sides = static_cast<std::uint32_t>(hoops.at(0).points.size());
  std::uint32_t high = 0;
  for (std::size_t row = 0; row + 1 < hoops.size(); ++row) {
    // Bands of one colour share a hoop; a change of colour needs its own vertices to stay crisp.
    const engine::Color color = hoops[row].color;
    // Three hoops of one colour take 3 * sides vertices, and a change at the middle one makes it 4
    // * sides. This must read `high` before the next line moves it up.
    const std::uint32_t low = row > 0 && hoops[row - 1].color == color ? high : addHoop(mesh, hoops, row, color);
    high = addHoop(mesh, hoops, row + 1, color);
    for (std::uint32_t column = 0; column < sides; ++column) {
      const std::uint32_t next = (column + 1) % sides;
      addTriangle(mesh, low + column, low + next, high + column);
      addTriangle(mesh, high + next, high + column, low + next);
    }
  }
  mesh.updateBounds();
  return mesh;
}

engine::Mesh loft(const std::vector<Ring>& rings, int sides) {
  std::vector<Hoop> hoops;
  for (const Ring& ring : rings) {
    Hoop& hoop = hoops.emplace_back(Hoop{{}, ring.color});
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * engine::kPi * float(side) / float(sides);
      // Side 0 lies at the front and a quarter turn at +x, as a hoop requires; a radius of 0
      // closes an end.
      hoop.points.emplace_back(ring.radii.x * std::sin(angle), ring.y, ring.radii.y * std::cos(angle) + ring.forward);
    }
  }
  return skinOver(hoops);
}

}  // namespace scenes
