/*
 * Models the furniture of a table at each of four levels and makes the template that puts guests
 * round it. The mesh and the seats draw on one table of floor heights and angles, so guests stay
 * level with the platform and on their stools when a number there changes. Meshes are built apart
 * from templates, so that one mesh can serve many booths. The furnishing functions work with the
 * floor at zero, and `boothMesh` lifts the result.
 */
#include "scenes/club/booths.hpp"

#include "engine/engine.hpp"
#include "game/house/my_customers.hpp"
#include "scenes/club/shapes.hpp"
#include "scenes/people/person.hpp"

namespace scenes::club {
namespace {

using engine::kUp;
using engine::kWhite;
using engine::shaded;

constexpr float kSeatRadius = 0.98f;
constexpr float kTableTop = 0.58f;

// Angles are in degrees round the table, with 0 at the back, opposite the open side. No angles
// means no guests.
struct Seating {
  float floor;  ///< The height of the platform.
  std::vector<float> angles;
};

// The level isn't checked: it must be 0 to 3, here as in `boothMesh`.
const Seating& seating(int level) {
  static const Seating kByLevel[] = {
      {0, {}}, {0.03f, {-78, -27, 27, 78}}, {0.1f, {-75, -26, 26, 75}}, {0.2f, {-88, -44, 0, 44, 88}}};
  return kByLevel[level];
}

// The pale band is 0.01 taller than the crate and stands out by 0.01 at front and back, so that
// their faces don't coincide. The turn comes before the move, so a crate turns about its own
// middle.
void addCrate(MeshBuilder& model, Vec3 size, Vec3 place, float turn) {
  const auto crate = model.group();
  block(model, size, rgb(0xD9A066));
  block(model, {0.14f, size.y + 0.01f, size.z + 0.02f}, rgb(0xF7DDB0));
  crate.turned(0, turn, 0).at(place);
}

void addStore(MeshBuilder& model) {
  model.disc(1.35f, rgb(0x1E1250), rgb(0x281868), 16).at(0, 0.025f, 0);
  arc(model, {{1.33f, 0.035f}, {1.42f, 0.035f}}, 360, 24, {rgb(0x8F78E6), rgb(0x281868)});
  addCrate(model, {0.8f, 0.6f, 0.7f}, {-0.42f, 0, 0.45f}, 18);
  // Stands on the first crate, whose height is 0.6.
  addCrate(model, {0.52f, 0.42f, 0.5f}, {-0.4f, 0.6f, 0.45f}, -14);
  addCrate(model, {0.62f, 0.46f, 0.6f}, {0.5f, 0, 0.25f}, -24);
  ropeBarrier(model, {-1, 0, -0.45f}, {1, 0, -0.45f});
}

// The leg ends at 0.58 - 0.07 = 0.51, where the top begins, so the surface lies at kTableTop
// whatever the thickness. Drinks and bottles count on that.
void addTable(MeshBuilder& model, Color leg, Color rim, Color top) {
  constexpr float kThickness = 0.07f;
  model.shadow({0.85f, 0.85f}, 0.3f).at(0, 0.02f, 0);
  model.lathe({{0.26f, 0}, {0.06f, 0.12f}, {0.06f, kTableTop - kThickness}}, leg, 5);
  drum(model, 0.46f, kThickness, rim, top, 10).at(0, kTableTop - kThickness, 0);
}

void addDrink(MeshBuilder& model, Color color, float x, float z) {
  model.cone(0.05f, 0.075f, 0.17f, color, 4).without(-kUp).glowing().at(x, kTableTop, z);
}

void addStools(MeshBuilder& model) {
  model.disc(1.3f, rgb(0xF0A05A), rgb(0xD9663C), 14);
  arc(model, {{1.24f, 0.01f}, {1.42f, 0.01f}}, 360, 14, {rgb(0xFFE9C4)});
  int stool = 0;
  // One stool for each seat angle of level 1, so the guests land on them.
  for (const float angle : seating(1).angles) {
    const Color cushion = stool++ % 2 ? rgb(0x35C8B4) : rgb(0xF0566E);
    drum(model, 0.27f, kSeatHeight, shaded(cushion, -0.2f), cushion, 8).at(around(kSeatRadius, angle));
  }
  addTable(model, rgb(0x6E4226), rgb(0x6E4226), rgb(0x96572E));
  addDrink(model, kNeonAmber, -0.2f, 0.05f);
  addDrink(model, kNeonBlue, 0.2f, 0.1f);
}

void addSofa(MeshBuilder& model, float degrees, float back, Color seat, Color rest) {
  arc(model, {{0.8f, 0}, {0.76f, kSeatHeight - 0.06f}, {0.84f, kSeatHeight}, {1.36f, kSeatHeight}, {1.36f, 0}}, degrees,
      6, {seat})
      .without(engine::kForward);
  arc(model, {{1.14f, kSeatHeight}, {1.22f, back}, {1.36f, back}, {1.38f, kSeatHeight}}, degrees, 9,
      {rest, shaded(rest, 0.16f)})
      .without(engine::kForward);
}

// Built downward from zero: the furniture stands at zero, and the lift by the same height in
// `boothMesh` brings the foot of the platform back to the ground. Pass the level's own floor, or
// the booth sinks or floats. The neon ring is turned by half of one of its 14 sides.
void addPlatform(MeshBuilder& model, float height, Color side, Color top, Color neon) {
  pool(model, kBoothRadius + 0.8f, neon, 0.9f).at(0, -height, 0);
  drum(model, kBoothRadius, height, side, top, 14).at(0, -height, 0);
  arc(model, {{kBoothRadius - 0.1f, 0.01f}, {kBoothRadius + 0.01f, 0.01f}}, 360, 14, {neon})
      .glowing()
      .turned(0, 180.f / 14, 0);
}

void addLounge(MeshBuilder& model) {
  addPlatform(model, seating(2).floor, kMidnight, rgb(0x2B3FA8), kNeonBlue);
  addSofa(model, 200, 0.92f, rgb(0x3ED2E6), rgb(0x1F9FD6));
  addTable(model, rgb(0xC9D2F0), kNeonBlue, rgb(0xF2F6FF));
  bottle(model, rgb(0x2BB673)).at(0, kTableTop, 0.1f);
  addDrink(model, kNeonPink, -0.24f, -0.04f);
  addDrink(model, kNeonAmber, 0.24f, -0.04f);
  // At 116 degrees the lamps stand clear of the sofa, which ends at 100 on either side.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 foot = around(1.2f, 116 * side);
    model.rod(foot, foot + kUp * 0.85f, 0.03f, rgb(0xC9D2F0), 3);
    model.sphere(0.17f, rgb(0xFFF4C9), 6, 3).fadedDownTo(kNeonPink).glowing().at(foot + kUp * 0.95f);
  }
}

// Seven petals fan out behind the sofa, 25 degrees apart, from 1.62 high in the middle down to
// 1.26 at the ends.
void addShell(MeshBuilder& model) {
  for (int petal = -3; petal <= 3; ++petal) {
    const float top = 1.62f - 0.12f * float(std::abs(petal));
    const auto pair = model.group();
    // Each petal is a brass face with a smaller coloured one in front. The inset of 0.07 also
    // brings the second 0.021 nearer the table, so the brass shows only as a rim. An odd negative
    // petal gives -1 for the remainder, which still counts as true, so the colours alternate on
    // both sides.
    for (const auto& [inset, color] :
         {std::pair(0.f, kBrass), std::pair(0.07f, rgb(petal % 2 ? 0xE0295C : 0xFF5C8A))}) {
      const float half = 0.36f - inset, z = 1.36f - inset * 0.3f, tip = top - inset;
      model
          .face({{-half, 0.7f, z},
                 {-half, tip - 0.26f, z},
                 {-half * 0.5f, tip, z},
                 {half * 0.5f, tip, z},
                 {half, tip - 0.26f, z},
                 {half, 0.7f, z}},
                color)
          .glowing();
    }
    pair.turned(0, 25.f * float(petal), 0);
  }
}

void addRoyalBooth(MeshBuilder& model) {
  addPlatform(model, seating(3).floor, rgb(0xE09A1E), rgb(0xF2C27C), kNeonAmber);
  addSofa(model, 220, 0.85f, rgb(0xF5386A), rgb(0xC41E4E));
  addShell(model);
  addTable(model, rgb(0xD98A14), kBrass, rgb(0x4A1C5E));
  // A fountain of sparkling wine.
  model.lathe({{0.05f, 0}, {0.27f, 0.14f}, {0.04f, 0.15f}, {0.16f, 0.3f}, {0, 0.31f}}, rgb(0xFFE9A8), 6)
      .at(0, kTableTop, 0);
  // The globe is 0.27 from middle to tip after scaling, so at a height of 1 it reaches down to
  // 0.73 and meets the stand's top at 0.74.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 foot = around(1.2f, 124 * side);
    model.lathe({{0.2f, 0}, {0.1f, 0.14f}, {0.1f, 0.62f}, {0.2f, 0.74f}, {0, 0.74f}}, kBrass, 5).at(foot);
    model.sphere(0.2f, kWhite, 4, 2).scaled({1, 1.35f, 1}).fadedDownTo(kNeonBlue).glowing().at(foot + kUp);
  }
}

