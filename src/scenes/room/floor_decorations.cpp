/*
 * Models the decorations that stand on the floor, one function for each, with helpers for the
 * parts that repeat. A function gathers shapes in a MeshBuilder, shows the result as an object and
 * adds pictures, particles or movement where wanted. Parts that move get a mesh of their own, so
 * that the rest stays still. Models stand on y = 0 with their front towards -z, and chained
 * transforms apply in the order written, so a turn before a shift keeps a part's own middle.
 */
#include <cmath>

#include "scenes/people/person.hpp"
#include "scenes/room/decoration_models.hpp"
#include "scenes/room/interior.hpp"

namespace scenes::room::models {
namespace {

using engine::shaded;

/// A ring of (radius, height) points swept round the far half of a circle, as puffed cushions of two shades.
void sweepCushions(MeshBuilder& model, const std::vector<Vec2>& section, Color color) {
  // The sweep covers 220 degrees, so a cushion takes 27.5, and the remaining 140 stay open towards
  // the front.
  constexpr int kCushions = 8;
  constexpr float kHalfArc = 110;
  // A yaw of 0 points to the back: step 0 is at -110 degrees, step 4 at 0 and step 8 at 110.
  const auto corner = [&](int step, std::size_t point) {
    const float yaw = std::lerp(-kHalfArc, kHalfArc, float(step) / kCushions);
    return engine::euler(0, yaw, 0) * Vec3(0, section[point].y, section[point].x);
  };
  // The end caps look in opposite directions, so one collects its corners in reverse to get the
  // opposite winding.
  std::vector<Vec3> leftEnd, rightEnd;
  for (std::size_t i = 0; i < section.size(); ++i) {
    leftEnd.insert(leftEnd.begin(), corner(0, i));
    rightEnd.push_back(corner(kCushions, i));
    // A strip needs the section point before it, so the first point only adds to the ends.
    for (int step = 0; step < kCushions && i > 0; ++step) {
      model.face({corner(step, i - 1), corner(step, i), corner(step + 1, i), corner(step + 1, i - 1)},
                 shaded(color, step % 2 ? 0 : -0.1f));
    }
  }
  for (const auto& end : {leftEnd, rightEnd}) model.face(end, shaded(color, -0.15f));
}

void addFrond(MeshBuilder& model, float yaw, float rise, Color color) {
  const Vec3 bend(0, rise, 0.36f), tip(0, rise - 0.16f, 0.78f), half(0.15f, -0.06f, 0);
  const Vec3 left = bend + half * Vec3(-1, 1, 1), right = bend + half;
  const auto frond = model.group();
  for (const std::vector<Vec3>& side :
       {std::vector{Vec3(0), left, tip, bend}, std::vector{Vec3(0), bend, tip, right}}) {
    model.face(side, color);
    color = shaded(color, -0.16f);
  }
  model.face({Vec3(0), right, left}, shaded(color, -0.1f));
  frond.turned(0, yaw, 0);
}

// Built upright and then tipped by -90 degrees, which brings the lid to the front. The tap's z of
// -0.08 thereby becomes 0.08 below the middle of the lid.
void addBarrel(MeshBuilder& model, Vec3 centre) {
  const auto barrel = model.group();
  model.lathe({{0.22f, -0.3f}, {0.27f, -0.16f}, {0.27f, 0.16f}, {0.22f, 0.3f}}, rgb(0xb86c36), 8);
  model.lathe({{0.275f, 0.13f}, {0.262f, 0.2f}}, kIron, 8);
  model.disc(0.22f, rgb(0xf6c27a), kOak, 8).at(0, 0.29f, 0);
  model.cone(0.04f, 0, 0.14f, kBrass, 4).without(-kUp).at(0, 0.29f, -0.08f);
  barrel.turned(-90, 0, 0).at(centre);
}

}  // namespace

void bistroTable(Object& model) {
  addTable(model);
  addChairs(model, rgb(0xff6a8a));
  MeshBuilder lamp;
  lamp.cone(0.05f, 0.012f, 0.14f, kBrass, 4).without(-kUp).without(kUp);
  lamp.lathe({{0.12f, 0.13f}, {0.06f, 0.27f}, {0, 0.27f}}, rgb(0xfff0b0), 6).fadedDownTo(rgb(0xff9a3c)).glowing();
  halo(lamp, 0.34f, kLampLight, 0.4f, 8).at(0, 0.2f, -0.1f);
  // Raised to the table top as a whole, so the lamp's own heights count from there.
  show(model, lamp).localPosition = {0, kTableHeight, 0.12f};
}

void velvetBooth(Object& model) {
  MeshBuilder shape;
  const auto booth = shape.group();
  floorShadow(shape, {1.6f, 1.35f}, {0, 0.25f});
  // The seat's outer edge at 1.06 reaches past the start of the back at 1.05, so no gap shows
  // between the two sweeps.
  sweepCushions(shape,
                {{0.66f, 0}, {0.63f, kSeatHeight - 0.06f}, {0.7f, kSeatHeight}, {1.06f, kSeatHeight}, {1.06f, 0}},
                rgb(0x22c0b4));
  sweepCushions(shape, {{1.05f, 0}, {1.05f, 0.76f}, {1.11f, 0.85f}, {1.2f, 0.8f}, {1.2f, 0}}, rgb(0x14a0a8));
  // Flattens the round booth to an oval. The group was opened before the shadow, so that is
  // flattened too.
  booth.scaled({1, 1, 0.82f}).at(0, 0, 0.06f);
  show(model, shape);
}

void pottedPalm(Object& model) {
  MeshBuilder pot;
  floorShadow(pot, Vec2(0.48f));
  pot.lathe({{0.16f, 0}, {0.26f, 0.3f}, {0.24f, 0.42f}}, kCream, 7).fadedDownTo(rgb(0xe8a878));
  pot.disc(0.24f, kDarkWood, kWalnut, 7).at(0, 0.41f, 0);
  pot.rod({0, 0.4f, 0}, {0.03f, 1.02f, 0}, 0.045f, kOak, 4);
  show(model, pot);

  MeshBuilder crown;
  // The steps of 80 degrees go round twice. The five low fronds point to 20, 100, 180, 260 and 340
  // degrees, and the four high ones to 60, 140, 220 and 300, in the gaps between them.
  for (int i = 0; i < 9; ++i) addFrond(crown, float(i) * 80 + 20, i < 5 ? 0.16f : 0.42f, i < 5 ? kLeaf : rgb(0x74e060));
  Object& leaves = show(model, crown);
  // The crown starts just below the trunk's top at 1.02 and sways about that point.
  leaves.localPosition = {0.03f, 1, 0};
  leaves.localScale = Vec3(0.85f);
  keepSwinging(leaves, Motion::Turn, {0, -3, -2}, {0, 3, 2}, 4.2f);
}

void oakBarrels(Object& model) {
  MeshBuilder shape;
  floorShadow(shape, {0.9f, 0.6f});
  block(shape, {1.14f, 0.1f, 0.5f}, kDarkWood);
  // The lower two just touch, with radius 0.27 and middles 0.54 apart, and sink 0.03 into the
  // plank. The third rests in the hollow above them.
  for (const Vec3 centre : {Vec3(-0.27f, 0.34f, 0), Vec3(0.27f, 0.34f, 0), Vec3(0, 0.79f, 0)}) addBarrel(shape, centre);
  show(model, shape);
}

void sleepyCat(Object& model) {
  const Color fur = rgb(0xff9a38);
  MeshBuilder bed;
  floorShadow(bed, {0.62f, 0.52f});
  bed.lathe({{0.38f, 0}, {0.46f, 0.1f}, {0.38f, 0.19f}, {0, 0.12f}}, rgb(0x48c8e8), 10).scaled({1, 1, 0.85f});
  show(model, bed);

  // Apart from the bed, because the breathing scales this mesh alone.
  MeshBuilder cat;
  cat.sphere(1, fur, 8, 4).scaled({0.29f, 0.17f, 0.21f}).at(0.06f, 0.11f, 0.04f);
  cat.rod({0.32f, 0.08f, -0.02f}, {0.22f, 0.08f, -0.2f}, 0.045f, shaded(fur, -0.15f), 4);
  cat.rod({0.24f, 0.08f, -0.19f}, {0.05f, 0.08f, -0.25f}, 0.042f, kCream, 4);
  // Ears, eyes, muzzle and nose are placed round the head's own middle; the group then tilts and
  // moves them together.
  const auto head = cat.group();
  cat.sphere(1, shaded(fur, 0.1f), 8, 5).scaled({0.165f, 0.135f, 0.135f});
  for (const float side : {-1.f, 1.f}) {
    cat.cone(0.07f, 0, 0.13f, shaded(fur, -0.12f), 4).without(-kUp).turned(0, 0, -22 * side).at(0.08f * side, 0.08f, 0);
    cat.quad({0.055f, 0.016f}, kIron).turned(0, -20 * side, 12 * side).at(0.068f * side, 0.015f, -0.124f);
  }
  cat.sphere(1, kCream, 5, 3).scaled({0.065f, 0.04f, 0.04f}).at(0, -0.04f, -0.11f);
  cat.face({{-0.02f, -0.015f, -0.15f}, {0.02f, -0.015f, -0.15f}, {0, -0.04f, -0.153f}}, kBerry);
  head.turned(22, 0, 8).at(-0.17f, 0.18f, -0.12f);
  Object& body = show(model, cat);
  // The origin lies at the height of the bed's hollow, so the cat swells upwards from it and its
  // underside stays hidden in the bed.
  body.localPosition.y = 0.12f;
  keepSwinging(body, Motion::Scale, Vec3(1), {1.02f, 1.07f, 1.02f}, 3);
}

void doubleBass(Object& model) {
  const std::vector<Vec2> half = {{0.16f, 0},    {0.33f, 0.14f}, {0.35f, 0.38f}, {0.2f, 0.55f},
                                  {0.2f, 0.64f}, {0.27f, 0.78f}, {0.2f, 0.96f},  {0.05f, 1.05f}};
  std::vector<Vec2> outline = half;
  // Goes back down the other side with x negated, which closes the outline: {0.05, 1.05} is
  // followed by {-0.05, 1.05}, and the last point is {-0.16, 0}.
  for (auto point = half.rbegin(); point != half.rend(); ++point) outline.emplace_back(-point->x, point->y);

  MeshBuilder shape;
  floorShadow(shape, {0.52f, 0.42f});
  shape.rod({0, 0, 0.42f}, {0, 0.8f, 0.2f}, 0.02f, kIron, 3);
  const auto bass = shape.group();
  shape.prism(outline, 0.2f, rgb(0xf08a30)).fadedDownTo(rgb(0xb04a1c));
  block(shape, {0.08f, 1, 0.05f}, kIron).at(0, 0.58f, -0.12f);
  block(shape, {0.17f, 0.035f, 0.06f}, kCream).at(0, 0.42f, -0.12f);
  shape.sphere(0.075f, kWalnut, 5, 3).at(0, 1.62f, -0.11f);
  shape.face({{-0.06f, 0.34f, -0.11f}, {0.06f, 0.34f, -0.11f}, {0, 0.04f, -0.11f}}, kIron);
  for (const float side : {-1.f, 1.f}) {
    shape.quad({0.03f, 0.22f}, kDarkWood).turned(0, 0, 14 * side).at(0.16f * side, 0.43f, -0.105f);
    // The strings lie at -0.155, just in front of the neck at -0.145 and the bridge at -0.15.
    shape.quad({0.008f, 1.25f}, kCream).at(0.018f * side, 0.95f, -0.155f);
  }
  // Lifted first and tipped afterwards, so the bass leans back about the floor and not about its
  // own foot. The shadow and the stand came before the group and stay as they are.
  bass.at(0, 0.08f, 0).turned(11, 0, 0);
  show(model, shape);
}

void floorLamp(Object& model) {
  MeshBuilder shape;
  // A pool of light on the floor that fades to nothing at its rim. At 0.02 it lies above the
  // carpet's 0.012.
  shape.disc(1.1f, engine::withAlpha(kLampLight, 0.4f), engine::withAlpha(kLampLight, 0), 10)
      .additive()
      .at(0, 0.02f, 0);
  shape.lathe({{0.2f, 0.03f}, {0.03f, 0.12f}, {0.025f, 1.25f}}, kBrass, 6);
  shape.lathe({{0.36f, 1.12f}, {0.36f, 1.19f}}, kBerry, 10);
  shape.lathe({{0.36f, 1.19f}, {0.25f, 1.38f}, {0.18f, 1.6f}}, rgb(0xfff2b8), 10).fadedDownTo(rgb(0xffa23c)).glowing();
  shape.disc(0.18f, engine::kWhite, rgb(0xffe08a), 10).glowing().at(0, 1.6f, 0);
  halo(shape, 0.8f, kLampLight, 0.35f).at(0, 1.45f, -0.36f);
  show(model, shape);
}

void redCarpet(Object& model) {
  engine::MeshRenderer& carpet = addPicture(model, "carpet", {1.3f, 6.3f}, {0, 0.012f, 0}, Edge::CutOut);
  // The picture is made upright; a quarter turn lays it flat, with its 6.3 running into the room.
  carpet.object().localRotation = engine::euler(90, 0, 0);
}

void arcadeMachine(Object& model) {
  const Color cabinet = rgb(0x38b4ff);
  MeshBuilder shape;
  floorShadow(shape, Vec2(0.66f));
  // The side's outline: x runs from the front to the back.
  const std::vector<Vec2> side = {{-0.26f, 0},    {-0.26f, 0.62f}, {-0.4f, 0.7f},   {-0.4f, 0.78f}, {-0.14f, 0.86f},
                                  {-0.04f, 1.3f}, {-0.22f, 1.34f}, {-0.22f, 1.56f}, {0.3f, 1.56f},  {0.3f, 0}};
  // The outline is drawn in x and y, and the turn by -90 degrees takes its x to z, so the front at
  // -0.4 faces the room.
  shape.prism(side, 0.7f, cabinet).fadedDownTo(rgb(0x2468e0)).turned(0, -90, 0);
  shape.quad({0.6f, 0.16f}, rgb(0xffe04a)).fadedDownTo(rgb(0xff4f8e)).glowing().at(0, 1.45f, -0.225f);
  shape.quad({0.24f, 0.3f}, kIron).at(0, 0.36f, -0.265f);
  shape.quad({0.12f, 0.05f}, rgb(0xff6a3c)).glowing().at(0, 0.42f, -0.27f);
  shape.sphere(0.045f, kBerry, 5, 3).at(-0.17f, 0.9f, -0.3f);
  // The tilt follows the control panel, which rises 0.08 over 0.26, or about 17 degrees.
  for (const float x : {0.06f, 0.2f}) {
    shape.disc(0.045f, rgb(0xeaffff), rgb(0x28e0ff), 6).glowing().turned(-17, 0, 0).at(x, 0.83f, -0.28f);
  }
  show(model, shape);
  // The outline goes back 0.1 over a rise of 0.44 here, which is 12.8 degrees. The picture has the
  // same tilt and lies 0.01 in front. Change the outline and these numbers must follow.
  addPicture(model, "arcade_screen", {0.56f, 0.4f}, {0, 1.08f, -0.1f}).object().localRotation =
      engine::euler(12.8f, 0, 0);
}

void jukebox(Object& model) {
  constexpr float kHalfWidth = 0.47f, kHeight = 1.5f, kDepth = 0.5f;
  std::vector<Vec2> arch = {{kHalfWidth, 0}, {-kHalfWidth, 0}};
  // Continues from the lower left corner over the top: step 0 gives {-0.47, 1.03}, step 4 {0, 1.5}
  // and step 8 {0.47, 1.03}, above the lower right corner.
  for (int i = 0; i <= 8; ++i) {
    const float angle = engine::kPi * float(i) / 8;
    arch.emplace_back(-kHalfWidth * std::cos(angle), kHeight - kHalfWidth + kHalfWidth * std::sin(angle));
  }
  MeshBuilder shape;
  floorShadow(shape, {0.8f, 0.55f});
  shape.prism(arch, kDepth, rgb(0xa84a28)).without(engine::kForward).fadedDownTo(kDarkWood);
  halo(shape, 0.85f, rgb(0xff5fae), 0.25f).at(0, 0.95f, -0.5f);
  Object& cabinet = show(model, shape);
  // A child of the cabinet, so that the front pulses with it. The notes hang from the model and
  // keep their size.
  addPicture(cabinet, "jukebox", {2 * kHalfWidth, kHeight}, {0, kHeight / 2, -kDepth / 2 - 0.01f}, Edge::CutOut);
  keepSwinging(cabinet, Motion::Scale, Vec3(1), {0.985f, 1.025f, 1}, 0.6f);

  model.addChild("Notes", {0, kHeight, -0.3f})
      .add<engine::ParticleSystem>(engine::ParticleSettings{.sprite = engine::loadSprite("room/note"),
                                                            .palette = {kBrass, rgb(0x7cf0ff), engine::kWhite},
                                                            .rate = 1.2f,
                                                            .loop = true,
                                                            .playOnEnable = true,
                                                            .lifetime = 2.4f,
                                                            .spread = 35,
                                                            .speed = 0.4f,
                                                            .size = 0.26f,
                                                            .fadeIn = 0.15f});
}

void piano(Object& model) {
  const Color lacquer = rgb(0xd8304a);
  MeshBuilder shape;
  floorShadow(shape, {1.1f, 0.75f}, {0, -0.15f});
  shape.roundedBox({1.3f, 1.15f, 0.4f}, 0.05f, lacquer).fadedDownTo(shaded(lacquer, -0.4f));
  shape.roundedBox({1.3f, 0.12f, 0.36f}, 0.03f, lacquer).at(0, 0.54f, -0.32f);
  for (const float side : {-1.f, 1.f}) {
    shape.rod({0.58f * side, 0, -0.43f}, {0.58f * side, 0.56f, -0.43f}, 0.04f, kBrass, 4);
    // The two pages turn opposite ways, like an open book.
    shape.quad({0.2f, 0.26f}, kCream).turned(8, 8 * side, 0).at(0.105f * side, 0.88f, -0.24f);
  }
  shape.quad({1.14f, 0.025f}, kBrass).at(0, 1.06f, -0.205f);
  shape.lathe({{0.16f, 0.02f}, {0.04f, 0.08f}, {0.04f, 0.32f}}, kBrass, 5).at(0, 0, -0.8f);
  shape.lathe({{0.21f, 0.3f}, {0.2f, 0.39f}, {0, 0.42f}}, kTeal, 8).at(0, 0, -0.8f);
  show(model, shape);
  // The shelf's top is at 0.66, so the keys lie flat just above it.
  addPicture(model, "piano_keys", {1.16f, 0.24f}, {0, 0.666f, -0.35f}).object().localRotation = engine::euler(90, 0, 0);
}

}  // namespace scenes::room::models
