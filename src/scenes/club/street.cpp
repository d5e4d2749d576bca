/*
 * Builds what stands outside the club: pavement and road markings, a backdrop of towers, trees,
 * lamps, two cars and the entrance with its doorman. `buildStreet` hangs everything under one
 * parent, in units measured from the front wall. The ground, tower and entrance helpers add their
 * own models, while the tree, lamp and car helpers return a mesh that `buildStreet` places. The
 * tree and lamp meshes are built once and shared by all their copies, so a change to one shows
 * everywhere.
 */
#include "engine/assets/resources.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "scenes/club/hall.hpp"
#include "scenes/club/shapes.hpp"
#include "scenes/people/person.hpp"

namespace scenes::club {
namespace {

using engine::addModel;
using engine::kUp;
using engine::kWhite;
using engine::Object;
using engine::shaded;

// The street runs from the front wall towards negative z: 4 of pavement, then a road 6 wide up to
// the far kerb. Kerbs, lamps and cars follow `kFrontWall`, but the towers and the side rows of
// trees have fixed places.
constexpr float kKerb = kFrontWall - 4, kFarKerb = kKerb - 6, kTownEdge = 24;
const Color kPavement = rgb(0x4C4590), kLampLight = rgb(0xFFE2A0);

struct Tower {
  Vec2 place;
  Vec3 size;
  std::uint32_t tint;
};

// Two rows. The first six stand at z 11.5 to 14 and are at most 10.5 tall; the five behind them,
// at z 19 to 21, are 15 tall and so show above.
const Tower kTowers[] = {
    {{-14.5f, 12}, {6, 9, 6}, 0xD8C4FF},   {{-8, 13}, {6, 6, 5}, 0xFFD0E8},
    {{-2, 14}, {5, 9, 5}, 0xC4DCFF},       {{3.5f, 13.5f}, {5, 7.5f, 5}, 0xFFFFFF},
    {{9.2f, 13}, {5, 10.5f, 5}, 0xFFD0E8}, {{15.5f, 11.5f}, {6, 7.5f, 6}, 0xC4DCFF},
    {{-16, 20}, {8, 15, 6}, 0xB0A8E0},     {{-7.5f, 20}, {8, 15, 6}, 0xA0B0E0},
    {{1, 21}, {8, 15, 6}, 0xB8A0D8},       {{9.5f, 20}, {8, 15, 6}, 0xA0B0E0},
    {{18, 19}, {8, 15, 6}, 0xB0A8E0},
};

void addTowers(Object& street) {
  constexpr float kWindowsSpan = 4;
  MeshBuilder fronts;
  for (const Tower& tower : kTowers) {
    const Vec3 foot{tower.place.x, 0, tower.place.y};
    const Color tint = rgb(tower.tint);
    MeshBuilder quad;
    // The quad is centred on its own middle, so it goes up by half the height and forward by half
    // the depth to lie on the tower's front.
    quad.quad(Vec2(tower.size), tint).glowing().at(foot + Vec3(0, tower.size.y, -tower.size.z) / 2.f);
    engine::Mesh front = *quad.build();
    // Stretches the texture coordinates with the size, so that windows are equally large on every
    // tower: a front of 6 by 9 has its coordinates multiplied by 1.5 and 2.25.
    for (auto& vertex : front.vertices) vertex.uv *= Vec2(tower.size) / kWindowsSpan;
    fronts.add(front);
    MeshBuilder shells;
    // The window quad takes the place of the front face, and the slab and plane below cover the
    // open top.
    shells.box(tower.size, rgb(0x2C2570) * tint).without(-kUp).without(kUp).without(-engine::kForward).at(foot);
    block(shells, {tower.size.x + 0.3f, 0.3f, tower.size.z + 0.3f}, rgb(0x54489F) * tint).at(foot + kUp * tower.size.y);
    // At 0.32 the roof lies 0.02 above the slab, which is 0.3 thick, so the two don't flicker
    // through each other.
    shells.plane(Vec2(tower.size.x, tower.size.z) - 0.5f, rgb(0x322A74) * tint).at(foot + kUp * (tower.size.y + 0.32f));
    block(shells, {1.4f, 0.8f, 1.1f}, rgb(0x6458B4) * tint).at(foot + Vec3(1, tower.size.y + 0.3f, 0));
    addModel(street, "Tower", shells.build());
  }
  auto& windows = addModel(street, "Windows", fronts.build());
  windows.material = engine::makeMaterial();
  windows.material->mainTexture = engine::loadTexture("club/windows", true);
}

void addGround(Object& street) {
  MeshBuilder model;
  // Lays a flat rectangle between two corners given as x and z. Overlapping pieces need rising
  // heights: joints at 0.005, the carpet's border at 0.02, the carpet at 0.035.
  const auto pave = [&](Vec2 low, Vec2 high, Color color, float height = 0) {
    model.plane(high - low, color).at((low.x + high.x) / 2, height, (low.y + high.y) / 2);
  };
  pave({-kTownEdge, kKerb}, {kTownEdge, kFrontWall}, kPavement);
  pave({-kTownEdge, kFarKerb - 10}, {kTownEdge, kFarKerb}, kPavement);
  // The ground beside the hall, left and right, leaves the hall's own width free.
  pave({-kTownEdge, kFrontWall}, {-kHalfWidth, 10}, rgb(0x2A5F78));
  pave({kHalfWidth, kFrontWall}, {kTownEdge, 10}, rgb(0x2A5F78));
  for (const float kerb : {kKerb, kFarKerb})
    block(model, {2 * kTownEdge, 0.12f, 0.3f}, shaded(kPavement, 0.25f)).at(0, 0, kerb);
  const Color joint = shaded(kPavement, -0.16f);
  pave({-kTownEdge, kKerb + 1.96f}, {kTownEdge, kKerb + 2.04f}, joint, 0.005f);
  // With the long joint halfway across the pavement, these cut its depth of 4 into slabs of 2 by
  // 2.
  for (float x = -14; x <= 14; x += 2) pave({x - 0.03f, kKerb}, {x + 0.03f, kFrontWall}, joint, 0.005f);
  for (float x = -16; x < 16; x += 3.2f) {
    pave({x, kKerb - 3.1f}, {x + 1.6f, kKerb - 2.9f}, rgb(0xB9AEE8));
  }
  // The border is 0.12 wider than the carpet on either side. Both start at 0.15, where the kerb
  // stone (0.3 deep, centred on the kerb) ends, and run on past the front wall.
  pave({-1.2f, kKerb + 0.15f}, {1.2f, kFrontWall + 3.1f}, kBrass, 0.02f);
  pave({-1.08f, kKerb + 0.15f}, {1.08f, kFrontWall + 3.1f}, rgb(0xE0295C), 0.035f);
  addModel(street, "Ground", model.build());
}

engine::MeshPtr treeMesh() {
  MeshBuilder model;
  model.shadow({1.3f, 1.3f}).at(0, 0.03f, 0);
  model.rod({0, 0, 0}, {0, 1.2f, 0}, 0.15f, rgb(0x7A4B38), 4);
  model.sphere(1.05f, rgb(0x38B894), 6, 4).fadedDownTo(rgb(0x1B5C74)).at(0, 1.9f, 0);
  return model.build();
}

engine::MeshPtr lampMesh() {
  MeshBuilder model;
  pool(model, 2.4f, kLampLight, 0.4f);
  model.lathe({{0.16f, 0}, {0.06f, 0.5f}, {0.05f, 2.5f}}, kMidnight, 4);
  model.sphere(0.26f, kWhite, 6, 3).fadedDownTo(kLampLight).glowing().at(0, 2.7f, 0);
  return model.build();
}

// A car along the x axis with its front at positive x, where its light falls. Wheels are made for
// the negative z side alone, so a car turned round would show a side without them.
engine::MeshPtr carMesh(float length, Color paint) {
  const float end = length / 2;
  MeshBuilder model;
  model.shadow({end + 0.9f, 1.5f}).at(0, 0.03f, 0);
  model.roundedBox({length, 0.62f, 1.6f}, 0.18f, paint).without(-kUp).at(0, 0.22f, 0);
  model.prism({{0.45f - end, 0.84f}, {0.85f - end, 1.36f}, {end - 1.5f, 1.36f}, {end - 0.95f, 0.84f}}, 1.36f,
              rgb(0x2A3F8F));
  // Posts between the windows, one unit apart and slightly wider than the glass. A length of 5.6
  // gives them at -1.1, -0.1 and 0.9; a length of 3.6 gives a single one at -0.1.
  for (float x = 1.7f - end; x < end - 1.6f; x += 1) block(model, {0.12f, 0.52f, 1.4f}, paint).at(x, 0.84f, 0);
  // The glass is 2.35 shorter at its top than the car and centred at -0.325, whatever the length,
  // so this roof overhangs it by about 0.05 at both ends.
  block(model, {length - 2.25f, 0.08f, 1.42f}, paint).at(-0.32f, 1.35f, 0);
  for (const float x : {0.8f - end, end - 0.8f}) {
    drum(model, 0.34f, 0.2f, kMidnight, kMidnight, 8).turned(-90, 0, 0).at(x, 0.34f, -0.64f);
    model.disc(0.16f, kWhite, rgb(0xC9D2F0), 6).turned(-90, 0, 0).at(x, 0.34f, -0.86f);
  }
  pool(model, 1, kLampLight, 0.35f).scaled({1.8f, 1, 1.1f}).at(end + 1.2f, 0, 0);
  return model.build();
}

void addEntrance(Object& street) {
  MeshBuilder model;
  for (const float side : {-1.f, 1.f}) {
    ropeBarrier(model, {1.45f * side, 0, -1.2f}, {1.45f * side, 0, -3.2f});
    block(model, {0.6f, 1.3f, 0.6f}, kBrass).at(1.6f * side, 0, 0);
    model.sphere(0.27f, kWhite, 6, 3).fadedDownTo(kNeonPink).glowing().at(1.6f * side, 1.55f, 0);
  }
  // The model's origin is on the front wall, so the places above and the doorman's, who is its
  // child, are relative to the doorway.
  Object& door = addModel(street, "Entrance", model.build(), {0, 0, kFrontWall}).object();
  const Look doorman{rgb(0xB97A4E),    rgb(0x2F2638),  rgb(0x2F2A4A),  rgb(0x2F2A4A),    kNeonPink,
                     HairStyle::Short, Outfit::Jacket, Headwear::None, FaceExtra::Shades};
  liftChin(addPerson(door, "Doorman", doorman, Detail::Crowd, {2.4f, 0, -1.6f})).object.localRotation =
      engine::euler(0, 200, 0);
}

}  // namespace

void buildStreet(Object& parent) {
  addGround(parent);
  addTowers(parent);
  addEntrance(parent);
  const engine::MeshPtr tree = treeMesh(), lamp = lampMesh();
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-9.f, -4.f, 1.f, 6.f}) addModel(parent, "Tree", tree, {11.4f * side, 0, z});
    for (const float x : {2.5f, 7.5f}) addModel(parent, "Tree", tree, {x * side, 0, kFarKerb - 2.5f});
    addModel(parent, "Lamp", lamp, {5.2f * side, 0, kKerb + 0.7f});
  }
  // The middle of the road is at `kKerb - 3`: the limousine stands in the near lane and the taxi
  // in the far one.
  addModel(parent, "Limousine", carMesh(5.6f, rgb(0xE070B4)), {-1.2f, 0, kKerb - 1.4f});
  addModel(parent, "Taxi", carMesh(3.6f, kBrass), {5.5f, 0, kKerb - 4.6f});
}

}  // namespace scenes::club
