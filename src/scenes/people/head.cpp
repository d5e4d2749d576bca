#include "scenes/people/head.hpp"

#include <array>

#include "engine/render/mesh_builder.hpp"
#include "scenes/people/sculpt.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::kWhite;
using engine::MeshBuilder;
using engine::rgb;
using engine::Vec2;
using engine::Vec3;

const Vec3 kSkullCentre{0, 0.24f, 0.01f};
const Vec3 kSkullRadii{0.295f, 0.27f, 0.27f};
const Color kInk = rgb(0x2A1A2E);

int sidesOf(Detail detail) { return detail == Detail::Full ? 10 : 8; }

/// `angles` are degrees to the right of the nose and above it.
Vec3 direction(Vec2 angles) {
  const Vec2 a = glm::radians(angles);
  return {std::sin(a.x) * std::cos(a.y), std::sin(a.y), std::cos(a.x) * std::cos(a.y)};
}

Vec3 onSkull(Vec2 angles, float reach = 1) { return kSkullCentre + direction(angles) * kSkullRadii * reach; }

void addSkull(MeshBuilder& model, const Look& look, Detail detail) {
  std::vector<float> levels{-90, -56, -27, 2, 32, 62};
  if (detail == Detail::Crowd) levels = {-90, -45, -5, 40};
  if (look.hairStyle == HairStyle::Bald) levels.push_back(90);
  std::vector<Ring> rings;
  for (const float level : levels) {
    const Vec3 way = direction({0, level});
    rings.emplace_back(way.y * kSkullRadii.y, Vec2(kSkullRadii.x, kSkullRadii.z) * way.z, look.skin);
  }
  model.add(loft(rings, sidesOf(detail))).at(kSkullCentre);
}

/// Paints features on the skull, each a little above those of lower layers.
class FacePainter {
 public:
  FacePainter(MeshBuilder& model, Detail detail) : model_(model), fine_(detail == Detail::Full) {}

  /// A convex shape, anticlockwise in angles.
  MeshBuilder::Shape patch(const std::vector<Vec2>& corners, Color color, int layer = 0) const {
    engine::Mesh mesh;
    for (const Vec2 corner : corners) {
      mesh.vertices.push_back({onSkull(corner, 1.015f + 0.022f * float(layer)), direction(corner), Vec2(0), color});
    }
    for (std::uint32_t next = 2; next < corners.size(); ++next)
      mesh.solid.insert(mesh.solid.end(), {0, next - 1, next});
    return model_.add(mesh);
  }

  MeshBuilder::Shape oval(Vec2 centre, Vec2 radii, Color color, int corners, int layer = 0) const {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < corners; ++corner) {
      const float angle = 2 * engine::kPi * (float(corner) + 0.5f) / float(corners);
      outline.push_back(centre + radii * Vec2(-std::sin(angle), std::cos(angle)));
    }
    return patch(outline, color, layer);
  }

  void eyes(const Look& look) const {
    const bool glasses = look.extra == FaceExtra::Glasses;
    for (const float side : {-1.f, 1.f}) {
      const Vec2 eye{22 * side, -1};
      if (look.extra == FaceExtra::Shades) {
        oval(eye, {18, 13}, kInk, 8, 1);
        oval(eye + Vec2(6, 3), {6, 3}, rgb(0x9FE4FF), 4, 3).glowing();
        continue;
      }
      if (glasses) oval(eye, {18, 17}, rgb(0xB02E4A), 8);
      if (glasses) oval(eye, {14.5f, 13.5f}, rgb(0xF2FAFF), 8, 1);
      oval(eye, glasses ? Vec2(6, 8) : Vec2(7.5f, 10.5f), kInk, fine_ ? 8 : 6, glasses ? 2 : 0);
      oval(eye + Vec2(2.2f, 3.6f), Vec2(3.2f), kWhite, 4, glasses ? 3 : 1).glowing();
      if (fine_ && !glasses) brow(side, engine::shaded(look.hair, -0.25f));
    }
    if (look.extra == FaceExtra::Shades || glasses) oval({0, 3}, {8, 3}, glasses ? rgb(0xB02E4A) : kInk, 4);
  }

  void smile(const Look& look) const {
    const int layer = look.extra == FaceExtra::Beard ? 4 : 0;
    patch({{-13, -19}, {-10, -27}, {-4, -32}, {4, -32}, {10, -27}, {13, -19}}, rgb(0x8E2238), layer);
    if (!fine_) return;
    patch({{-10.5f, -20}, {-9, -23.5f}, {9, -23.5f}, {10.5f, -20}}, kWhite, layer + 1);
    if (look.extra == FaceExtra::Beard) return;
    const Color blush = glm::mix(look.skin, rgb(0xFF5C6E), 0.38f);
    for (const float side : {-1.f, 1.f}) oval({39 * side, -19}, {9, 6}, blush, 6);
  }

  void whiskers(const Look& look) const {
    if (look.extra == FaceExtra::Moustache) {
      patch({{0, -10}, {0, -17}, {13, -21}, {23, -13}, {8, -9}}, look.hair, 2);
      patch({{0, -17}, {0, -10}, {-8, -9}, {-23, -13}, {-13, -21}}, look.hair, 2);
    } else if (look.extra == FaceExtra::Beard) {
      const std::vector<Ring> beard{{-0.1f, 0, look.hair, 0.17f},
                                    {-0.02f, {0.17f, 0.13f}, look.hair, 0.08f},
                                    {0.15f, {0.305f, 0.235f}, look.hair, 0.035f}};
      model_.add(loft(beard, 8));
    }
  }

 private:
  /// Raised toward the nose, which makes the face friendly.
  void brow(float side, Color color) const {
    patch({{18, 22.5f}, {15, 18.5f}, {31, 18}, {27, 22}}, color).scaled({side, 1, 1});
  }

  MeshBuilder& model_;
  bool fine_;
};

