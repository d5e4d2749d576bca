/*
 * Builds the room of the club as children of one parent: floor, walls, bar, games and palms. A
 * part collects its shapes in a MeshBuilder and becomes a model at the end; pieces that must move
 * together go into a group first, which is then turned, scaled or placed as a whole. The floor and
 * walls follow the hall's constants, but the bar, games and palms stand at fixed coordinates and
 * have to be moved by hand if those constants change. The neon signs and the bartender are objects
 * of their own, not part of a mesh.
 */
#include "scenes/club/hall.hpp"

#include "engine/assets/resources.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "scenes/club/shapes.hpp"
#include "scenes/people/person.hpp"

namespace scenes::club {
namespace {

using engine::addModel;
using engine::kUp;
using engine::kWhite;
using engine::Object;
using engine::shaded;
using engine::withAlpha;

const Color kWall = rgb(0x5B2FB0), kCoping = rgb(0x8E73E8);
const Color kDrinks[] = {kNeonPink, kNeonAmber, kNeonBlue, rgb(0x7CF07A)};
/// The back corners are cut off by slanting walls, from here
const Vec3 kWingInner{3.7f, 0, kBackWall};
/// to here.
const Vec3 kWingOuter{kHalfWidth, 0, 5};

void addFloor(Object& hall) {
  const Vec2 size{2 * kHalfWidth, kBackWall - kFrontWall};
  MeshBuilder model;
  // The plane is 18 by 20 and the hall reaches from z -11.5 to 8.5, so its middle lies at z -1.5
  // and not at the origin.
  model.plane(size, kWhite, 4, 5).at(0, 0, (kBackWall + kFrontWall) / 2);
  auto& floor = addModel(hall, "Floor", model.build());
  floor.material = engine::makeMaterial();
  floor.material->mainTexture = engine::loadTexture("club/carpet", true);
  // One repeat of the carpet covers 2 m: 18 by 20 gives 9 by 10 repeats.
  floor.material->tiling = size / 2.f;
}

/// A wall that faces -z, centred on the origin, with lit panels.
MeshBuilder::Shape addWall(MeshBuilder& model, float length, int panels) {
  const auto wall = model.group();
  model.quad({length, kWallHeight}, rgb(0x2F1B78)).at(0, kWallHeight / 2, 0).fadedDownTo(rgb(0x9A3FC4)).glowing();
  block(model, {length + 0.2f, 0.22f, 0.5f}, kCoping).at(0, kWallHeight, 0.15f);
  block(model, {length, 0.9f, 0.14f}, kMidnight);
  model.quad({length, 0.09f}, kNeonPink).glowing().at(0, 0.86f, -0.09f);
  model.quad({length, 0.08f}, kNeonBlue).glowing().at(0, kWallHeight - 0.2f, -0.04f);
  // There is one pillar more than there are panels, so that both ends get one: a length of 12 with
  // 3 panels puts them at -6, -2, 2 and 6. `panels` must be at least 1, as 0 would divide zero by
  // zero.
  for (int pillar = 0; pillar <= panels; ++pillar) {
    const float x = length * (float(pillar) / float(panels) - 0.5f);
    block(model, {0.32f, kWallHeight, 0.36f}, kWall).without(kUp).at(x, 0, 0);
    model.quad({0.08f, kWallHeight - 1.8f}, kNeonAmber)
        .fadedDownTo(kNeonPink)
        .glowing()
        .at(x, kWallHeight / 2 + 0.3f, -0.2f);
  }
  return wall;
}

void addWalls(Object& hall) {
  MeshBuilder model;
  addWall(model, 2 * kWingInner.x, 1).at(0, 0, kBackWall);
  const Vec3 along = kWingOuter - kWingInner;
  // The angle that turns the x axis onto the wing's direction. `along` is (5.3, 0, -3.5), which
  // gives atan2(3.5, 5.3), about 33.4 degrees, for a wing about 6.35 m long.
  const float slant = glm::degrees(std::atan2(-along.z, along.x));
  for (const float side : {-1.f, 1.f}) {
    const Vec3 mirror{side, 1, 1};
    // Both wings are built on the right and then mirrored. The mirror has to come last: before the
    // move it would flip the wall about its own centre and leave it on the right.
    addWall(model, glm::length(along), 3).turned(0, slant, 0).at(kWingInner + along / 2.f).scaled(mirror);
    // The other walls are cut low, so that the camera sees in.
    const float sideLength = kWingOuter.z - kFrontWall, frontLength = kHalfWidth - 1.5f;
    // Also built for the right side and then mirrored. The front piece is 7.5 long and runs from x
    // 1.72 to 9.22, so the two halves leave an opening 3.44 m wide in the middle.
    const auto low = model.group();
    block(model, {0.45f, 1, sideLength}, kCoping).at(kHalfWidth, 0, kFrontWall + sideLength / 2);
    block(model, {frontLength, 1, 0.45f}, kCoping).at(kHalfWidth + 0.22f - frontLength / 2, 0, kFrontWall);
    model.plane({0.1f, sideLength}, kNeonPink).glowing().at(kHalfWidth, 1.02f, kFrontWall + sideLength / 2);
    model.plane({frontLength - 0.2f, 0.1f}, kNeonPink)
        .glowing()
        .at(kHalfWidth + 0.15f - frontLength / 2, 1.02f, kFrontWall);
    low.scaled(mirror);

    // The middles of the first and the last of the wing's three panels, clear of the pillars at 0,
    // 1/3, 2/3 and 1.
    for (const float share : {1.f / 6, 5.f / 6}) {
      // The motifs alternate across the room: from left to right notes, cocktail, notes, cocktail.
      const char* sign = (side < 0) == (share < 0.5f) ? "club/neon_cocktail" : "club/neon_notes";
      // Only the sign's place is mirrored, and its turn reversed below; scaling the sprite by -1
      // as well would show its picture backwards.
      const Vec3 place = (kWingInner + along * share + Vec3(0, 2.7f, -0.12f)) * mirror;
      engine::addSprite(hall, "Neon", sign, place, {1.8f, 2.3f}).object().localRotation =
          engine::euler(0, slant * side, 0);
    }
  }
  addModel(hall, "Walls", model.build());
}

MeshBuilder::Shape addShelves(MeshBuilder& model) {
  const auto shelves = model.group();
  block(model, {2.9f, 2.5f, 0.3f}, kWall);
  model.quad({2.6f, 1.6f}, rgb(0x1B2A78)).fadedDownTo(rgb(0x2C8FD8)).glowing().at(0, 1.55f, -0.17f);
  for (int row = 0; row < 2; ++row) {
    const float height = 0.8f + 0.8f * float(row);
    block(model, {2.7f, 0.06f, 0.26f}, kBrass).at(0, height, -0.28f);
    for (int place = 0; place < 6; ++place) {
      // The second row starts two colours further on, so no bottle stands above one of its own
      // colour. The 4 is the size of kDrinks and must change with it.
      bottle(model, kDrinks[(place + 2 * row) % 4])
          .scaled(1.3f)
          .at(0.42f * (float(place) - 2.5f), height + 0.06f, -0.3f);
    }
  }
  return shelves;
}

void addBar(Object& hall) {
  MeshBuilder model;
  pool(model, 2.8f, kNeonBlue, 0.55f);
  addShelves(model).at(0, 0, 1.25f);
  // The arcs are centred on +z, so the counter is built facing away from the camera and turned
  // round as a whole at the end. The group is opened after the pool and the shelves, which must
  // keep their direction.
  const auto counter = model.group();
  arc(model, {{1.25f, 0.72f}, {1.2f, 0}}, 200, 10, {rgb(0x1F9FD6), rgb(0x3ED2E6)});
  arc(model, {{0.8f, 0}, {0.8f, 0.8f}, {1.35f, 0.8f}, {1.35f, 0.72f}}, 200, 8, {rgb(0xC47A42)});
  for (int stool = 0; stool < 4; ++stool) {
    const float angle = 36 * (float(stool) - 1.5f);
    // A drum has no faces toward +z, and the counter's half turn would bring that gap to the
    // front. Turning the stool first, about its own centre, cancels this. The angles are -54, -18,
    // 18 and 54 degrees.
    drum(model, 0.25f, kSeatHeight, kBrass, rgb(0xF5386A), 7).turned(0, 180, 0).at(around(1.8f, angle));
    // Glasses take their colour by stool number, so there can be no more stools than the four
    // entries of kDrinks.
    model.cone(0.03f, 0.13f, 0.24f, kDrinks[stool], 5).without(-kUp).glowing().at(around(1.1f, angle, 0.8f));
  }
  counter.turned(0, 180, 0);
  Object& bar = addModel(hall, "Bar", model.build(), {-7.05f, 0, -2.2f}).object();
  liftChin(addPerson(bar, "Bartender", hostLook(), Detail::Crowd, {0, 0.15f, -0.1f})).object.localRotation =
      engine::euler(0, 170, 0);
}

void addPalms(Object& hall) {
  MeshBuilder model;
  palm(model, kBrass).scaled(1.35f);
  const engine::MeshPtr mesh = model.build();
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {3.2f, -8.4f}) addModel(hall, "Palm", mesh, {7.5f * side, 0, z});
  }
}

