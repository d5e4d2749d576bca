#pragma once

#include <vector>

#include "engine/render/mesh_builder.hpp"

// The club's colours, and the shapes that its furniture is made of. Lengths are metres; the camera looks along +z.
namespace scenes::club {

using engine::Color;
using engine::MeshBuilder;
using engine::rgb;
using engine::Vec2;
using engine::Vec3;

inline const Color kNeonPink = rgb(0xFF5CB8), kNeonBlue = rgb(0x45E0FF), kNeonAmber = rgb(0xFFD24A);
inline const Color kBrass = rgb(0xFFC23D), kMidnight = rgb(0x241659), kLeaf = rgb(0x35C98A);

/// A point on a circle about y, at an angle from +z toward +x.
Vec3 around(float radius, float degrees, float height = 0);

/// Sweeps an outline of (radius, height) points, from the inside over the top to the outside, through `degrees`
/// centred on +z. The segments take the colours in turn.
MeshBuilder::Shape arc(MeshBuilder& model, const std::vector<Vec2>& outline, float degrees, int segments,
                       const std::vector<Color>& colors);
/// A cylinder without its underside, and with a top of its own colour.
MeshBuilder::Shape drum(MeshBuilder& model, float radius, float height, Color side, Color top, int sides);
/// A box without the faces that the camera never sees, darker toward its foot.
MeshBuilder::Shape block(MeshBuilder& model, Vec3 size, Color color);
/// Light spilled on a floor.
MeshBuilder::Shape pool(MeshBuilder& model, float radius, Color color, float strength);
MeshBuilder::Shape palm(MeshBuilder& model, Color pot);
MeshBuilder::Shape bottle(MeshBuilder& model, Color glass);
/// Two posts with a rope that sags between them.
MeshBuilder::Shape ropeBarrier(MeshBuilder& model, Vec3 from, Vec3 to);

}  // namespace scenes::club