void addEars(MeshBuilder& model, Color skin) {
  for (const float side : {-1.f, 1.f}) {
    model.sphere(0.06f, skin, 4, 2).scaled({0.8f, 1.1f, 0.8f}).at(onSkull({88 * side, -12}, 0.99f));
  }
}

void addHeadphones(MeshBuilder& model, Color color) {
  for (const float side : {-1.f, 1.f}) {
    model.add(loft({{0, 0.125f, color}, {0.09f, 0.11f, kWhite}, {0.11f, 0}}, 6))
        .turned(0, 0, -90 * side)
        .at(onSkull({90 * side, -4}, 0.95f));
    for (const float from : {10.f, 50.f}) {
      model.rod(onSkull({90 * side, from}, 1.2f), onSkull({90 * side, from + 41}, 1.2f), 0.035f, color, 4);
    }
  }
}

void addSquid(MeshBuilder& model, Color color) {
  model.add(loft({{-0.03f, 0.31f, color}, {0.12f, 0.3f, color}, {0.3f, 0.19f, color}, {0.5f, 0}}, 8));
  model.prism({{-0.27f, 0.33f}, {0, 0.56f}, {0.27f, 0.33f}}, 0.05f, engine::shaded(color, 0.35f));
  for (const float side : {-1.f, 1.f}) {
    model.sphere(0.07f, kWhite, 5, 3).at(0.12f * side, 0.1f, 0.25f);
    model.sphere(0.04f, kInk, 4, 2).at(0.125f * side, 0.1f, 0.305f);
    for (const float z : {0.06f, -0.14f}) {
      model.add(loft({{-0.34f, 0, color}, {-0.22f, 0.055f, color}, {0.04f, 0.06f}}, 4))
          .turned(0, 0, 16 * side)
          .at(0.27f * side, 0, z);
    }
  }
}

void addHeadwear(MeshBuilder& model, const Look& look, int sides) {
  const Color color = look.accent;
  if (look.headwear == Headwear::Headphones) return addHeadphones(model, color);

  // Hats are made about the middle of their rim, and sit pushed back so that they never shade the eyes.
  const auto hat = model.group();
  switch (look.headwear) {
    case Headwear::Cap:
      model.add(loft({{-0.03f, 0.32f, color}, {0.12f, 0.27f, color}, {0.21f, 0}}, sides));
      model.sphere(0.23f, kWhite, 6, 2).scaled({1.15f, 0.14f, 1}).turned(14, 0, 0).at(0, 0, 0.29f);
      break;
    case Headwear::Trilby:
      model.add(loft({{-0.02f, 0.26f, color},
                      {0, 0.41f, color},
                      {0.02f, 0.29f, look.top},
                      {0.09f, 0.275f, color},
                      {0.23f, 0.23f, color},
                      {0.22f, 0}},
                     8));
      break;
    case Headwear::Bow:
      for (const float side : {-90.f, 90.f}) {
        const float lift = look.hairStyle == HairStyle::Curls ? 0.24f : 0.16f;
        model.add(loft({{0, 0.015f, color}, {0.14f, {0.1f, 0.05f}, color}, {0.16f, 0}}, 4))
            .turned(0, 0, side - 25)
            .at(0.16f, lift, 0.13f);
      }
      break;
    case Headwear::BobbleHat:
      model.add(loft({{-0.04f, 0.3f}, {0.01f, 0.35f}, {0.08f, 0.3f, color}, {0.27f, 0.18f, color}, {0.46f, 0}}, 8));
      model.sphere(0.085f, kWhite, 5, 3).at(0, 0.46f, 0);
      break;
    case Headwear::WitchHat:
      model.add(loft({{-0.02f, 0.26f, color},
                      {0, 0.47f, color},
                      {0.04f, 0.29f, rgb(0xFFC531)},
                      {0.12f, 0.25f, color},
                      {0.36f, 0.1f, color},
                      {0.54f, 0, color, -0.14f}},
                     8));
      break;
    case Headwear::SquidHat: addSquid(model, color); break;
    default: return;
  }
  hat.at(0, 0.14f, 0).turned(-14, 0, 0).at(kSkullCentre);
}

