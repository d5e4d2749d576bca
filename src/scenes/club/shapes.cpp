/*
 * Adds the club's basic shapes to the caller's MeshBuilder and returns a Shape through which the
 * caller can turn, scale or place the result. Shapes made of several pieces open a group first, so
 * that the returned handle moves them together. around() gives the points from which arc() builds
 * its faces. Blocks, drums and bottles leave out faces toward +z as built, so a caller who turns
 * one far round brings the gap into view.
 */
#include "scenes/club/shapes.hpp"

namespace scenes::club {

using engine::kUp;
using engine::shaded;
using engine::withAlpha;

Vec3 around(float radius, float degrees, float height) {
  return {radius * std::sin(glm::radians(degrees)), height, radius * std::cos(glm::radians(degrees))};
}

MeshBuilder::Shape arc(MeshBuilder& model, const std::vector<Vec2>& outline, float degrees, int segments,
                       const std::vector<Color>& colors) {
  const auto shape = model.group();
  // Edges run from minus half the sweep to plus half: 200 degrees in 10 segments go from -100 to
  // 100 in steps of 20. `segments` must be at least 1, and `colors` must not be empty, as its size
  // is a divisor below.
  const auto point = [&](std::size_t corner, int edge) {
    return around(outline[corner].x, degrees * (float(edge) / float(segments) - 0.5f), outline[corner].y);
  };
  for (int segment = 0; segment < segments; ++segment) {
    for (std::size_t corner = 0; corner + 1 < outline.size(); ++corner) {
      model.face({point(corner, segment), point(corner + 1, segment), point(corner + 1, segment + 1),
                  point(corner, segment + 1)},
                 colors[segment % colors.size()]);
    }
  }
  // An open sweep gets a lid at either end. A full circle has no ends, and an outline of two
  // points encloses no area. The first lid lists its corners in reverse, so that the two wind in
  // opposite directions and both face outward.
  if (degrees < 360 && outline.size() > 2) {
    std::vector<Vec3> first, last;
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
      first.insert(first.begin(), point(corner, 0));
      last.push_back(point(corner, segments));
    }
    model.face(first, colors.front());
    model.face(last, colors.front());
  }
  return shape;
}

MeshBuilder::Shape drum(MeshBuilder& model, float radius, float height, Color side, Color top, int sides) {
  const auto shape = model.group();
  model.lathe({{radius, 0}, {radius, height}}, side, sides).without(engine::kForward);
  model.disc(radius, shaded(top, 0.12f), top, sides).at(0, height, 0);
  return shape;
}

MeshBuilder::Shape block(MeshBuilder& model, Vec3 size, Color color) {
  return model.box(size, color).without(-kUp).without(engine::kForward).fadedDownTo(shaded(color, -0.25f));
}

MeshBuilder::Shape pool(MeshBuilder& model, float radius, Color color, float strength) {
  // Brightest in the middle and clear at the rim. The lift of 0.01 keeps the disc from flickering
  // against the floor.
  return model.disc(radius, withAlpha(color, strength), withAlpha(color, 0), 10).additive().at(0, 0.01f, 0);
}

MeshBuilder::Shape palm(MeshBuilder& model, Color pot) {
  constexpr int kFronds = 6;
  const auto shape = model.group();
  model.cone(0.17f, 0.25f, 0.42f, pot, 6).without(-kUp);
  model.rod({0, 0.4f, 0}, {0, 1.45f, 0}, 0.06f, rgb(0xB9803F), 3);
  for (int frond = 0; frond < kFronds; ++frond) {
    // The leaf is modelled toward +z and then turned into place, at 15, 75, 135 degrees and so on.
    // An even number of fronds keeps the two greens alternating all the way round.
    const auto leaf = model.group();
    const Vec3 left{-0.17f, 1.62f, 0.36f}, right{0.17f, 1.62f, 0.36f};
    model.face({{0, 1.42f, 0}, left, right}, shaded(kLeaf, -0.15f));
    model.face({left, {0, 1.38f, 0.82f}, right}, shaded(kLeaf, frond % 2 ? 0.2f : 0));
    leaf.turned(0, 15 + 360.f * float(frond) / kFronds, 0);
  }
  return shape;
}

MeshBuilder::Shape bottle(MeshBuilder& model, Color glass) {
  return model.lathe({{0.075f, 0}, {0.075f, 0.22f}, {0.02f, 0.42f}}, glass, 4).without(engine::kForward);
}

MeshBuilder::Shape ropeBarrier(MeshBuilder& model, Vec3 from, Vec3 to) {
  const auto shape = model.group();
  for (const Vec3 foot : {from, to}) {
    model.lathe({{0.17f, 0}, {0.04f, 0.1f}, {0.04f, 0.74f}, {0.1f, 0.84f}, {0, 0.94f}}, kBrass, 5).at(foot);
  }
  // A parabola over t from 0 to 1: the rope meets the posts at a height of 0.74 and hangs at 0.74
  // - 1.1 * 0.25 = 0.465 halfway. Four straight rods follow it.
  const auto rope = [&](float t) { return glm::mix(from, to, t) + kUp * (0.74f - 1.1f * t * (1 - t)); };
  for (const float t : {0.f, 0.25f, 0.5f, 0.75f}) model.rod(rope(t), rope(t + 0.25f), 0.045f, rgb(0xF0345A), 3);
  return shape;
}

}  // namespace scenes::club
