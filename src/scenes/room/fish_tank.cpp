/*
 * Puts a fish tank against a slanted wall: a stand, a glowing body of water with bubbles, unseen
 * walls and three fish. Everything in the water hangs from one object that is raised by the height
 * of the stand, so heights there count from the tank's floor. The game's Fish component moves the
 * fish; this code gives it a goal in the middle, speeds and the layer of the walls that it must
 * feel.
 */
#include "engine/scene/collider.hpp"
#include "game/house/fish.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/room/interior.hpp"

namespace scenes::room {
namespace {

const Vec3 kWater{1.36f, 0.8f, 0.6f};
constexpr float kStandHeight = 0.55f;
/// A fish steers by its middle, so the walls that it feels stand this far inside the glass.
constexpr float kFishClearance = 0.08f;

// The doors lie at -0.365 while the front of the box is at -0.36, so they do not flicker against
// it.
void addStand(Object& tank) {
  MeshBuilder model;
  floorShadow(model, {1.2f, 0.75f});
  model.roundedBox({kWater.x + 0.12f, kStandHeight, kWater.z + 0.12f}, 0.05f, kWalnut).fadedDownTo(kDarkWood);
  for (const float x : {-0.34f, 0.34f}) model.quad({0.56f, 0.32f}, rgb(0xa85a30)).at(x, 0.28f, -kWater.z / 2 - 0.065f);
  show(tank, model);
}

/// The far panes are solid and lit from within; only the near one and the surface let the fish show through.
void addWater(Object& water) {
  const Color shallow = rgb(0x4fe0ff), deep = rgb(0x1668d8);
  MeshBuilder model;
  model.quad({kWater.x, kWater.y}, shallow).fadedDownTo(deep).glowing().at(0, kWater.y / 2, kWater.z / 2);
  for (const float side : {-1.f, 1.f}) {
    const auto pane = model.quad({kWater.z, kWater.y}, shallow).fadedDownTo(deep).glowing();
    pane.turned(0, 90 * side, 0).at(side * kWater.x / 2, kWater.y / 2, 0);
  }
  model.plane({kWater.x, kWater.z}, rgb(0xf0e0a0)).glowing().at(0, 0.02f, 0);
  // Each weed is its x and its height, which also sets how high the blade's corners sit.
  for (const Vec2 weed : {Vec2(-0.52f, 0.55f), Vec2(-0.4f, 0.36f), Vec2(0.36f, 0.4f), Vec2(0.5f, 0.62f)}) {
    model.prism({{0, 0}, {-0.06f, weed.y * 0.45f}, {0.03f, weed.y}, {0.06f, weed.y * 0.4f}}, 0.01f, rgb(0x2fe07a))
        .glowing()
        .at(weed.x, 0, kWater.z / 2 - 0.04f);
  }
  model.sphere(0.11f, rgb(0xff7ab0), 5, 3).at(0.1f, 0.05f, 0.15f);

  const auto rim = frame(model, {kWater.x, kWater.z}, 0.04f, rgb(0xdff8ff));
  rim.turned(90, 0, 0).at(0, kWater.y, 0);
  // Drawn without its floor and far side, where solid faces already stand.
  model.box(kWater, rgb(0x6fe0ff, 0.2f)).without(-kUp).without(engine::kForward).glowing();
  show(water, model);

  water.addChild("Bubbles", {0.1f, 0.12f, 0.15f})
      .add<engine::ParticleSystem>(engine::ParticleSettings{
          .rate = 3, .loop = true, .playOnEnable = true, .lifetime = 1.8f, .spread = 9, .speed = 0.35f, .size = 0.06f});
}

// Four thick blocks stand round the water. To the right, the reach is 1.36 - 0.16 = 1.2, the
// block's middle is at (1.2 + 2) / 2 = 1.6 and it is 2 thick, so its inner face is at 0.6, which
// is 0.08 inside the glass at 0.68. There is no block above or below.
void addWalls(Object& water) {
  const Vec3 reach = kWater - 2 * kFishClearance;
  for (const Vec3 outward : {engine::kRight, -engine::kRight, engine::kForward, -engine::kForward}) {
    Object& wall = water.addChild("Wall", outward * (reach + 2.f) / 2.f);
    wall.layer = kTankLayer;
    wall.add<engine::BoxCollider>(Vec3(4) - 2.f * glm::abs(outward));
  }
}

void addFish(Object& water, Object& centre, Color color, const Spot& start) {
  MeshBuilder model;
  model.sphere(1, color, 5, 4).glowing().turned(90, 0, 0).scaled({0.04f, 0.07f, 0.1f});
  model.prism({{0, 0}, {0.1f, 0.07f}, {0.1f, -0.07f}}, 0.012f, engine::shaded(color, 0.4f))
      .glowing()
      .turned(0, 90, 0)
      .at(0, 0, -0.07f);
  // The body is steered while the shape inside it wags and is enlarged, so the two turns do not
  // overwrite each other. The tail points to -z, so the nose looks along +z.
  Object& body = addAt(water, "Fish", start);
  Object& shape = show(body, model);
  shape.localScale = Vec3(1.25f);
  keepSwinging(shape, Motion::Turn, {0, -10, 0}, {0, 10, 0}, 0.55f);

  auto& fish = body.add<game::Fish>();
  fish.tankCenterGoal = centre;
  fish.wallBlock = engine::layerBit(kTankLayer);
  // Lengths and speeds are written in metres and scaled to units here.
  fish.obstacleSensingDistance = 0.3f * kUnitsPerMetre;
  fish.swimSpeedMin = 0.1f * kUnitsPerMetre;
  fish.swimSpeedMax = 0.24f * kUnitsPerMetre;
  fish.maxTurnRateY = 14;
}

}  // namespace

// Mirroring takes the tank to the side opposite the jukebox, which uses nearly the same place
// unmirrored.
void buildFishTank(Object& room) {
  Object& tank = addAt(room, "FishTank", onSlantedWall(1.3f, 0, 0.62f).mirrored());
  addStand(tank);
  Object& water = tank.addChild("Water", {0, kStandHeight, 0});
  addWater(water);
  addWalls(water);

  Object& centre = water.addChild("Centre", {0, kWater.y / 2, 0});
  addFish(water, centre, rgb(0xff8a1e), {{-0.3f, 0.56f, 0}, 80});
  addFish(water, centre, rgb(0xffe23c), {{0.3f, 0.38f, -0.05f}, -95});
  addFish(water, centre, rgb(0xff4f8e), {{0, 0.22f, 0.05f}, 105});
}

}  // namespace scenes::room
