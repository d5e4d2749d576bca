/*
 * Builds the fixed furniture of the bar, with its counter, stools, tube rack and back shelves, and
 * offers a radio, a table and a pair of chairs to other builders. Most pieces are gathered in one
 * mesh and then placed, with the bar's parts lined up on the shared counter and back wall
 * positions. The tops end at the shared counter and table heights, which is where decorations are
 * set down, so those surfaces must not move on their own.
 */
#include "scenes/people/person.hpp"
#include "scenes/room/interior.hpp"

namespace scenes::room {
namespace {

constexpr float kCounterLength = 4.2f, kShelvesWidth = 3.2f, kShelvesHeight = 1.7f, kCabinetHeight = 1.05f;

void addCounter(Object& room) {
  Object& counter = room.addChild("Counter", {0, 0, kCounterZ});
  MeshBuilder model;
  floorShadow(model, {2.9f, 1.05f}, {0, -0.1f});
  block(model, {kCounterLength - 0.2f, kCounterHeight - 0.1f, 0.56f}, rgb(0x7a2a5c)).without(kUp);
  // Nine flattened columns, 0.445 apart from -1.78 to 1.78, stand half sunk in the front at -0.28
  // as a padded face.
  for (int i = -4; i <= 4; ++i) {
    model.cylinder(0.23f, kCounterHeight - 0.2f, rgb(0xff6a8a), 6)
        .without(kUp)
        .without(-kUp)
        .fadedDownTo(rgb(0xb02a62))
        .scaled({1, 1, 0.45f})
        .at(float(i) * 0.445f, 0.1f, -0.28f);
  }
  block(model, {kCounterLength - 0.1f, 0.1f, 0.78f}, kBrass);
  // Starts 0.12 below the counter height and is 0.12 thick, so its top comes out exactly there.
  // The cream inlay lies 0.004 higher to stay visible.
  model.roundedBox({kCounterLength, 0.12f, 0.86f}, 0.05f, rgb(0xa85a30)).at(0, kCounterHeight - 0.12f, 0);
  model.plane({kCounterLength - 0.24f, 0.62f}, kCream).at(0, kCounterHeight + 0.004f, 0);
  show(counter, model);
}

void addStools(Object& room) {
  MeshBuilder model;
  floorShadow(model, Vec2(0.36f));
  model.lathe({{0.19f, 0.02f}, {0.035f, 0.08f}, {0.035f, 0.46f}}, kBrass, 6);
  model.lathe({{0.2f, 0.45f}, {0.23f, 0.52f}, {0.17f, 0.59f}, {0, 0.6f}}, rgb(0xffb83c), 9).fadedDownTo(rgb(0xe07a1e));
  // Built once and shared by the four stools, so a change to the mesh shows on all of them.
  const engine::MeshPtr stool = model.build();
  for (const float x : {-1.55f, -0.62f, 0.62f, 1.55f})
    engine::addModel(room, "Stool", stool, {x, 0, kCounterZ - 0.85f});
}

/// The puzzle in small: where the camera flies when a level starts.
void addTubeRack(Object& room) {
  const std::array kLiquids = {rgb(0xdc2e38), rgb(0x3bb4ff), rgb(0xffda2f), rgb(0x73f54f), rgb(0xeb04b5)};
  constexpr float kRadius = 0.05f, kLayer = 0.13f;
  MeshBuilder model;
  block(model, {0.82f, 0.05f, 0.2f}, kWalnut);
  // Layers take colours two apart: tube 0 holds colours 0 and 2, tube 4 holds 4 and 1. Every
  // colour thus appears once below and once above.
  for (std::size_t i = 0; i < kLiquids.size(); ++i) {
    const auto tube = model.group();
    for (std::size_t layer = 0; layer < 2; ++layer) {
      const float bottom = float(layer) * kLayer;
      std::vector<Vec2> outline = {{kRadius, bottom}, {kRadius, bottom + kLayer}};
      // Only the upper layer is closed towards the middle; the lower one's top is covered.
      if (layer == 1) outline.emplace_back(0, bottom + kLayer);
      model.lathe(outline, kLiquids[(i + 2 * layer) % kLiquids.size()], 6).glowing();
    }
    model.lathe({{kRadius, 2 * kLayer}, {kRadius * 1.15f, 0.35f}}, rgb(0xe8f4ff, 0.45f), 6).glowing();
    // Centres the five tubes, from -0.3 to 0.3.
    tube.at(0.15f * (float(i) - 2), 0.05f, 0);
  }
  show(room, model).localPosition = {0, kCounterHeight, kCounterZ - 0.12f};
}

void addBackBar(Object& room) {
  Object& wall = room.addChild("BackBar", {0, 0, kBackZ - 0.2f});
  addPicture(wall, "back_bar", {kShelvesWidth, kShelvesHeight}, {0, kCabinetHeight + kShelvesHeight / 2, 0.1f});

  MeshBuilder model;
  block(model, {kShelvesWidth + 0.1f, kCabinetHeight - 0.07f, 0.5f}, kWalnut).without(kUp).fadedDownTo(kDarkWood);
  // Subtracting 1.5 centres the four doors, at -1.17, -0.39, 0.39 and 1.17. They lie 0.005 in
  // front of the cabinet.
  for (int door = 0; door < 4; ++door) {
    model.quad({0.64f, 0.66f}, rgb(0xa85a30)).fadedDownTo(kWalnut).at(0.78f * (float(door) - 1.5f), 0.54f, -0.255f);
  }
  block(model, {kShelvesWidth + 0.2f, 0.07f, 0.6f}, kOak).at(0, kCabinetHeight - 0.07f, 0);
  for (const float share : {0.32f, 0.64f}) {
    block(model, {kShelvesWidth, 0.035f, 0.12f}, kWalnut).at(0, kCabinetHeight + share * kShelvesHeight - 0.02f, 0.04f);
  }
  for (const float side : {-1.f, 1.f}) {
    block(model, {0.1f, kShelvesHeight, 0.24f}, kWalnut)
        .without(kUp)
        .at(side * kShelvesWidth / 2, kCabinetHeight, 0.08f);
  }
  model.roundedBox({kShelvesWidth + 0.26f, 0.13f, 0.3f}, 0.04f, kOak).at(0, kCabinetHeight + kShelvesHeight, 0.08f);
  show(wall, model);
}

void addChair(MeshBuilder& model, const Spot& seat, Color cushion) {
  const auto chair = model.group();
  floorShadow(model, Vec2(0.4f));
  for (const float x : {-0.16f, 0.16f}) {
    model.rod({x * 1.2f, 0, 0.19f}, {x, 0.34f, 0.14f}, 0.028f, kDarkWood, 3);
    // The rear legs run on past the seat to 0.68 and carry the back, which starts at 0.55.
    model.rod({x * 1.2f, 0, -0.2f}, {x, 0.68f, -0.25f}, 0.028f, kDarkWood, 3);
  }
  model.lathe({{0.25f, kSeatHeight - 0.1f}, {0.24f, kSeatHeight - 0.02f}, {0, kSeatHeight}}, cushion, 8);
  model
      .prism({{-0.22f, 0}, {-0.24f, 0.17f}, {-0.13f, 0.28f}, {0.13f, 0.28f}, {0.24f, 0.17f}, {0.22f, 0}}, 0.09f,
             cushion)
      .fadedDownTo(engine::shaded(cushion, -0.2f))
      .at(0, 0.55f, -0.25f);
  // The setback comes before the turn, so it moves the chair backwards along its own facing,
  // whatever the yaw of the seat.
  chair.at(0, 0, -kSeatSetback).turned(0, seat.yaw, 0).at(seat.position);
}

}  // namespace

void buildBar(Object& room) {
  addCounter(room);
  addStools(room);
  addTubeRack(room);
  addBackBar(room);
}

// Returned so that the caller can go on working with it. The pulse scales from the base, so the
// radio stays on the counter.
Object& addRadio(Object& room) {
  MeshBuilder model;
  model.prism({{-0.17f, 0}, {-0.17f, 0.18f}, {-0.09f, 0.27f}, {0.09f, 0.27f}, {0.17f, 0.18f}, {0.17f, 0}}, 0.16f,
              kTeal);
  model.disc(0.085f, rgb(0xfff4c8), kBrass, 8).glowing().turned(-90, 0, 0).at(0, 0.14f, -0.085f);
  model.rod({0.08f, 0.26f, 0}, {0.17f, 0.46f, 0}, 0.008f, kIron, 3);
  Object& radio = show(addAt(room, "Radio", {{-1.8f, kCounterHeight, kCounterZ}, -14}), model);
  keepSwinging(radio, Motion::Scale, Vec3(1), {0.96f, 1.09f, 1}, 0.6f);
  return radio;
}

void addTable(Object& place) {
  constexpr float kRadius = 0.39f;
  MeshBuilder model;
  floorShadow(model, Vec2(0.62f));
  model.lathe({{0.22f, 0.02f}, {0.045f, 0.1f}, {0.045f, kTableHeight - 0.07f}}, kIron, 6);
  // The rim slopes in from 0.39 to 0.35, where the disc closes it at the table height.
  model.lathe({{kRadius, kTableHeight - 0.07f}, {kRadius, kTableHeight - 0.02f}, {kRadius - 0.04f, kTableHeight}},
              kBrass, 12);
  model.disc(kRadius - 0.04f, engine::kWhite, kCream, 12).at(0, kTableHeight, 0);
  show(place, model);
}

// Both chairs share one mesh and one object, so they can only be moved or hidden together.
Object& addChairs(Object& place, Color cushion) {
  MeshBuilder model;
  for (const Spot& seat : {kRightSeat, kRightSeat.mirrored()}) addChair(model, seat, cushion);
  return show(place, model);
}

}  // namespace scenes::room
