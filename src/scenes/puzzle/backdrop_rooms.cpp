#include "scenes/puzzle/backdrop_rooms.hpp"

#include "engine/render.hpp"
#include "game/puzzle/rotate.hpp"
#include "scenes/puzzle/hang_clear.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Object;
using engine::rgb;
using engine::Vec2;
using engine::Vec3;
using engine::withAlpha;

constexpr float kFloor = -6.5f, kCeiling = 10, kHalfWidth = 6.4f, kBack = 11, kFront = -5;

const Color kBrass = rgb(0xd9a441), kWarmLight = rgb(0xffc070);
const Color kBottleColors[] = {rgb(0x3f8f6a), rgb(0xa8632e), rgb(0x8a3358), rgb(0x3f6ba8), rgb(0xb59a4a)};

void addLamp(Object& room, Vec3 position, Color color, float range, float intensity = 1) {
  auto& lamp = room.addChild("Lamp", position).add<engine::Light>();
  lamp.color = color;
  lamp.range = range;
  lamp.intensity = intensity;
}

void halo(MeshBuilder& model, Vec3 position, float radius, Color color, float strength = 0.4f) {
  model.disc(radius, withAlpha(color, strength), withAlpha(color, 0), 14).additive().turned(-90, 0, 0).at(position);
}

/// A rod up from a hook this high, far enough into the ceiling to reach it from wherever the hook goes.
void hookRod(MeshBuilder& model, float hookHeight, Color color) {
  model.rod(Vec3(0), {0, kCeiling + 8 - hookHeight, 0}, 0.03f, color, 4);
}

/// The walls and the ceiling, divided finely enough for the lamps to leave pools of light.
void shell(MeshBuilder& model, Color wall) {
  const float depth = kBack - kFront, height = kCeiling - kFloor;
  const Vec3 middle{0, (kFloor + kCeiling) / 2, (kFront + kBack) / 2};
  model.plane({2 * kHalfWidth, height}, wall, 7, 8).turned(-90, 0, 0).at(0, middle.y, kBack);
  model.plane({2 * kHalfWidth, depth}, engine::shaded(wall, -0.3f), 4, 4).turned(180, 0, 0).at(0, kCeiling, middle.z);
  for (const float side : {-1.f, 1.f}) {
    model.plane({height, depth}, wall, 6, 6).turned(0, 0, side * 90).at(side * kHalfWidth, middle.y, middle.z);
  }
}

/// Its tiles take the colours in turn, along the diagonals.
void tiledFloor(MeshBuilder& model, const std::vector<Color>& colors, bool glowing = false) {
  constexpr int kColumns = 8, kRows = 10;
  constexpr float kTile = 2 * kHalfWidth / kColumns;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const auto tile = model.plane(Vec2(kTile), colors[(row + column) % colors.size()])
                            .at((column + 0.5f) * kTile - kHalfWidth, kFloor, kBack - (row + 0.5f) * kTile);
      if (glowing) tile.glowing();
    }
  }
}

MeshBuilder::Shape bottle(MeshBuilder& model, int kind) {
  const float radius = 0.22f + 0.04f * (kind % 3), shoulder = 0.8f + 0.13f * (kind % 4);
  return model
      .lathe({{radius, 0}, {radius, shoulder}, {0.08f, shoulder + 0.25f}, {0.08f, shoulder + 0.65f}},
             kBottleColors[kind % std::size(kBottleColors)], 6)
      .without(engine::kForward);
}

void stool(MeshBuilder& model, float x, float z) {
  const auto whole = model.group();
  model.shadow({1, 1}).at(0, 0.02f, 0);
  model.lathe({{0.6f, 0}, {0.1f, 0.2f}, {0.1f, 1.9f}}, kBrass, 8);
  model.lathe({{0.5f, 1.85f}, {0.76f, 2}, {0.76f, 2.2f}, {0.5f, 2.36f}, {0, 2.38f}}, rgb(0x5e2a52), 12);
  whole.at(x, kFloor, z);
}

/// Lying down, with its head toward the eye.
void barrel(MeshBuilder& model, Vec3 centre) {
  const Color oak = rgb(0x9a5c34), iron = rgb(0x3a3040);
  const auto whole = model.group();
  model.lathe({{1, -1.2f}, {1.2f, -0.4f}, {1.2f, 0.4f}, {1, 1.2f}}, oak, 12);
  model.lathe({{1.09f, 0.95f}, {1.03f, 1.24f}, {0.88f, 1.24f}}, iron, 12);
  model.disc(0.9f, rgb(0xb8783f), oak).at(0, 1.21f, 0);
  model.cylinder(0.1f, 0.3f, kBrass, 5).at(0, 1.2f, -0.45f);
  whole.turned(-90, 0, 0).at(centre);
}

