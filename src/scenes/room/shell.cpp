/*
 * Builds what encloses the room: the floor, five walls, pillars, pendants, windows and two lights,
 * and hangs the poster frames. The large surfaces are grids from `addSurface`, whose vertices take
 * their colour from `bakedLight` at the place where they stand, so the spacing of rows and columns
 * decides how finely the painted light shows. Rails, pillars and pendants gather in one
 * `MeshBuilder`, which `buildShell` shows after the last of them is added.
 */
#include <algorithm>
#include <cmath>

#include "scenes/room/interior.hpp"

namespace scenes::room {
namespace {

constexpr float kDadoHeight = 1.15f, kCorniceHeight = 4.45f, kRoofHeight = 12, kTilesFromZ = 1.75f;

// Its light is full at `centre`, about 0.37 of that at `radius`, and under 0.02 at twice the
// radius.
struct Pool {
  Vec3 centre;
  float radius;
  Color light;
};

/// The light on the floor and the walls, which never move and so have it painted on: warm pools in a violet dusk that
/// deepens toward the roof and the door, where the interface lies.
Color bakedLight(Vec3 point) {
  static const std::vector<Pool> kPools = {
      {kTables[0], 1.7f, rgb(0x8c6c28)},
      {kTables[1], 1.7f, rgb(0x8c6c28)},
      {kTables[2], 1.6f, rgb(0x78582c)},
      {kTables[3], 1.6f, rgb(0x78582c)},
      {{-3.4f, 0, -0.6f}, 1.3f, rgb(0x500850)},
      {{3.4f, 0, -0.6f}, 1.3f, rgb(0x500850)},
      {{0, 0.5f, 2.6f}, 2.2f, rgb(0x70603c)},
      {{0, 2.6f, kBackZ}, 2.4f, rgb(0x585020)},
      {{-2.9f, 2.9f, kBackZ}, 1.3f, rgb(0x808838)},
      {{2.9f, 2.9f, kBackZ}, 1.3f, rgb(0x808838)},
      {{-3.2f, 0, 2.6f}, 1.3f, rgb(0x004868)},
      {{3.6f, 0, 2.4f}, 1.5f, rgb(0x302058)},
  };
  Vec3 light(0.58f, 0.50f, 0.62f);
  for (const Pool& pool : kPools) {
    const Vec3 away = (point - pool.centre) / pool.radius;
    light += Vec3(pool.light) * std::exp(-glm::dot(away, away));
  }
  // Height or nearness to the door, whichever is darker. At the cornice, 4.45 m up, height gives
  // (4.45 - 3.3) / 2.3 = 0.5, which smoothstep leaves at 0.5: an even mix of light and dusk.
  const float dusk = std::max(glm::smoothstep(3.3f, 5.6f, point.y), glm::smoothstep(3.5f, 9.f, -point.z));
  return {glm::mix(glm::min(light, 1.f), Vec3(0.25f, 0.20f, 0.56f), dusk), 1};
}

// Both ends are included: 0 to 6 in 3 steps gives 0, 2, 4, 6. `count` must be at least 1, because
// it divides.
std::vector<float> evenSteps(float from, float to, int count) {
  std::vector<float> steps;
  for (int i = 0; i <= count; ++i) steps.push_back(std::lerp(from, to, float(i) / float(count)));
  return steps;
}

/// A tiled surface with vertices at `columns` along `right` and at `rows` along `up`, as seen from its front.
void addSurface(Object& room, std::string_view sprite, Vec2 tile, Vec3 origin, Vec3 right, Vec3 up,
                const std::vector<float>& columns, const std::vector<float>& rows) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (const float row : rows) {
    for (const float column : columns) {
      const Vec3 point = origin + right * column + up * row;
      // Texture coordinates count tiles, not vertices: 3.8 m along a 1.9 m tile is 2. They go past
      // 1, so the material is asked for with repeat.
      mesh->vertices.push_back({.position = point, .uv = Vec2(column, row) / tile, .color = bakedLight(point)});
    }
  }
  const auto width = static_cast<std::uint32_t>(columns.size());
  // `low` is the lower left corner of a cell, so the top row and the last column start none. With
  // 3 columns and 2 rows, 0 gives the triangles 0 3 4 and 0 4 1, 1 gives 1 4 5 and 1 5 2, and 2 is
  // skipped.
  for (std::uint32_t low = 0; low + width < mesh->vertices.size(); ++low) {
    if ((low + 1) % width == 0) continue;
    mesh->solid.insert(mesh->solid.end(), {low, low + width, low + width + 1, low, low + width + 1, low + 1});
  }
  mesh->updateBounds();
  engine::addModel(room, std::string(sprite), mesh).material = paint(sprite, Edge::Square, true);
}

void layFloor(Object& room) {
  // Both floors use these columns, so their vertices meet along the joint and take the same light
  // there.
  const std::vector<float> columns = {-kSideX, -3.8f, -2.9f, -2.2f, -1.6f, -0.9f, 0,
                                      0.9f,    1.6f,  2.2f,  2.9f,  3.8f,  kSideX};
  addSurface(room, "parquet", Vec2(1.9f), Vec3(0), engine::kRight, engine::kForward, columns,
             {kFrontZ, -7.5f, -5.8f, -4.5f, -3.6f, -2.9f, -2.3f, -1.6f, -0.9f, -0.1f, 0.6f, kTilesFromZ});
  addSurface(room, "tiles", Vec2(0.72f), {0, 0, kTilesFromZ}, engine::kRight, engine::kForward, columns,
             {0, 0.8f, 1.8f, kBackZ - kTilesFromZ});

  MeshBuilder strip;
  strip.plane({2 * kSideX, 0.09f}, rgb(0xe0a040)).at(0, 0.008f, kTilesFromZ);
  show(room, strip);

  engine::MeshRenderer& inlay = addPicture(room, "inlay", Vec2(2.5f), {0, 0.004f, 0.05f}, Edge::CutOut);
  // Pictures are made upright, so a quarter turn lays this one flat with its face up.
  inlay.object().localRotation = engine::euler(90, 0, 0);
  inlay.color = bakedLight(inlay.object().localPosition + engine::kRight * 0.7f);
  --inlay.sortingOrder;
}

/// From its left foot to its right foot, as seen from the room.
void raiseWall(Object& room, MeshBuilder& trim, Vec3 left, Vec3 right, int panels) {
  const float length = glm::distance(left, right);
  // The feet set the winding of the surfaces as well as their direction; swapped, the wall would
  // face out of the room.
  const Vec3 along = (right - left) / length;
  const std::vector<float> columns = evenSteps(0, length, panels);
  // Fits a whole number of panels, so none is cut at a corner: the back wall's 5.8 m gives
  // round(7.25) = 7 panels of about 0.83 m.
  const Vec2 panel(length / std::round(length / 0.8f), kDadoHeight);
  addSurface(room, "panelling", panel, left, along, kUp, columns, {0, kDadoHeight});
  addSurface(room, "wallpaper", Vec2(0.95f), left, along, kUp, columns,
             {kDadoHeight, 2.1f, 2.9f, 3.7f, kCorniceHeight, 5.6f, kRoofHeight});

  const auto rails = trim.group();
  block(trim, {length, 0.09f, 0.16f}, kOak).at(0, kDadoHeight - 0.02f, 0);
  block(trim, {length, 0.2f, 0.26f}, kDarkWood).at(0, kCorniceHeight, 0);
  // The rails are modelled along x. For the right slanted wall `along` is about (0.78, 0, -0.62),
  // which turns them by 38.66 degrees, the same as `kSlantYaw`.
  rails.turned(0, glm::degrees(std::atan2(-along.z, along.x)), 0).at((left + right) / 2.f);
}

void addPillar(MeshBuilder& model, const Spot& spot) {
  const auto pillar = model.group();
  block(model, {0.24f, kCorniceHeight, 0.24f}, kWalnut).without(kUp).fadedDownTo(kDarkWood);
  block(model, {0.24f, kRoofHeight - kCorniceHeight, 0.24f}, rgb(0x24143c))
      .fadedDownTo(kDarkWood)
      .at(0, kCorniceHeight, 0);
  model.cone(0.03f, 0.09f, 0.16f, kBrass, 5).at(0, 2.72f, -0.2f);
  model.sphere(0.14f, rgb(0xfff4c8), 7, 4).glowing().at(0, 2.98f, -0.2f);
  // The globe reaches to z = -0.34, so the middle of the glow lies just in front of it.
  halo(model, 0.62f, kLampLight, 0.55f).at(0, 2.98f, -0.36f);
  pillar.turned(0, spot.yaw, 0).at(spot.position);
}

void addPendant(MeshBuilder& model, Vec3 position) {
  const auto lamp = model.group();
  model.rod({0, 0.25f, 0}, {0, kRoofHeight, 0}, 0.012f, kIron, 3);
  model.sphere(0.11f, rgb(0xfff8d8), 6, 3).glowing().at(0, -0.03f, 0);
  model.lathe({{0.29f, 0}, {0.22f, 0.15f}, {0.07f, 0.26f}, {0, 0.33f}}, kTeal, 8).fadedDownTo(rgb(0x5fe0c8));
  halo(model, 0.55f, kLampLight, 0.5f).at(0, -0.14f, 0);
  lamp.at(position);
}

void addWindows(Object& room) {
  const auto glaze = [&](std::string_view view, Vec2 size, const Spot& spot) {
    addPicture(addAt(room, "Window", spot), view, size, Vec3(0), Edge::CutOut);
  };
  const Vec2 curtained(1.7f, 2.55f);
  // Set 0.03 m into the room, so that the pictures do not share a plane with the wallpaper.
  const Spot slanted = onSlantedWall(1.15f, 2.6f, 0.03f), side{{kSideX - 0.03f, 2.6f, 1.2f}, 90};
  glaze("window_moon", curtained, slanted.mirrored());
  for (const Spot& spot : {slanted, side, side.mirrored()}) glaze("window_stars", curtained, spot);
  // Only a tall screen sees this high.
  for (const float x : {-1.9f, 0.f, 1.9f}) glaze("window_round", Vec2(1.15f), {{x, 6.85f, kBackZ - 0.03f}});
}

void addLight(Object& room, Vec3 position, Color color, float intensity, float reach) {
  auto& light = room.addChild("Light", position).add<engine::Light>();
  light.color = color;
  light.intensity = intensity;
  light.range = reach * kUnitsPerMetre;
  light.object().localRotation = engine::euler(48, 28, 0);
}

}  // namespace

