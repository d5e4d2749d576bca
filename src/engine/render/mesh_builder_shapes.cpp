/*
 * Builds the basic solids and flat patches from vertices and triangles appended to the builder's
 * shared mesh_. The methods that add vertices themselves open a group first and count indices from
 * shape.first_ or from the current size of mesh_.vertices, so vertices must be added in the exact
 * order that the index arithmetic expects. Round shapes take their directions from around, and
 * cylinder, cone, sphere and rod get their curved sides from lathe. prism cuts its caps with
 * triangulate and raises its walls with face.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/mesh_builder.hpp"

namespace engine {
namespace {

using Shape = MeshBuilder::Shape;

/// Outlines that bend by less than this (as a cosine, about 50 degrees) are shaded as one curve.
constexpr float kSmoothBend = 0.64f;

// The half step gives 4 sides the angles 45, 135, 225 and 315 degrees, hence a square with edges
// parallel to x and z. Angles run from +z towards +x, and side == sides is the first side again.
Vec3 around(int side, int sides) {
  const float angle = 2 * kPi * (float(side % sides) + 0.5f) / float(sides);
  return {std::sin(angle), 0, std::cos(angle)};
}

// Twice the signed area of the triangle: above 0 when c lies left of the way from a to b, 0 when
// the three are in line. (0, 0), (1, 0), (0, 1) gives 1.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// To the right of the way from one point to the next.
Vec2 outward(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

/// Cuts an anticlockwise polygon into triangles, one protruding corner at a time.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& points) {
  // The points not yet cut away, in order. Each cut drops one, so n points give n - 2 triangles,
  // and fewer than three give none.
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
    const std::size_t count = left.size();
    const std::array<int, 3> ear{left[at % count], left[(at + 1) % count], left[(at + 2) % count]};
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    // A corner can't be cut while it bends inwards or another point lies in or on its triangle.
    // Points equal to one of the three don't count, or a repeated point would block its own
    // neighbours.
    const bool blocked = turn(a, b, c) < 0 || std::ranges::any_of(left, [&](int other) {
                           const Vec2 p = points[other];
                           const bool corner = p == a || p == b || p == c;
                           return !corner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
                         });
    // Once as many tries in a row have failed as there are points left, the next corner is cut
    // regardless. An outline that crosses itself could otherwise keep the loop going forever.
    if (blocked && ++misses <= count) continue;
    misses = 0;
    triangles.push_back(ear);
    left.erase(left.begin() + (at + 1) % count);
  }
  return triangles;
}

}  // namespace

// The triangles fan out from the first corner, so the corners must form a convex polygon,
// anticlockwise as seen from the front.
Shape MeshBuilder::face(const std::vector<Vec3>& corners, Color color) {
  const Shape shape = group();
  Vec3 normal(0);
  for (std::size_t i = 2; i < corners.size(); ++i)
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  // Corners without area, such as fewer than three, leave the group empty, as a zero normal can't
  // be normalised. prism relies on this where its outline repeats a point.
  if (normal == Vec3(0)) return shape;
  const auto first = static_cast<std::uint32_t>(shape.first_);
  for (const Vec3 corner : corners) vertex(corner, glm::normalize(normal), color);
  for (std::uint32_t i = 2; i < corners.size(); ++i) triangle(first, first + i - 1, first + i);
  return shape;
}

Shape MeshBuilder::box(Vec3 size, Color color) { return roundedBox(size, 0, color); }

// Each corner has a vertex on each of its three faces. The bevels join those, and so shade from one face to the next.
Shape MeshBuilder::roundedBox(Vec3 size, float bevel, Color color) {
  const Shape shape = group();
  const Vec3 half = glm::abs(size) / 2.f;
  // More than half the shortest edge would push corners past the middle. At 0 the three vertices
  // of a corner coincide, the bevels have no area, and a plain box remains.
  bevel = std::min({bevel, half.x, half.y, half.z});
  // Follows the order in which the loop below adds vertices: corner 5 on axis 2 is at offset 17.
  const auto index = [&](int corner, int axis) { return static_cast<std::uint32_t>(shape.first_ + corner * 3 + axis); };
  const auto join = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  };

  for (int corner = 0; corner < 8; ++corner) {
    // The bits of corner pick its sides: 1 for +x, 2 for +y, 4 for +z. Corner 5 lies at +x, -y,
    // +z.
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      // Only the face's own axis reaches the full half size; the other two stop short by the
      // bevel. A cube of size 2 with bevel 0.25 gets (1, 0.75, 0.75), (0.75, 1, 0.75) and (0.75,
      // 0.75, 1) at corner 7.
      Vec3 normal(0), position = sign * (half - bevel);
      normal[axis] = sign[axis];
      position[axis] = sign[axis] * half[axis];
      vertex(position, normal, color, (Vec2(axis == 0 ? sign.z : sign.x, axis == 1 ? sign.z : sign.y) + 1.f) / 2.f);
    }
    triangle(index(corner, 0), index(corner, 1), index(corner, 2));
  }
  // Each axis yields the two faces across it and the four bevels along it, 6 and 12 in all.
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const int along = 1 << axis, stepU = 1 << u, stepV = 1 << v;
    for (const int side : {0, along}) {
      join(index(side, axis), index(side | stepU, axis), index(side | stepU | stepV, axis), index(side | stepV, axis));
    }
    // Here u and v stand for faces: each strip runs from the edge's vertices on one face to those
    // on the other.
    for (const int edge : {0, stepU, stepV, stepU | stepV}) {
      join(index(edge, u), index(edge | along, u), index(edge | along, v), index(edge, v));
    }
  }
  return shape.at(0, half.y, 0);
}

Shape MeshBuilder::cylinder(float radius, float height, Color color, int sides) {
  return cone(radius, radius, height, color, sides);
}

Shape MeshBuilder::cone(float bottomRadius, float topRadius, float height, Color color, int sides) {
  const Shape shape = group();
  lathe({{bottomRadius, 0}, {topRadius, height}}, color, sides);
  for (const auto& [radius, y, normal] : {std::tuple(bottomRadius, 0.f, -kUp), std::tuple(topRadius, height, kUp)}) {
    // The caps need vertices of their own, since those of lathe carry the slope's normals and
    // would round off the rim.
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int side = 0; side < sides; ++side) vertex(around(side, sides) * radius + kUp * y, normal, color);
    for (int side = 2; side < sides; ++side) triangle(first, first + side - 1, first + side);
  }
  return shape;
}

// Spins points of (radius, height) about the y axis. The outline must keep the solid on its left,
// as it does going up the outside, or the normals point inwards.
Shape MeshBuilder::lathe(const std::vector<Vec2>& outline, Color color, int sides) {
  const Shape shape = group();
  const auto ring = [&](std::size_t point, Vec2 normal) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int side = 0; side < sides; ++side) {
      const Vec3 out = around(side, sides);
      vertex(out * outline[point].x + kUp * outline[point].y, out * normal.x + kUp * normal.y, color,
             {float(side) / float(sides), float(point) / float(outline.size() - 1)});
    }
    return first;
  };

  std::uint32_t upper = 0;
  bool smooth = false;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    const Vec2 normal = outward(outline[i], outline[i + 1]);
    const Vec2 next = i + 2 < outline.size() ? outward(outline[i + 1], outline[i + 2]) : Vec2(0);
    // Sharing a ring lets the shading flow across the joint; a sharp bend gets a second ring in
    // the same place. Three points that bend by 30 degrees make 3 rings, by 90 degrees 4.
    const std::uint32_t lower = smooth ? upper : ring(i, normal);
    // After the last segment next is zero, and a repeated point makes a zero normal. Either gives
    // a dot of 0, so the edge is hard.
    smooth = glm::dot(normal, next) > kSmoothBend;
    upper = ring(i + 1, smooth ? glm::normalize(normal + next) : normal);
    for (int side = 0; side < sides; ++side) {
      const int after = (side + 1) % sides;
      triangle(lower + side, lower + after, upper + after);
      triangle(lower + side, upper + after, upper + side);
    }
  }
  return shape;
}

Shape MeshBuilder::sphere(float radius, Color color, int sides, int rings) {
  const Shape shape = group();
  std::vector<Vec2> outline;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = kPi * float(ring) / float(rings);
    // Sets the poles to exactly 0, which the sine of a rounded pi misses. With 4 rings the radii
    // are 0, 0.71, 1, 0.71, 0.
    outline.emplace_back(ring % rings == 0 ? 0 : std::sin(angle), -std::cos(angle));
  }
  lathe(outline, color, sides);
  // On a unit sphere a position is its own normal, so this has to precede the scaling. It also
  // smooths the hard edges that lathe leaves when there are few rings.
  for (std::size_t i = shape.first_; i < mesh_.vertices.size(); ++i)
    mesh_.vertices[i].normal = mesh_.vertices[i].position;
  return shape.scaled(radius);
}

Shape MeshBuilder::torus(float radius, float thickness, Color color, int sides, int tubeSides) {
  const Shape shape = group();
  // Both directions wrap, which joins the last ring to the first without extra vertices.
  const auto index = [&](int side, int round) {
    return static_cast<std::uint32_t>(shape.first_ + side % sides * tubeSides + round % tubeSides);
  };
  for (int side = 0; side < sides; ++side) {
    for (int round = 0; round < tubeSides; ++round) {
      const Vec3 out = around(side, sides), tube = around(round, tubeSides);
      // Within the tube, x points away from the axis and z becomes up. radius reaches the tube's
      // middle: 1 with a thickness of 0.25 spans at most 0.75 to 1.25.
      const Vec3 normal = out * tube.x + kUp * tube.z;
      vertex(out * radius + normal * thickness, normal, color);
    }
  }
  for (int side = 0; side < sides; ++side) {
    for (int round = 0; round < tubeSides; ++round) {
      triangle(index(side, round), index(side + 1, round), index(side + 1, round + 1));
      triangle(index(side, round), index(side + 1, round + 1), index(side, round + 1));
    }
  }
  return shape;
}

Shape MeshBuilder::prism(const std::vector<Vec2>& outline, float depth, Color color) {
  const Shape shape = group();
  std::vector<Vec2> points = outline;
  float area = 0;
  // A negative sum means clockwise. Both triangulate and the walls' normals need the points
  // anticlockwise.
  for (std::size_t i = 2; i < points.size(); ++i) area += turn(points[0], points[i - 1], points[i]);
  if (area < 0) std::ranges::reverse(points);

  const float half = depth / 2;
  const auto triangles = triangulate(points);
  for (const float side : {-1.f, 1.f}) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vec2 point : points) vertex({point, side * half}, kForward * side, color);
    for (const auto& [a, b, c] : triangles) triangle(first + a, first + b, first + c);
  }
  // Four vertices for each wall keep the edges sharp. The modulo closes the outline, so its first
  // point need not be repeated.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    face({{a, -half}, {b, -half}, {b, half}, {a, half}}, color);
  }
  return shape;
}

Shape MeshBuilder::quad(Vec2 size, Color color) { return plane(size, color).turned(-90, 0, 0); }

Shape MeshBuilder::plane(Vec2 size, Color color, int columns, int rows) {
  const Shape shape = group();
  // Every vertex past the first row and column closes the cell behind it. With 2 columns, vertex 4
  // has before = 1 and adds (0, 1, 4) and (0, 4, 3). Both counts must be at least 1, since uv
  // divides by them.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows), place = (uv - 0.5f) * size;
      const std::uint32_t corner = vertex({place.x, 0, place.y}, kUp, color, uv);
      if (row == 0 || column == 0) continue;
      const std::uint32_t before = corner - columns - 1;
      triangle(before - 1, before, corner);
      triangle(before - 1, corner, corner - 1);
    }
  }
  return shape;
}

Shape MeshBuilder::disc(float radius, Color middle, Color rim, int sides) {
  const Shape shape = group();
  const std::uint32_t center = vertex(Vec3(0), kUp, middle, Vec2(0.5f));
  for (int side = 0; side < sides; ++side) {
    const Vec3 out = around(side, sides);
    vertex(out * radius, kUp, rim, (Vec2(out.x, out.z) + 1.f) / 2.f);
  }
  for (int side = 0; side < sides; ++side) triangle(center, center + 1 + side, center + 1 + (side + 1) % sides);
  return shape;
}

Shape MeshBuilder::shadow(Vec2 radii, float strength) {
  // It fades from its very middle, so that has to be darker than the patch is meant to look.
  const Color shade = rgb(0x140A24, std::min(strength * 1.8f, 0.95f));
  // A strength of 0.5 gives the middle an alpha of 0.9; from about 0.53 the cap of 0.95 holds.
  return disc(1, shade, withAlpha(shade, 0), 10).glowing().scaled({radii.x, 1, radii.y});
}

Shape MeshBuilder::rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  // lathe builds it upright; the quarter turn lays it along the axis that lookRotation then aims
  // from one end to the other. Its ends stay open.
  return lathe({{radius, 0}, {radius, glm::distance(from, to)}}, color, sides)
      .turned(lookRotation(to - from) * euler(90, 0, 0))
      .at(from);
}

}  // namespace engine