/// How far the rooms' sway moves what stands this far from the eye's pivot, to either side.
float swayAt(float depth) { return depth * std::sin(glm::radians(kRoomSwayDegrees)); }

/// The cellar's arches: the middle of their stones' ring, how far out the stones begin, and how deep they are.
constexpr float kArchRadius = 5.5f, kArchSpring = 2.6f, kArchOpening = kArchRadius - 0.1f, kStoneDepth = 1.1f;

void arch(MeshBuilder& model, float z, Color stone) {
  constexpr int kStones = 11;
  for (const float side : {-1.f, 1.f}) {
    model.box({1.1f, kArchSpring - kFloor, 1}, stone).at(side * (kArchRadius + 0.5f), kFloor, z);
  }
  for (int index = 0; index < kStones; ++index) {
    model.box({1.62f, 1.15f, kStoneDepth}, engine::shaded(stone, index % 2 ? -0.12f : 0.04f))
        .at(0, kArchOpening, 0)
        .turned(0, 0, (index + 0.5f) * 180 / kStones - 90)
        .at(0, kArchSpring, z);
  }
}

/// What hangs behind the arch at `z` is seen through it: through its back, which looks the narrower from the middle
/// of the room, less the arch's sway.
HangClear::Opening archOpening(float z) {
  const float back = z + kStoneDepth / 2;
  return {.centre = {0, kArchSpring, back}, .radius = kArchOpening - swayAt(back)};
}

void candle(MeshBuilder& model, Vec3 position) {
  model.cone(0.12f, 0.36f, 0.22f, kBrass, 6).at(position - Vec3(0, 0.22f, 0));
  model.cylinder(0.13f, 0.6f, rgb(0xffe6bd), 6).glowing().at(position);
  model.sphere(0.11f, rgb(0xffd45e), 5, 3).scaled({1, 1.8f, 1}).glowing().at(position + Vec3(0, 0.8f, 0));
  halo(model, position + Vec3(0, 0.8f, -0.3f), 1.3f, kWarmLight);
}

/// A hook at `position`, with a rod from it far enough into the ceiling to reach it from wherever the hook goes, that
/// keeps what hangs from it clear of what shows over the room. What hangs is the hook's child `name`, about the hook.
Object& addHook(Object& room, std::string name, Vec3 position, const MeshBuilder& hanging, HangClear::Hanging clear) {
  MeshBuilder rod;
  hookRod(rod, position.y, rgb(0x1a1024));
  Object& hook = engine::addModel(room, name + "Hook", rod.build(), position).object();
  engine::addModel(hook, std::move(name), hanging.build());
  clear.drift = swayAt(std::abs(position.z) + clear.depth);
  hook.add<HangClear>(clear);
  return hook;
}

/// A lamp under a brass shade, which hangs from its hook at the shade's top.
void addPendant(Object& room, Vec3 position) {
  constexpr float kRadius = 0.8f, kHeight = 0.76f;
  MeshBuilder model;
  model.lathe({{kRadius, 0}, {0.62f, 0.42f}, {0.2f, 0.72f}, {0, kHeight}}, kBrass, 12).at(0, -kHeight, 0);
  model.disc(0.78f, rgb(0xfff3d0), kWarmLight).glowing().turned(180, 0, 0).at(0, -kHeight, 0);
  halo(model, {0, -kHeight - 0.2f, -0.9f}, 2, kWarmLight, 0.3f);
  Object& hook = addHook(room, "Pendant", position + Vec3(0, kHeight, 0), model,
                         {.bounds = {-kRadius, -kHeight, 2 * kRadius, kHeight}, .depth = kRadius, .shrinks = true});
  addLamp(hook, {0, -kHeight - 1, -0.5f}, kWarmLight, 11, 0.9f);
}

/// A ring of candles on five chains, which hangs from its hook where the chains meet.
HangClear& addChandelier(Object& room, Vec3 hookPosition, const HangClear::Opening& through) {
  constexpr float kRadius = 1.7f, kDrop = 2.5f, kThickness = 0.09f;
  const Color iron = rgb(0x2a2034);
  MeshBuilder model;
  const Vec3 hoop{0, -kDrop, 0};
  model.torus(kRadius, kThickness, iron, 12, 4).at(hoop);
  for (int arm = 0; arm < 5; ++arm) {
    const Vec3 holder = hoop + engine::euler(0, arm * 72.f, 0) * Vec3(0, 0, kRadius);
    model.rod(holder, Vec3(0), 0.03f, iron, 3);
    candle(model, holder + Vec3(0, 0.25f, 0));
  }
  // To the rims of the candles' holders, and up the chains; the glows about the flames may lie over the others.
  constexpr float kReach = kRadius + 0.36f;
  Object& hook = addHook(room, "Chandelier", hookPosition, model,
                         {.bounds = {-kReach, -kDrop - kThickness, 2 * kReach, kDrop + kThickness},
                          .depth = kReach,
                          .slack = 0.45f,
                          .shrinks = true,
                          .through = through});
  addLamp(hook, hoop - Vec3(0, 0.5f, 2), kWarmLight, 11);
  return *hook.get<HangClear>();
}