void addPoolTable(MeshBuilder& model) {
  model.shadow({1.7f, 2.4f}).at(0, 0.03f, 0);
  block(model, {1.2f, 0.5f, 2.3f}, kMidnight);
  block(model, {1.7f, 0.22f, 2.8f}, rgb(0xB8693A)).at(0, 0.5f, 0);
  // The cloth at 0.74 lies just above the frame's top at 0.72, and the pockets at 0.755 above the
  // cloth, because surfaces at equal height would flicker.
  model.plane({1.42f, 2.52f}, rgb(0x22C48A)).at(0, 0.74f, 0);
  for (const float x : {-0.66f, 0.66f}) {
    for (const float z : {-1.2f, 0.f, 1.2f}) model.disc(0.1f, kMidnight, kMidnight, 5).at(x, 0.755f, z);
  }
  const std::pair<Vec2, Color> balls[] = {
      {{0.1f, -0.7f}, kWhite}, {{-0.2f, 0.5f}, kNeonAmber}, {{0.3f, 0.8f}, rgb(0xF0345A)}};
  for (const auto& [spot, color] : balls) model.sphere(0.085f, color, 5, 2).at(spot.x, 0.82f, spot.y);
  model.rod({-0.5f, 0.8f, -1.3f}, {-0.3f, 0.78f, 0.2f}, 0.025f, rgb(0xF7DDB0), 3);
}