void buildShell(Object& room) {
  layFloor(room);

  MeshBuilder fittings;
  const Vec3 flip(-1, 1, 1), back(kBackHalfWidth, 0, kBackZ), side(kSideX, 0, kSideZ), front(kSideX, 0, kFrontZ);
  // Goes round from the front left to the front right, so each later wall starts at the foot where
  // the one before it ended.
  raiseWall(room, fittings, front * flip, side * flip, 2);
  raiseWall(room, fittings, side * flip, back * flip, 3);
  raiseWall(room, fittings, back * flip, back, 6);
  raiseWall(room, fittings, back, side, 3);
  raiseWall(room, fittings, side, front, 2);

  // Half the slant, so the pillar splits the angle between the back wall and the slanted one.
  const Spot corner{back, kSlantYaw / 2};
  for (const Spot& spot : {corner, corner.mirrored()}) addPillar(fittings, spot);
  for (const float x : {-1.3f, 1.3f}) addPendant(fittings, {x, 4.15f, kCounterZ});
  show(room, fittings);

  addWindows(room);

  addLight(room, kUp, rgb(0xffe6c4), 0.42f, 0);
  addLight(room, {0, 2.4f, 2.2f}, kLampLight, 0.45f, 5);
}

std::vector<engine::Ref<Object>> hangPosterFrames(Object& room, Vec2 size) {
  std::vector<engine::Ref<Object>> spots;
  for (const float x : {-2.22f, 2.22f}) {
    Object& poster = room.addChild("Poster", {x, 2.2f, kBackZ - 0.02f});
    MeshBuilder border;
    frame(border, size, 0.06f, kOak);
    show(poster, border);
    addPicture(poster, "poster_board", size, Vec3(0));
    // A further 0.02 m into the room than the board, so what hangs here is in front of it.
    spots.emplace_back(poster.addChild("PosterSpot", {0, 0, -0.02f}));
  }
  return spots;
}

}  // namespace scenes::room
