/*
 * Runs a customer's visit as a chain of routines: in at the door, a choice between the near and
 * the far tables, a walk to a chair, the sitting, and the way out to `goHome`, which ends by
 * restarting the visit. Customers affect one another through the chairs they claim and release,
 * and through the `In` and `Out` flags in `checkChair`, by which the passage to the far tables is
 * shared. A search may end with the customer still standing at a table. For that case
 * `onLateFrame` starts `checkNotMove` whenever the position changes, and it sends home whoever
 * stays there too long.
 */
#include "game/house/side_move.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace game {
namespace {

using engine::Routine;
using engine::seconds;

constexpr float kDelayPerCustomer = 13.5f, kSecondsAtHome = 15, kStuckAfter = 3;
constexpr float kLongSit = 13, kStandingUp = 1.3f, kSideStep = 0.7f;
constexpr float kGlance = 0.25f, kLongGlance = 0.35f;
constexpr float kThroughPassage = 2, kWaitingToLeave = 1.5f;
constexpr std::array kWomen = {2, 5, 7, 8, 9};
// These are customer ids, not chairs. Id 9 is in both lists.
constexpr std::array kDancers = {6, 9, 10};

// The first chair of each table.
constexpr int kNearLeftPair = 0, kNearRightPair = 2, kFarLeftPair = 4, kFarRightPair = 6;

bool isAmong(int id, std::span<const int> ids) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// The order of the children in the scene matters, since `walkOut` is indexed by `PassagePoint`: it
// needs at least eight children for `kWaitToLeave`, which is 7.
void SideMove::onCreate() {
  TurningCustomer::onCreate();
  sitFemale1 = childrenOf(sitFmale1);
  walkOut = childrenOf(rootWalkOut);
}

void SideMove::onLateFrame() {
  TurningCustomer::onLateFrame();
  // One check is started for each change of position, not one for each frame.
  if (currentPos == watched_) return;
  watched_ = currentPos;
  start(checkNotMove());
}

void SideMove::onDisable() {
  TurningCustomer::onDisable();
  if (!checkChair || id < 0 || id >= CheckChair::kCustomers) return;
  // A flag left standing would make those who use the passage later step aside for a customer who
  // is no longer there.
  checkChair->In[id] = checkChair->Out[id] = checkChair->wait_[id] = false;
}

float SideMove::startDelay() const { return float(id) * kDelayPerCustomer; }

float SideMove::quietTime() const {
  const auto seat = std::ranges::find(sit, currentPos) - sit.begin();
  return seat < CheckChair::kNearChairs ? kLongSit : t1;
}

std::span<const RoomCustomer::CupTiming> SideMove::cupTimings() const {
  // Static because the span that is returned only points at the table.
  static constexpr CupTiming kById[] = {{0.5f, 3.05f},  {0.17f, 2.33f}, {0.24f, 3.96f}, {1.04f, 2.06f},
                                        {0.2f, 3.05f},  {1.1f, 3.16f},  {0.13f, 1.97f}, {0.26f, 3.84f},
                                        {1.02f, 1.18f}, {0.27f, 2.84f}, {0.1f, 3.92f}};
  return kById;
}

// Both lists are indexed by the same chair numbers, so a chair claimed by number is the same one
// whichever list gives the place to sit.
const std::vector<RoomCustomer::Anchor>& SideMove::seats() const { return isAmong(id, kWomen) ? sitFemale1 : sit; }

// Meant for the first six points only: from 6 on, `RotateIn` is numbered by `kChairFacing`, so 6
// is the facing of chair 3.
engine::Wait SideMove::goIn(Point point, Leg leg) { return goTo(walk.at(point), RotateIn.at(point), TimeState[leg]); }

// Choosing is done the same way at every table. Its walks and a few pauses differ.
const SideMove::Table SideMove::kNearLeftTable{.stand = kNearLeft,
                                               .first = kNearLeftPair,
                                               .approach = kToNearTable,
                                               .toSeat = kToNearSeat,
                                               .toFirstAtLast = kToFarSeat,
                                               .secondLookAfter = kLongGlance,
                                               .secondLookDraws = true};
const SideMove::Table SideMove::kNearRightTable{.stand = kNearRight,
                                                .first = kNearRightPair,
                                                .approach = kToNearTable,
                                                .toSeat = kToNearSeat,
                                                .toFirstAtLast = kToNearSeat,
                                                .secondLookAfter = kGlance};
const SideMove::Table SideMove::kFarLeftTable{.stand = kFarLeft,
                                              .first = kFarLeftPair,
                                              .approach = kToFarTable,
                                              .toSeat = kToFarSeat,
                                              .toFirstAtLast = kToFarSeat};
const SideMove::Table SideMove::kFarRightTable{.stand = kFarRight,
                                               .first = kFarRightPair,
                                               .approach = kToFarTable,
                                               .toSeat = kToFarSeat,
                                               .toFirstAtLast = kToFarSeat};

// In at the door; a near table that the customer fancies, when it has a free chair, or else a further look.
Routine SideMove::CusMove() {
  co_await goIn(kDoor, kInFromHome);
  // Gives 1, 2 or 3, as the upper bound is left out. A 3, or a fancied table that is full, leads
  // to `lookFurther`.
  const int fancy = engine::Random::range(1, 4);
  if (fancy == 2 && !pairFull(kNearLeftTable.first)) {
    co_await tryTable(kNearLeftTable);
  } else if (fancy == 1 && !pairFull(kNearRightTable.first)) {
    co_await tryTable(kNearRightTable);
  } else {
    co_await lookFurther();
  }
}

// The far tables when they are open and have a chair; else a near table, drawn, unless both are full.
Routine SideMove::lookFurther() {
  if (checkChair->chairNow > CheckChair::kNearChairs && !farChairsFull()) {
    co_await tryFarTables();
  } else if (pairFull(kNearLeftTable.first) && pairFull(kNearRightTable.first)) {
    co_await turnBack(RotateIn.at(kFarAisle));
  } else if (const bool left = draws(1, 1, 2); !left && !pairFull(kNearRightTable.first)) {
    co_await chooseAt(kNearRightTable);
  } else if (left && !pairFull(kNearLeftTable.first)) {
    co_await seconds(kGlance);
    co_await chooseAt(kNearLeftTable);
  } else {
    // The table drawn is full. Near right is tested only after the pause, since its chairs may
    // come and go meanwhile.
    co_await seconds(kLongGlance);
    co_await tableOrBack(kNearRightTable);
  }
}

Routine SideMove::tableOrBack(const Table& table) {
  if (pairFull(table.first)) {
    co_await turnBack(RotateIn.at(kFarAisle));
  } else {
    co_await chooseAt(table);
  }
}

// A first look at the table. Finding no chair, a second one after a pause: a full table keeps the customer standing,
// and a chair that went meanwhile sends it home.
Routine SideMove::tryTable(const Table& table) {
  co_await goIn(table.stand, table.approach);
  std::optional<int> chair = drawChair(table.first);
  // No chair does not prove that the table is full, as the draw may have passed over a free first
  // chair. Hence the separate `pairFull` test after the pause.
  if (!chair) {
    co_await seconds(table.secondLookAfter);
    if (pairFull(table.first)) co_return;
    co_await goIn(table.stand, table.approach);
    chair = table.secondLookDraws ? drawChair(table.first) : freeChairOf(table.first);
  }
  // Started, not awaited, so this routine and the `CusMove` that waits for it end here while the
  // customer walks on.
  start(chair ? take(*chair, table.toSeat) : goHome());
}

// The table was seen with a free chair. One that has been taken since is not shared: the customer stands.
Routine SideMove::chooseAt(const Table& table) {
  co_await goIn(table.stand, table.approach);
  if (const std::optional<int> drawn = drawChair(table.first)) {
    // With far right as the example: a draw that passes over 6 takes 7. If 7 is taken but 6 is
    // free, the branch below takes 6 after all. With both taken nothing is started.
    start(take(*drawn, table.toSeat));
  } else if (isFree(table.first)) {
    start(take(table.first, table.toFirstAtLast));
  }
}

// Through the passage, then the far table that is drawn, if it has a chair, or else the other.
Routine SideMove::tryFarTables() {
  // The chairs are tested again after this walk, because others may have sat down during it.
  co_await enterPassage();
  if (draws(4, 4, 5) && !pairFull(kFarLeftTable.first)) {
    co_await chooseAt(kFarLeftTable);
  } else if (!pairFull(kFarRightTable.first)) {
    co_await chooseAt(kFarRightTable);
  } else {
    // Far right is full here, but far left may only have missed the draw, so `tableOrBack` tests
    // it.
    co_await seconds(kLongGlance);
    start(tableOrBack(kFarLeftTable));
  }
}

Routine SideMove::enterPassage() {
  // A single pass: each customer found leaving costs one walk of 2 seconds to the waiting point,
  // as long as the leaver's own walk in `exitPassage`.
  for (int other = 0; other < CheckChair::kCustomers; ++other) {
    if (!checkChair->Out[other]) continue;
    engine::logError("waitting in");
    checkChair->wait_.at(id) = true;
    co_await goTo(walkOut.at(kWaitToEnter), RotateIn.at(kFarAisle), kThroughPassage);
  }
  // Raised before the walk and lowered after it, so that those who leave can see that the passage
  // is in use.
  checkChair->In.at(id) = true;
  // One who stepped aside starts from the waiting point and takes 2 seconds; one who comes
  // straight from the door takes 2.5.
  const float time = checkChair->wait_[id] ? kThroughPassage : TimeState[kAlongAisle];
  co_await goTo(walk.at(kFarAisle), RotateIn.at(kFarAisle), time);
  checkChair->In[id] = checkChair->wait_[id] = false;
}

// Half the time the first chair is passed over, even when it is the only free one.
std::optional<int> SideMove::drawChair(int first) const {
  if (draws(first, first, first + 1) && isFree(first)) return first;
  if (isFree(first + 1)) return first + 1;
  return std::nullopt;
}

Routine SideMove::take(int chair, Leg leg) {
  // Claimed before the walk, so that the chair is spoken for while the customer is still on its
  // way.
  claim(chair);
  // Chair 3 is reached without turning. For the others the facing is set before the walk: chair 0
  // uses `RotateIn` 9.
  const bool straightAhead = chair == kNearRightPair + 1;
  if (!straightAhead) currentRotate = RotateIn.at(kChairFacing.at(chair));
  co_await goTo(seats().at(chair), TimeState[leg]);
  sitDown(chair);
}

Routine SideMove::time_Sit(int chair) {
  co_await enjoyTable(chair);
  co_await seconds(kStandingUp);
  // The chair is found again from the position. A customer who is no longer at a seat does not go
  // through `leaveChair`.
  const auto seat = std::ranges::find(seats(), currentPos);
  if (seat != seats().end()) co_await leaveChair(static_cast<int>(seat - seats().begin()));
}

Routine SideMove::leaveChair(int chair) {
  currentRotate = RotateOut.at(kChairFacing.at(chair));
  // Given up before the walk, so another customer may choose the chair while this one is leaving.
  release(chair);
  if (chair < CheckChair::kNearChairs) {
    const Point aisle = chair < kNearRightPair ? kNearLeft : kFromNearRight;
    co_await goTo(walk.at(aisle), TimeState[kToNearSeat]);
    co_await goHome();
    co_return;
  }

  const bool left = chair < kFarRightPair;
  // Chairs 5 and 6 skip the point before the table: two side steps of 0.7 seconds bring them to
  // the aisle in 1.4, where chairs 4 and 7 need 1.3 + 1 = 2.3.
  const bool byTheAisle = chair == kFarLeftPair + 1 || chair == kFarRightPair;
  const Point table = left ? kFarLeft : kFarRight, halfway = left ? kFromChair5 : kFromChair6;
  if (byTheAisle) {
    co_await goTo(walk.at(halfway), kSideStep);
    co_await goTo(walk.at(kFarAisle), kSideStep);
  } else {
    co_await goTo(walk.at(table), TimeState[kToFarSeat]);
    co_await goTo(walk.at(kFarAisle), RotateOut.at(table), TimeState[kToFarTable]);
  }
  co_await exitPassage();
}

Routine SideMove::exitPassage() {
  for (int other = 0; other < CheckChair::kCustomers; ++other) {
    if (!checkChair->In[other]) continue;
    engine::logError("waitting out");
    co_await goTo(walkOut.at(kWaitToLeave), RotateIn.at(kFarAisle), kWaitingToLeave);
  }
  // Covers the passage alone: it is lowered before the walk home, so that nobody waits for a
  // customer who is already through.
  checkChair->Out.at(id) = true;
  co_await goTo(walkOut.at(kPassageEnd), RotateOut.at(kFarAisle), kThroughPassage);
  checkChair->Out[id] = false;
  co_await goHome();
}

// `facing` is for the first stretch, to the far aisle, and depends on where the customer stands:
// `RotateIn` for one coming from the door, `RotateOut` of its table for one who got stuck.
Routine SideMove::turnBack(Anchor facing) {
  co_await goTo(walk.at(kFarAisle), facing, TimeState[kAlongAisle]);
  co_await goTo(walk.at(kDoor), RotateOut.at(kFarAisle), TimeState[kAlongAisle]);
  co_await goHome();
}

Routine SideMove::goHome() {
  co_await goTo(home(), RotateOut.at(kDoor), kSecondsAtHome);
  restart(startDelay());
}

Routine SideMove::checkNotMove() {
  const auto point = static_cast<int>(std::ranges::find(walk, currentPos) - walk.begin());
  // Only the four places before tables are watched. Whoever is walking past has a new position
  // before the 3 seconds are over, and the test after the pause then ends the check.
  if (point != kNearRight && point != kNearLeft && point != kFarLeft && point != kFarRight) co_return;
  engine::log("{}", point);
  co_await seconds(kStuckAfter);
  if (currentPos != walk[point]) co_return;

  Dancing();
  if (point == kNearLeft) {
    co_await goTo(walk.at(kDoor), RotateOut.at(point), TimeState[kToNearTable]);
  } else {
    engine::logError("{0}{0}", point);
  }
  // Near points, 1 and 2, lead straight home. Far points, 4 and 5, lead back by the aisle and the
  // door.
  start(point < kFarAisle ? goHome() : turnBack(RotateOut.at(point)));
}

void SideMove::Dancing() {
  if (isAmong(id, kDancers)) cus->OnDancing();
}

}  // namespace game
