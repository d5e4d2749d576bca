/*
 * Supplies the steps of a customer's visit, while the route itself comes from a derived CusMove.
 * onCreate gathers the anchors that those steps index. goTo only sets a target and returns the
 * wait for the leg; TurningCustomer does the moving in onLateFrame. The chair flags sit in a
 * CheckChair outside the customer, so a claimed chair has to be released, which onDisable does for
 * a visit that is cut short.
 */
#include "game/house/room_customer.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace game {

using engine::Routine;
using engine::seconds;

std::vector<RoomCustomer::Anchor> RoomCustomer::childrenOf(const Anchor& parent) {
  const std::vector<engine::Object*> children = parent->children();
  return {children.begin(), children.end()};
}

// Draws anew from first to last, both included: draws(1, 1, 4) holds about one time in four.
bool RoomCustomer::draws(int value, int first, int last) { return engine::Random::range(first, last + 1) == value; }

void RoomCustomer::onCreate() {
  sit = childrenOf(obj[kSeats]);
  walk = childrenOf(obj[kWalkPoints]);
  thisTrans = childrenOf(obj[kHomes]);
  CupInTable = childrenOf(obj[kTableCups]);
  currentPos = object();
  Cup->hide();
}

void RoomCustomer::onDisable() {
  if (chair_ && checkChair) release(*chair_);
  putCupBack();
  // Left where it was, it would stand through its start delay in a chair that others may now take.
  if (id >= 0 && id < std::ssize(thisTrans) && home()) object().localPosition = home()->localPosition;
  // The target of a broken-off leg would otherwise still pull the customer during the next start
  // delay.
  currentPos = object();
}

Routine RoomCustomer::beginVisit(float delay) {
  if (id < 0 || id >= std::ssize(thisTrans)) co_return;
  if (delay > 0) co_await seconds(delay);
  co_await CusMove();
}

void RoomCustomer::restart(float delay) {
  setYaw(kEnteringYaw);
  start(beginVisit(delay));
}

float RoomCustomer::quietTime() const { return float(engine::Random::range(8, 12)); }

float RoomCustomer::talkTime() const { return float(engine::Random::range(4, 7)); }

std::span<const RoomCustomer::CupTiming> RoomCustomer::cupTimings() const {
  static constexpr CupTiming kById[] = {{0.2f, 3.05f}, {0.17f, 2.33f}, {0.24f, 3.96f}, {1.04f, 2.06f}};
  return kById;
}

Routine RoomCustomer::enjoyTable(int chair) {
  co_await seconds(quietTime());
  cus->OnTalking();
  co_await seconds(talkTime());
  cus->OnDrinking();
  // Runs alongside, without being waited for. The longest sip timed here takes 0.24 + 3.96 = 4.2
  // s, well within the default quiet time of at least 8 s.
  start(sip(chair));
  co_await seconds(quietTime());
  cus->OnTalking();
  co_await seconds(talkTime());
  cus->OnSitUp();
}

Routine RoomCustomer::sip(int chair) {
  if (id < 0 || id >= std::ssize(cupTimings())) co_return;
  const CupTiming timing = cupTimings()[id];
  co_await seconds(timing.lift);
  emptyCoaster_ = CupInTable.at(chair);
  emptyCoaster_->hide();
  Cup->show();
  co_await seconds(timing.hold);
  putCupBack();
}

// Called after a sip and also from onDisable, so it must cope with no sip being under way.
void RoomCustomer::putCupBack() {
  if (Cup) Cup->hide();
  if (emptyCoaster_) emptyCoaster_->show();
  emptyCoaster_ = nullptr;
}

engine::Wait RoomCustomer::goTo(const Anchor& point, float time) {
  currentPos = point;
  return seconds(time);
}

bool RoomCustomer::farChairsFull() const {
  return pairFull(CheckChair::kNearChairs) && pairFull(CheckChair::kNearChairs + 2);
}

std::optional<int> RoomCustomer::freeChairOf(int first) const {
  if (pairFull(first)) return std::nullopt;
  // The pair is not full, so if its first chair is taken the second must be free.
  return isFree(first) ? first : first + 1;
}

void RoomCustomer::claim(int chair) {
  checkChair->isSit.at(chair) = true;
  chair_ = chair;
}

void RoomCustomer::release(int chair) {
  checkChair->isSit.at(chair) = false;
  chair_.reset();
}

void TurningCustomer::onCreate() {
  RoomCustomer::onCreate();
  RotateIn = childrenOf(rotate[0]);
  RotateOut = childrenOf(rotate[1]);
  currentRotate = object();
}

void TurningCustomer::onLateFrame() {
  const float delta = engine::Time::delta();
  engine::Object& self = object();
  self.localPosition = engine::moveTowards(self.localPosition, currentPos->localPosition, speed * delta);
  // With t at 6 and a frame of 0.02 s, this covers 0.12 of the remaining turn. The cap keeps a
  // long frame from turning past the target.
  self.setRotation(glm::normalize(glm::slerp(self.rotation(), currentRotate->rotation(), std::min(delta * t, 1.f))));
}

void TurningCustomer::onDisable() {
  RoomCustomer::onDisable();
  currentRotate = object();
}

engine::Wait TurningCustomer::goTo(const Anchor& point, const Anchor& facing, float time) {
  currentRotate = facing;
  return goTo(point, time);
}

void TurningCustomer::sitDown(int chair) {
  cus->OnSitDown();
  currentRotate = sit.at(chair);
  DoSomeThing(chair);
}

}  // namespace game