/// How far above the nose the hair ends, at the front, the temples, the ears, behind them and at the nape.
struct Haircut {
  std::array<float, 5> hairline;
  float volume = 1.12f;
  float sweep = 0;     ///< Lowers the fringe on one side.
  bool hangs = false;  ///< Falls straight from the widest part of the skull.
};

Haircut haircut(HairStyle style) {
  switch (style) {
    case HairStyle::Curls: return {{36, 28, -8, -32, -40}, 1.36f};
    case HairStyle::Bob: return {{26, 22, -46, -48, -48}, 1.19f, 0, true};
    case HairStyle::Long: return {{42, 18, -62, -82, -88}, 1.19f, 8, true};
    case HairStyle::Ponytail:
    case HairStyle::Buns: return {{40, 22, -10, -36, -44}, 1.12f, 5};
    default: return {{34, 33, 0, -32, -42}, 1.12f, 6};
  }
}

void addScalp(MeshBuilder& model, const Haircut& cut, int sides) {
  std::vector<Hoop> hoops(5, Hoop{{}, kWhite});
  for (int side = 0; side < sides; ++side) {
    const float round = engine::deltaAngle(0, 360 * float(side) / float(sides));
    const float place = std::min(std::abs(round) / 45, 3.999f);
    const auto before = static_cast<std::size_t>(place);
    float edge = glm::mix(cut.hairline[before], cut.hairline[before + 1], place - float(before));
    if (std::abs(round) < 50) edge += cut.sweep * round / 40;

    const auto point = [&](float level, float reach) {
      if (level >= 0 || !cut.hangs) return onSkull({round, level}, reach);
      return onSkull({round, 0}, reach) + Vec3(0, glm::radians(level) * kSkullRadii.y, 0);
    };
    const float middle = edge < -10 ? 8 : glm::mix(edge, 90.f, 0.3f);
    hoops[0].points.push_back(onSkull({round, std::max(edge, -50.f)}, 0.86f));
    hoops[1].points.push_back(point(edge, std::min(cut.volume, 1.22f)));
    hoops[2].points.push_back(point(middle, cut.volume));
    hoops[3].points.push_back(point((middle + 90) / 2, cut.volume));
    hoops[4].points.push_back(onSkull({0, 90}, cut.volume));
  }
  model.add(skinOver(hoops));
}

}  // namespace

engine::MeshPtr headMesh(const Look& look, Detail detail) {
  MeshBuilder model;
  addSkull(model, look, detail);
  const FacePainter face(model, detail);
  face.eyes(look);
  face.smile(look);
  face.whiskers(look);
  if (detail == Detail::Full && !haircut(look.hairStyle).hangs) addEars(model, look.skin);
  addHeadwear(model, look, sidesOf(detail));
  return model.build();
}

engine::MeshPtr hairMesh(HairStyle style, Detail detail) {
  MeshBuilder model;
  const int tuftSides = detail == Detail::Full ? 6 : 5;
  const auto whole = model.group();
  if (style != HairStyle::Bald) addScalp(model, haircut(style), sidesOf(detail));
  switch (style) {
    case HairStyle::Bald:
      for (const float round : {-105.f, -155.f, 155.f, 105.f}) {
        model.sphere(0.12f, kWhite, 5, 3).at(onSkull({round, 8}, 0.9f));
      }
      break;
    case HairStyle::Quiff:
      model.sphere(0.13f, kWhite, tuftSides, 3)
          .scaled({1.5f, 0.8f, 1.1f})
          .turned(-20, 0, 14)
          .at(onSkull({6, 50}, 1.1f));
      break;
    case HairStyle::Ponytail:
      model.add(loft({{-0.4f, 0, kWhite, -0.04f}, {-0.18f, 0.11f, kWhite, -0.08f}, {0, 0.1f}, {0.08f, 0}}, tuftSides))
          .at(onSkull({180, 38}, 1.3f));
      break;
    case HairStyle::Buns:
      for (const float side : {-1.f, 1.f})
        model.sphere(0.125f, kWhite, tuftSides, 3).at(onSkull({98 * side, 46}, 1.3f));
      break;
    default: break;
  }
  whole.fadedDownTo(rgb(0xC4BCC8));
  return model.build();
}

}  // namespace scenes