void speaker(MeshBuilder& model, Vec3 foot, Color trim) {
  model.roundedBox({2, 3.8f, 1.6f}, 0.12f, rgb(0x2c2548)).at(foot);
  for (const Vec2 cone : {Vec2(1.15f, 0.72f), Vec2(2.85f, 0.48f)}) {
    model.disc(cone.y, rgb(0x0c0818), engine::shaded(trim, -0.45f))
        .glowing()
        .turned(-90, 0, 0)
        .at(foot + Vec3(0, cone.x, -0.83f));
  }
}

engine::MeshPtr mirrorBall() {
  constexpr int kRings = 7, kSides = 14;
  const auto at = [](int ring, int side) {
    return engine::euler(ring * 180.f / kRings, side * 360.f / kSides, 0) * engine::kUp;
  };
  const Color glints[] = {rgb(0x8f86c8), rgb(0x50468a), rgb(0xd9d2ff), rgb(0x6a5fae), rgb(0xb070c0)};
  MeshBuilder model;
  for (int ring = 0; ring < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      const Color glint = glints[(ring * 3 + side * side) % std::size(glints)];
      model.face({at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side + 1)}, glint).glowing();
    }
  }
  return model.build();
}

Object& finish(Object& parent, std::string name, const MeshBuilder& model) {
  return engine::addModel(parent, std::move(name), model.build()).object();
}

}  // namespace

Object& addTaproom(Object& parent) {
  const Color walnut = rgb(0x74402e);
  MeshBuilder model;
  shell(model, rgb(0x5c3374));
  tiledFloor(model, {rgb(0x3c2858), rgb(0x6a4a78)});

  for (const float x : {-5.6f, 0.f, 5.6f}) model.box({0.4f, 11, 1.2f}, walnut).at(x, -3.6f, kBack - 0.6f);
  for (int shelf = 0; shelf < 4; ++shelf) {
    const float y = -2 + 3 * shelf;
    model.box({11.6f, shelf < 3 ? 0.2f : 0.6f, 1.3f}, walnut).at(0, y, kBack - 0.65f);
    for (int place = 0; place < 10 && shelf < 3; ++place) {
      bottle(model, place * 7 + shelf * 3).at((place - 4.5f) * 1.08f, y + 0.2f, kBack - 0.8f);
    }
  }

  model.box({11, 3, 2}, rgb(0x4a2450)).fadedDownTo(rgb(0x21102e)).at(0, kFloor, 5.5f);
  for (int slat = -6; slat <= 6; ++slat) model.box({0.4f, 2.7f, 0.12f}, walnut).at(slat * 0.82f, kFloor, 4.45f);
  model.roundedBox({11.8f, 0.36f, 2.8f}, 0.1f, rgb(0xa8643c)).at(0, kFloor + 3, 5.4f);
  model.box({11, 0.06f, 0.06f}, kWarmLight).glowing().at(0, kFloor + 2.88f, 4.3f);
  for (const float x : {-3.9f, -1.3f, 1.3f, 3.9f}) stool(model, x, 2.4f);

  Object& room = finish(parent, "Taproom", model);
  // The lamps hang over the board, and so keep clear of what shows over it.
  for (const float x : {-3.2f, 3.2f}) addPendant(room, {x, 7, 3.5f});
  addLamp(room, {0, -2, 1}, rgb(0xff9a70), 10, 0.6f);
  addLamp(room, {0, 3.5f, 6}, rgb(0xffb0a0), 14, 0.8f);
  return room;
}

