/*
 * Lists the decorations in slot order with their modelling functions, spots and portrait poses,
 * and builds portraits from those entries. The spot helpers only serve the table, which is filled
 * on the first call and shared from then on. A portrait fills a fresh model, turns it, measures
 * its solid faces, then scales and shifts it, so those steps must keep their order.
 */
#include "scenes/room/catalog.hpp"

#include <limits>

#include "scenes/people/person.hpp"
#include "scenes/room/decoration_models.hpp"

namespace scenes::room {
namespace {

std::vector<Spot> bothSides(const Spot& right) { return {right, right.mirrored()}; }

// The second part of the offset runs along z, since the table top fixes the height: {0.03, 0.2}
// lands 0.2 from the middle towards the back wall.
std::vector<Spot> onNearTables(Vec2 offset) {
  const Vec3 lift(offset.x, kTableHeight, offset.y);
  return {{kTables[0] + lift}, {kTables[1] + lift}};
}

Spot onCounter(float x) { return {{x, kCounterHeight, kCounterZ}}; }

std::vector<Spot> alongCornice() {
  constexpr float kHeight = 4.72f, kOff = 0.3f;
  const Spot back{{kBackHalfWidth / 2, kHeight, kBackZ - kOff}}, slanted = onSlantedWall(1.55f, kHeight, kOff);
  return {back, back.mirrored(), slanted, slanted.mirrored()};
}

/// Widens the bounds by the solid faces at and below `object`; glows and shadows do not count.
void measure(const Object& object, const engine::Mat4& parent, Vec3& low, Vec3& high) {
  const engine::Mat4 matrix = parent * object.localMatrix();
  if (const auto* renderer = object.get<engine::MeshRenderer>()) {
    for (const std::uint32_t index : renderer->mesh->solid) {
      const Vec3 point = engine::transformPoint(matrix, renderer->mesh->vertices[index].position);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  for (const Object* child : object.children()) measure(*child, matrix, low, high);
}

}  // namespace

const std::array<Decoration, game::decorations::kCount>& catalog() {
  using enum Mounting;
  using namespace models;
  const Vec3 fromAbove(-28, 0, 0), faceOn(0, -14, 0);
  // Built once, so references to entries stay valid between calls. A row's position is its slot
  // number, so a row put in the middle renumbers those after it.
  static const std::array<Decoration, game::decorations::kCount> kCatalog = {{
      {"Bistro tables", bistroTable, Floor, {{kTables[2]}, {kTables[3]}}, fromAbove},
      {"Velvet booths", velvetBooth, Floor, {{kTables[0]}, {kTables[1]}}, fromAbove},
      {"Potted palms", pottedPalm, Floor, bothSides({{2.4f, 0, 4.2f}})},
      {"Neon sign", neonSign, Wall, {{{0, 3.45f, kBackZ - 0.04f}}}, faceOn},
      {"Brass taps", brassTaps, TableTop, {onCounter(-1.05f)}},
      {"Oak barrels", oakBarrels, Floor, {{{3.12f, 0, -0.6f}, 28}}},
      {"Sleepy cat", sleepyCat, Floor, {{{-2.5f, 0, -3.35f}, -10}}, fromAbove},
      {"Paintings", painting, Wall, bothSides({{2.22f, 3.4f, kBackZ - 0.03f}}), faceOn},
      {"Paper lanterns", paperLanterns, Wall, alongCornice(), {-8, -38, 0}},
      {"Double bass", doubleBass, Floor, {{{2.62f, 0, 2.5f}, 16}}},
      {"Floor lamp", floorLamp, Floor, {{{-3.02f, 0, -1.3f}}}},
      {"Layer cake", layerCake, TableTop, {onCounter(1.45f)}},
      {"Candles", candles, TableTop, onNearTables({-0.03f, -0.18f})},
      {"Tulips", tulips, TableTop, onNearTables({0.03f, 0.2f})},
      {"Red carpet", redCarpet, Floor, {{{0, 0, -1.6f}}}, {-70, 52, 0}},
      {"Arcade machine", arcadeMachine, Floor, {{{-3.4f, 0, 1.5f}, -32}}},
      {"Jukebox", jukebox, Floor, {onSlantedWall(1.35f, 0, 0.55f)}},
      {"Piano", piano, Floor, {{{3.42f, 0, 1.4f}, 38}}},
  }};
  return kCatalog;
}

Object& addPortrait(Object& parent, const Decoration& decoration, Vec2 size) {
  Object& portrait = parent.addChild("Portrait");
  Object& model = portrait.addChild(decoration.name);
  decoration.fill(model);
  model.localRotation = engine::euler(decoration.portrait.x, 0, 0) * engine::euler(0, decoration.portrait.y, 0);

  // The bounds start inside out, so that the first solid vertex sets both. The model needs at
  // least one.
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  measure(model, engine::Mat4(1), low, high);
  // The tighter side decides: a turned model 4 wide and 2 high in 206 by 168 allows 51.5 and 84,
  // so it is scaled by 51.5.
  const Vec2 fits = size / Vec2(high - low);
  model.localScale = Vec3(std::min(fits.x, fits.y));
  // The middle was measured before scaling, so the shift takes the scale too: bounds from 0 to 2
  // at scale 51.5 move by -51.5.
  model.localPosition = -model.localScale * (low + high) / 2.f;
  return portrait;
}

}  // namespace scenes::room
