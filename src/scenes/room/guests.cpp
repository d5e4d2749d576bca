/*
 * Places empty anchor objects for the guests under one "Guests" parent and gives them to the
 * components that move the customers. Plain functions work out positions and headings from the
 * floor plan, and `addAnchors` turns them into children whose index is the number of the chair,
 * point or facing. `addCustomers` makes the anchors first, then one `CheckChair`, then the people,
 * because each `SideMove` is given both. That `CheckChair` is the shared state: `TableService`
 * reads its `isSit` every frame to decide which drinks stand on the tables.
 */
#include "scenes/room/guests.hpp"

#include <cmath>

#include "game/house/side_move.hpp"
#include "scenes/people/person.hpp"

namespace scenes::room {
namespace {

using game::CheckChair;
using game::SideMove;

/// Metres a second. No leg below is longer than this covers in its time.
constexpr float kWalkingSpeed = 1.5f;
/// Out of sight below the tallest screen.
constexpr float kHomeZ = -9.8f;
// The size of both heading lists. A `SideMove::Point` or `kChairFacing` value used as an index
// below must stay under it.
constexpr int kFacings = 14;

/// Chairs count from left to right at each table.
Spot seatOf(int chair) {
  // Chair 5 is odd and 5 / 2 is 2, so it is the right seat of the far left table, at x = -1.6 +
  // 0.58 = -1.02.
  const Spot side = chair % 2 == 0 ? kRightSeat.mirrored() : kRightSeat;
  return {kTables.at(chair / 2) + side.position, side.yaw};
}

/// In the order of `SideMove::Point`.
std::vector<Vec3> walkPoints() {
  const Vec3 door(0, 0, -3.7f), aisle(0, 0, -0.4f), nearRight(1.6f, 0, -3.15f), farRight(1.45f, 0, -0.35f);
  // `halfway` lies on the straight line from chair 6 to the aisle, at about (0.51, 0, 0.1), so
  // both halves of that walk have one heading. Its mirror image does the same for chair 5.
  const Vec3 flip(-1, 1, 1), halfway = (seatOf(6).position + aisle) / 2.f;
  return {door, nearRight, nearRight * flip, aisle, farRight * flip, farRight, halfway * flip, halfway, nearRight};
}

// In degrees about the up axis: 0 looks along +z and 90 along +x.
float heading(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

/// The headings of the legs that lead into the room, by the number of their facing.
std::vector<float> inwardHeadings() {
  using enum SideMove::Point;
  const std::vector<Vec3> walk = walkPoints();
  // Facings that are not filled in below stay at 0, straight up the aisle toward the bar.
  std::vector<float> yaws(kFacings, 0);
  for (const auto table : {kNearRight, kNearLeft}) yaws[table] = heading(walk[kDoor], walk[table]);
  for (const auto table : {kFarLeft, kFarRight}) yaws[table] = heading(walk[kFarAisle], walk[table]);
  for (int chair = 0; chair < CheckChair::kAllChairs; ++chair) {
    const auto table = std::array{kNearLeft, kNearRight, kFarLeft, kFarRight}[chair / 2];
    // For chair 3 the leg runs from (1.6, -3.15) to (2.23, -2.26) in x and z, a heading of about
    // 35 degrees.
    yaws[SideMove::kChairFacing[chair]] = heading(walk[table], seatOf(chair).position);
  }
  return yaws;
}

std::vector<float> outwardHeadings() {
  std::vector<float> yaws = inwardHeadings();
  for (float& yaw : yaws) yaw += 180;
  // The far chairs beside the aisle are left by a short cut.
  for (const int chair : {5, 6}) {
    // Replaces the reversed heading, so it has to come after the half turn. Chair 6 gets about
    // -134 degrees.
    yaws[SideMove::kChairFacing[chair]] = heading(seatOf(chair).position, walkPoints()[SideMove::kFarAisle]);
  }
  return yaws;
}

template <class SpotOf>
Object& addAnchors(Object& parent, std::string name, int count, SpotOf spotOf) {
  Object& anchors = parent.addChild(std::move(name));
  for (int i = 0; i < count; ++i) addAt(anchors, std::to_string(i), spotOf(i));
  return anchors;
}

Object& addFacings(Object& parent, std::string name, const std::vector<float>& yaws) {
  return addAnchors(parent, std::move(name), kFacings, [&](int i) { return Spot{Vec3(0), yaws[i]}; });
}

Spot passagePoint(int index) {
  switch (index) {
    case SideMove::kWaitToEnter: return {{0.3f, 0, -3.1f}};
    case SideMove::kWaitToLeave: return {{-0.5f, 0, -0.1f}};
    default: return {{-0.15f, 0, -2.9f}};
  }
}

Spot cupSpot(int chair) {
  const Vec3 table = kTables.at(chair / 2);
  return {glm::mix(table, seatOf(chair).position, 0.42f) + kUp * kTableHeight};
}

/// Stands a drink at each chair that is taken, and clears it away afterwards.
class TableService : public engine::Component {
 public:
  engine::Ref<CheckChair> chairs;
  std::vector<engine::Ref<Object>> drinks;

  void onFrame() override {
    // `drinks` is in the order of the chairs, so `isSit` needs an entry for each drink.
    for (std::size_t i = 0; i < drinks.size(); ++i) drinks[i]->setActive(chairs->isSit[i]);
  }
};

}  // namespace

std::vector<engine::Ref<Object>> addCustomers(Object& room, std::vector<engine::Ref<Object>> extraTables) {
  Object& guests = room.addChild("Guests");
  const std::vector<Vec3> points = walkPoints();
  Object& seats = addAnchors(guests, "Seats", CheckChair::kAllChairs, seatOf);
  Object& womensSeats = addAnchors(guests, "WomensSeats", CheckChair::kAllChairs, seatOf);
  Object& walk = addAnchors(guests, "Walk", int(points.size()), [&](int i) { return Spot{points[i]}; });
  Object& passage = addAnchors(guests, "Passage", SideMove::kWaitToLeave + 1, passagePoint);
  Object& cups = addAnchors(guests, "Cups", CheckChair::kAllChairs, cupSpot);
  Object& homes = addAnchors(guests, "Homes", CheckChair::kCustomers, [](int id) {
    // Three columns side by side: ids 0, 1 and 2 give x = 0, 0.4 and -0.4, and then the pattern
    // repeats.
    return Spot{{0.4f * float((id + 1) % 3 - 1), 0, kHomeZ}};
  });
  Object& inward = addFacings(guests, "Inward", inwardHeadings());
  Object& outward = addFacings(guests, "Outward", outwardHeadings());

  auto& chairs = guests.add<CheckChair>();
  chairs.Obj_Sit = seats;
  chairs.chair = std::move(extraTables);

  const engine::MeshPtr drink = cupMesh(rgb(0xff8a1e));
  auto& service = guests.add<TableService>();
  service.chairs = chairs;
  for (Object* cup : cups.children()) service.drinks.emplace_back(engine::addModel(*cup, "Drink", drink).object());

  std::vector<engine::Ref<Object>> customers;
  for (int id = 0; id < CheckChair::kCustomers; ++id) {
    const Person person =
        addPerson(guests, "Customer" + std::to_string(id), guestLook(id), Detail::Full, homes.child(id).localPosition);
    walkWhenMoved(person);
    auto& gestures = person.object.add<game::Cus>();
    auto& customer = person.object.add<SideMove>();
    customer.id = gestures.id = id;
    customer.cus = gestures;
    customer.checkChair = chairs;
    customer.obj = {seats, walk, homes, cups};
    customer.rotate = {inward, outward};
    customer.rootWalkOut = passage;
    customer.sitFmale1 = womensSeats;
    customer.Cup = engine::addModel(person.hand, "Cup", drink).object();
    customer.speed = kWalkingSpeed;
    customers.emplace_back(person.object);
  }
  return customers;
}

}  // namespace scenes::room