// Odd looks sit and even ones talk. The speed is drawn anew for every guest made, so that
// neighbours with the same animation drift out of step.
engine::Template guestTemplate(int number) {
  return {"Guest", [number](engine::Object& seat) {
            engine::Animator& animator = liftChin(addPerson(seat, "Body", guestLook(number), Detail::Crowd)).animator;
            animator.defaultState = number % 2 ? "Sit" : "Talk";
            animator.speed = engine::Random::cosmetic().range(0.85f, 1.15f);
          }};
}

}  // namespace

engine::MeshPtr boothMesh(int level) {
  constexpr void (*kFurnishers[])(MeshBuilder&) = {addStore, addStools, addLounge, addRoyalBooth};
  MeshBuilder model;
  const auto all = model.group();
  kFurnishers[level](model);
  // Moves all that was modelled since the group was opened, so the furnisher must run between the
  // two.
  all.at(0, seating(level).floor, 0);
  return model.build();
}

// The lambda keeps its own hold on the mesh, so the template can outlive the caller's pointer.
engine::Template boothTemplate(int level, engine::MeshPtr furniture) {
  return {"Booth", [level, furniture](engine::Object& booth) {
            booth.add<engine::MeshRenderer>(furniture);
            const Seating& seats = seating(level);
            // A locked booth gets no MyCustomers at all, only its mesh.
            if (seats.angles.empty()) return;
            auto& guests = booth.add<game::MyCustomers>();
            for (const float angle : seats.angles) {
              // Those at the ends turn a little out of the circle, so that their faces show.
              const float heading = 180 + angle * 0.72f;
              // The heading serves twice, for the shift by kSeatSetback and for the rotation. A
              // seat at 88 degrees heads for 180 + 63.36 = 243.36, where facing the table squarely
              // would take 268.
              engine::Object& seat =
                  booth.addChild("Seat", around(kSeatRadius, angle, seats.floor) + around(kSeatSetback, heading));
              seat.localRotation = engine::euler(0, heading, 0);
              guests.RootSpawnCustomer.emplace_back(seat);
            }
            // Every look is offered to each booth, however few seats it has.
            for (int look = 0; look < kGuestLooks; ++look) guests.CustomerTemplate.push_back(guestTemplate(look));
          }};
}

}  // namespace scenes::club