MeshBuilder::Shape addArcade(MeshBuilder& model, Color paint, Color screen) {
  const auto cabinet = model.group();
  block(model, {0.9f, 1.7f, 0.6f}, paint);
  block(model, {0.9f, 0.8f, 0.4f}, shaded(paint, -0.3f)).at(0, 0, -0.45f);
  model.quad({0.7f, 0.55f}, screen).fadedDownTo(kMidnight).glowing().at(0, 1.15f, -0.32f);
  model.quad({0.8f, 0.16f}, kNeonAmber).glowing().at(0, 1.58f, -0.32f);
  for (const float x : {-0.2f, 0.2f}) model.disc(0.08f, screen, screen, 5).glowing().at(x, 0.82f, -0.48f);
  return cabinet;
}

void addGames(Object& hall) {
  MeshBuilder model;
  pool(model, 1, kNeonPink, 0.35f).scaled({2.2f, 1, 4.6f});
  // Opened after the pool of light, so that moving the table leaves the light where it is.
  const auto table = model.group();
  addPoolTable(model);
  table.at(0, 0, -1.6f);
  // The cabinets face -z as built; 24 degrees turns their screens toward the middle of the hall,
  // as the games stand at its right.
  addArcade(model, rgb(0xFF7A3D), kNeonBlue).turned(0, 24, 0).at(-0.25f, 0, 3);
  addArcade(model, rgb(0x2FB5F0), rgb(0x7CF07A)).turned(0, 24, 0).at(0.8f, 0, 2.5f);
  addModel(hall, "Games", model.build(), {7.15f, 0, -2.6f});
}

}  // namespace

void buildHall(Object& parent) {
  addFloor(parent);
  addWalls(parent);
  addBar(parent);
  addGames(parent);
  addPalms(parent);
}

}  // namespace scenes::club
