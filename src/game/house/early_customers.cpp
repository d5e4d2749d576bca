/*
 * Walks customers from the door to a chair and, after their time at the table, home again for
 * another round. In both classes `CusMove` picks a table, `take` claims a chair and sits the
 * customer down, and `time_Sit` covers the stay and the way out. A chair is claimed before the
 * walk to it and released only after the time for standing up, so it counts as taken throughout.
 */
#include "game/house/early_customers.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/house/side_move.hpp"

namespace game {
namespace {

using engine::Routine;
using engine::seconds;
using enum SideMove::Point;

constexpr float kStandingUp = 1.5f, kSecondsAtHome = 10;
constexpr float kSideYaw = 73;
constexpr std::array<float, CheckChair::kAllChairs> kSeatedYaw = {-73, 73, -73, 73, 73, -73, 73, -73};

// Chairs go in pairs, so chair 5 gives 5 / 2 = 2, the far left table. `at` throws for a chair past
// 7.
SideMove::Point tableOf(int chair) { return std::array{kNearLeft, kNearRight, kFarLeft, kFarRight}.at(chair / 2); }

}  // namespace

void cusController::onLateFrame() {
  if (!isUp) return;
  // The glide covers a share of what is left, so it slows near its goal. The clamp keeps a long
  // frame from carrying it past.
  const float share = std::clamp(speed * engine::Time::delta(), 0.f, 1.f);
  object().localPosition = glm::mix(object().localPosition, currentPos->localPosition, share);
}

Routine cusController::CusMove() {
  isUp = true;
  setYaw(kEnteringYaw);
  co_await goTo(walk.at(kDoor), 2);

  const int fancy = engine::Random::range(1, 4);
  if (fancy == 2 && !pairFull(0)) {
    co_await goTo(walk.at(kNearLeft), 2);
    start(take((draws(0, 0, 2) && isFree(0)) || !isFree(1) ? 0 : 1));
  } else if (fancy == 1 && !pairFull(2)) {
    // A customer who wants neither near table, or finds the wanted one full, goes on to the far
    // tables.
    co_await goTo(walk.at(kNearRight), 1.5f);
    start(take(freeChairOf(2)));
  } else if (!farChairsFull()) {
    co_await goTo(walk.at(kFarAisle), 2.5f);
    if (draws(4, 4, 6) && !pairFull(4)) {
      setYaw(-kSideYaw);
      co_await goTo(walk.at(kFarLeft), 2);
      start(take(freeChairOf(4)));
    } else if (!pairFull(6)) {
      setYaw(kSideYaw);
      co_await goTo(walk.at(kFarRight), 2);
      start(take((draws(6, 6, 7) && isFree(6)) || !isFree(7) ? 6 : 7));
    }
  }
}

Routine cusController::take(std::optional<int> chair) {
  if (!chair) co_return;
  claim(*chair);
  setYaw(kEnteringYaw);
  co_await goTo(sit.at(*chair), 1.5f);
  // Ends the glide in `onLateFrame`, which would otherwise go on moving the seated customer.
  isUp = false;
  cus->OnSitDown();
  setYaw(kSeatedYaw.at(*chair));
  DoSomeThing(*chair);
}

Routine cusController::time_Sit(int chair) {
  co_await enjoyTable(chair);
  co_await seconds(kStandingUp);
  isUp = true;
  release(chair);
  setYaw(kLeavingYaw);
  co_await goTo(walk.at(tableOf(chair)), 1.5f);

  // Chairs 0 to 3 are left by way of the door. From chair 4 on, the customer turns first and
  // leaves by the far aisle.
  const bool far = chair >= CheckChair::kNearChairs;
  if (far) setYaw(tableOf(chair) == kFarLeft ? kSideYaw : -kSideYaw);
  const SideMove::Point aisle = far ? kFarAisle : kDoor;
  co_await goTo(walk.at(aisle), 2);
  setYaw(kLeavingYaw);
  co_await goTo(home(), kSecondsAtHome);
  restart(0);
}

Routine newmove::CusMove() {
  co_await goTo(walk.at(kDoor), RotateIn.at(kDoor), 2);
  // Asked at the door, before the long walk; with the far chairs full, the walk ends here.
  if (farChairsFull()) co_return;
  co_await goTo(walk.at(kFarAisle), RotateIn.at(kFarAisle), 4);

  if (draws(4, 4, 6) && !pairFull(4)) {
    co_await goTo(walk.at(kFarLeft), RotateIn.at(kFarLeft), 1.5f);
    if (const std::optional<int> chair = freeChairOf(4)) start(take(*chair));
  } else if (!pairFull(6)) {
    co_await goTo(walk.at(kFarRight), RotateIn.at(kFarRight), 1.5f);
    start(take((draws(6, 6, 7) && isFree(6)) || !isFree(7) ? 6 : 7));
  }
}

Routine newmove::take(int chair) {
  claim(chair);
  engine::Object& seat = *sit.at(chair);
  if (id == 2 && (chair == 5 || chair == 7)) seat.localPosition += seat.localRotation * engine::kRight * 0.15f;
  const float time = chair == 6 ? 1.3f : 1.2f;
  // On the way in, the heading for a leg is that of the point it leads to, here by the way the
  // chair faces.
  co_await goTo(sit[chair], RotateIn.at(SideMove::kChairFacing.at(chair)), time);
  sitDown(chair);
}

Routine newmove::time_Sit(int chair) {
  co_await enjoyTable(chair);
  co_await seconds(kStandingUp);
  release(chair);
  const SideMove::Point table = tableOf(chair);
  const float toAisle = table == kFarLeft ? 1.5f : 1.2f;
  // On the way out, the heading is that of the point being left, so `RotateOut` runs one step
  // behind `walk`: the table's heading serves the leg to the aisle, and the aisle's the leg home.
  co_await goTo(walk.at(table), RotateOut.at(SideMove::kChairFacing.at(chair)), 1.2f);
  co_await goTo(walk.at(kFarAisle), RotateOut.at(table), toAisle);
  co_await goTo(home(), RotateOut.at(kFarAisle), kSecondsAtHome);
  restart(0);
}

}  // namespace game