Object& addCellar(Object& parent) {
  const Color stone = rgb(0x6d5f86);
  MeshBuilder model;
  shell(model, rgb(0x453a66));
  tiledFloor(model, {rgb(0x54466c), rgb(0x493c60), rgb(0x5d4c70)});
  constexpr float kFrontArch = 1.5f;
  for (const float z : {kFrontArch, 6.f, 10.4f}) arch(model, z, stone);

  for (int tier = 0; tier < 3; ++tier) {
    for (int place = 0; place < 4 - tier; ++place) {
      barrel(model, {(place - (3 - tier) / 2.f) * 2.42f, kFloor + 1.2f + tier * 2.1f, kBack - 1.6f});
    }
  }
  for (const float side : {-1.f, 1.f}) {
    barrel(model, {side * 4.2f, kFloor + 1.2f, 3.2f});
  }
  Object& room = finish(parent, "Cellar", model);
  // The chandelier hangs over the board, and the candles on the side walls stand where the tubes of a wide board
  // would show them through the glass: all keep clear of what shows over the room, and are seen through the front
  // arch wherever they go. A candle keeps to its wall, and the chandelier, which moves more freely, keeps clear of
  // the candles.
  HangClear& chandelier = addChandelier(room, {0, kCeiling - 0.8f, 4.5f}, archOpening(kFrontArch));
  MeshBuilder wallCandle;
  candle(wallCandle, Vec3(0));
  for (const float side : {-1.f, 1.f}) {
    Object& sconce = finish(room, "WallCandle", wallCandle);
    sconce.localPosition = {side * 5.2f, 2.6f, 5.2f};
    chandelier.keepClearOf(sconce.add<HangClear>(HangClear::Hanging{.bounds = {-0.4f, -0.3f, 0.8f, 1.6f},
                                                                    .depth = 0.36f,
                                                                    .drift = swayAt(5.2f),
                                                                    .movesAside = false,
                                                                    .through = archOpening(kFrontArch)}));
  }
  for (const float x : {-3.6f, 3.6f}) addLamp(room, {x, -2, -0.5f}, rgb(0xff9a58), 10, 0.9f);
  return room;
}

Object& addDanceHall(Object& parent) {
  const Color pink = rgb(0xff4fb4), cyan = rgb(0x3fd0ff);
  MeshBuilder model;
  shell(model, rgb(0x322a6c));
  tiledFloor(model, {rgb(0x4a1f6e), rgb(0x1c1548), rgb(0x1d3f7a), rgb(0x1c1548), rgb(0x6a2068), rgb(0x1c1548)}, true);

  for (int frame = 0; frame < 4; ++frame) {
    const Color neon = engine::shaded(frame % 2 ? cyan : pink, -0.42f - 0.08f * frame);
    const float x = kHalfWidth - 0.15f, top = kCeiling - 0.15f, z = 5 + 1.9f * frame;
    const Vec3 corners[] = {{-x, kFloor, z}, {-x, top - 2, z}, {2 - x, top, z},
                            {x - 2, top, z}, {x, top - 2, z},  {x, kFloor, z}};
    for (std::size_t next = 1; next < std::size(corners); ++next) {
      model.rod(corners[next - 1], corners[next], 0.07f, neon, 4).glowing();
    }
  }
  for (int bar = -5; bar <= 5; ++bar) {
    const float height = 5.5f + 2.2f * std::sin(bar * 1.7f) - 0.3f * std::abs(bar);
    model.box({0.62f, height, 0.2f}, rgb(0x3d2a86))
        .fadedDownTo(rgb(0x1e1650))
        .glowing()
        .at(bar, kFloor + 2, kBack - 0.2f);
  }
  model.roundedBox({5, 2.4f, 1.8f}, 0.15f, rgb(0x41307e)).at(0, kFloor, 8);
  for (const float side : {-1.f, 1.f}) speaker(model, {side * 4.6f, kFloor, 6}, side < 0 ? pink : cyan);

  Object& room = finish(parent, "DanceHall", model);
  // The ball hangs on a hook of its own at its top, which keeps it clear of what shows over the room; its cord runs
  // on far enough into the ceiling to reach it from wherever the hook goes.
  const Vec3 ball{0, 7.6f, 5};
  const Vec3 top = ball + engine::kUp;
  MeshBuilder cord;
  hookRod(cord, top.y, rgb(0x8f86c8));
  halo(cord, {0, -1, 1.1f}, 3, rgb(0xa890ff));
  Object& hook = finish(room, "BallHook", cord);
  hook.localPosition = top;
  hook.add<HangClear>(
      HangClear::Hanging{.bounds = {-1, -2, 2, 2}, .depth = 1, .drift = swayAt(top.z + 1), .shrinks = true});
  engine::addModel(hook, "MirrorBall", mirrorBall(), -engine::kUp).object().add<game::Rotate>();
  addLamp(room, {-4, 1, 3}, pink, 10, 0.8f);
  addLamp(room, {4, 1, 3}, cyan, 10, 0.7f);
  return room;
}

}  // namespace scenes
