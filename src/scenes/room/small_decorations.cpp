/*
 * Builds seven small decorations, each by one function that fills the model object passed to it.
 * Solid shapes are gathered in a MeshBuilder and become part of the model through show(), flat art
 * goes in through addPicture(), and keepSwinging() sets the moving parts in motion. The functions
 * share no state and can be called in any order.
 */
#include <cmath>

#include "scenes/room/decoration_models.hpp"

namespace scenes::room::models {

void neonSign(Object& model) {
  addPicture(model, "neon", {1.7f, 0.85f}, Vec3(0), Edge::CutOut);
  MeshBuilder glow;
  halo(glow, 0.8f, rgb(0xc85fff), 0.3f).turned(-15, 0, 0).scaled({1.7f, 1, 1}).at(0, 0, -0.02f);
  keepSwinging(show(model, glow), Motion::Scale, Vec3(0.9f), Vec3(1.05f), 2.2f);
}

void painting(Object& model) {
  const Vec2 canvas(0.8f, 0.64f);
  MeshBuilder border;
  frame(border, canvas, 0.08f, kBrass);
  show(model, border);
  // The picture depends on where the model stands while it is being filled, so it must be placed
  // first. An x above 0 gives the fruit, 0 or less the sunset.
  addPicture(model, model.position().x > 0 ? "painting_fruit" : "painting_sunset", canvas, Vec3(0));
}

void paperLanterns(Object& model) {
  constexpr float kSpan = 2.9f, kSag = 0.34f;
  constexpr int kLanterns = 3;
  const std::array kPapers = {rgb(0xff5a6e), rgb(0xffc23c), rgb(0x3fe0d0)};
  // A parabola stands in for the hanging cord: both ends lie at height 0, and a share of 0.5 gives
  // -4 * 0.34 * 0.25, which is the full sag of -0.34.
  const auto onCord = [](float share) { return Vec3(kSpan * (share - 0.5f), -4 * kSag * share * (1 - share), 0); };

  MeshBuilder shape;
  Vec3 last = onCord(0);
  for (int i = 0; i < kLanterns; ++i) {
    const Vec3 knot = onCord((float(i) + 0.5f) / kLanterns);
    shape.rod(last, knot, 0.014f, kIron, 3);
    last = knot;
    // The rod is drawn before the group opens, so moving the group to its knot carries the lantern
    // parts and leaves the cord in place.
    const auto lantern = shape.group();
    shape
        .lathe({{0.07f, -0.38f}, {0.17f, -0.31f}, {0.2f, -0.2f}, {0.17f, -0.09f}, {0.07f, -0.03f}},
               engine::shaded(kPapers[i], 0.45f), 7)
        .fadedDownTo(kPapers[i])
        .glowing();
    shape.cone(0.08f, 0, 0.05f, kDarkWood, 5).without(-kUp).at(0, -0.035f, 0);
    halo(shape, 0.55f, kPapers[i], 0.5f, 8).at(0, -0.2f, 0.04f);
    lantern.at(knot);
  }
  shape.rod(last, onCord(1), 0.014f, kIron, 3);
  keepSwinging(show(model, shape), Motion::Turn, {-4, 0, 0}, {4, 0, 0}, 3.6f);
}

void brassTaps(Object& model) {
  MeshBuilder shape;
  block(shape, {0.62f, 0.03f, 0.3f}, kIron);
  for (const float x : {-0.26f, 0.26f}) shape.rod({x, 0, 0.07f}, {x, 0.36f, 0.07f}, 0.04f, kBrass, 5);
  // The pipe is turned onto its side and then moved to x 0.32; at 0.64 long it ends at -0.32,
  // centred over the two posts.
  shape.cylinder(0.05f, 0.64f, kBrass, 6).turned(0, 0, 90).at(0.32f, 0.36f, 0.07f);
  float x = -0.17f;
  for (const Color handle : {kBerry, kLeaf, rgb(0x3b84ff)}) {
    shape.rod({x, 0.36f, 0.05f}, {x, 0.27f, -0.05f}, 0.02f, rgb(0xe8ecf8), 3);
    shape.lathe({{0.015f, 0.4f}, {0.05f, 0.57f}, {0, 0.62f}}, handle, 5).at(x, 0, 0.05f);
    x += 0.17f;
  }
  shape.lathe({{0.06f, 0.03f}, {0.07f, 0.17f}}, rgb(0xffa818), 6).glowing().at(0, 0, -0.06f);
  shape.lathe({{0.07f, 0.17f}, {0.07f, 0.21f}, {0, 0.23f}}, engine::kWhite, 6).at(0, 0, -0.06f);
  show(model, shape);
}

void layerCake(Object& model) {
  MeshBuilder shape;
  shape.lathe({{0.12f, 0}, {0.04f, 0.07f}, {0.31f, 0.11f}, {0, 0.115f}}, rgb(0xa8e8f8), 8);
  float radius = 0.25f, height = 0.115f;
  // Each tier is 0.07 narrower and starts 0.13 higher than the last. Icing reaches 0.16 above its
  // tier's base, so the next tier sinks 0.03 into it and leaves no gap.
  for (const Color sponge : {rgb(0x8a4a2a), rgb(0xff6fa8), rgb(0xffd25a)}) {
    shape.lathe({{radius, 0}, {radius, 0.1f}}, sponge, 8).at(0, height, 0);
    shape.lathe({{radius + 0.012f, 0.09f}, {0, 0.16f}}, engine::kWhite, 8).at(0, height, 0);
    radius -= 0.07f;
    height += 0.13f;
  }
  shape.sphere(0.05f, rgb(0xe81838), 5, 3).at(0, height + 0.06f, 0);
  show(model, shape);
}

void candles(Object& model) {
  MeshBuilder wax, flames;
  wax.disc(0.13f, kBrass, rgb(0xe09a30), 8).at(0, 0.008f, 0);
  for (const Vec3 wick : {Vec3(-0.05f, 0.22f, 0.02f), Vec3(0.055f, 0.14f, -0.02f)}) {
    wax.lathe({{0.042f, 0}, {0.042f, wick.y}, {0, wick.y}}, kBerry, 5).at(wick.x, 0, wick.z);
    flames.lathe({{0, 0}, {0.028f, 0.035f}, {0, 0.11f}}, rgb(0xfff4a0), 4)
        .fadedDownTo(rgb(0xff9a1e))
        .glowing()
        .at(wick);
  }
  halo(flames, 0.27f, kLampLight, 0.5f, 8).at(0, 0.24f, -0.06f);
  show(model, wax);
  keepSwinging(show(model, flames), Motion::Scale, Vec3(1), {1, 1.05f, 1}, 0.45f);
}

void tulips(Object& model) {
  MeshBuilder shape;
  shape.lathe({{0.05f, 0}, {0.085f, 0.08f}, {0.035f, 0.19f}}, rgb(0x3b84ff), 6);
  float lean = -26;
  for (const Color petals : {rgb(0xff4f8e), rgb(0xffd23c), rgb(0xb06aff)}) {
    const auto flower = shape.group();
    // The leans are -26, 0 and 26, all exact in floating point, so the comparison finds the middle
    // flower.
    const float length = lean == 0 ? 0.22f : 0.17f;
    shape.rod(Vec3(0), {0, length, 0}, 0.011f, kLeaf, 3);
    shape.lathe({{0, 0}, {0.055f, 0.035f}, {0.04f, 0.11f}, {0, 0.09f}}, petals, 4).at(0, length - 0.01f, 0);
    // Leaning comes before lifting, so the stems fan out from one point inside the vase.
    flower.turned(0, 0, lean).at(0, 0.16f, 0);
    lean += 26;
  }
  show(model, shape);
}

}  // namespace scenes::room::models
