#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.hpp"
#include "game/house/character.hpp"
#include "game/house/check_chair.hpp"

namespace game {

/// A customer's gestures.
class Cus : public Avatar {
 public:
  int id = 0;

  void OnSitDown() { fire("sitdown"); }
  void OnSitUp() { fire("situp"); }
  void OnTalking() { fire("talk"); }
  void OnDrinking() { fire("drink"); }
  void OnDancing() { fire("dance"); }
};

/// What the three generations of customers have in common. A visit is a string of timed legs between anchors, which
/// share the customer's local space; the scene picks a speed that finishes each leg in its time. Chairs come in pairs,
/// one pair to a table.
class RoomCustomer : public engine::Component {
 public:
  using Anchor = engine::Ref<engine::Object>;
  enum AnchorGroup { kSeats, kWalkPoints, kHomes, kTableCups };

  int id = 0;
  engine::Ref<Cus> cus;
  engine::Ref<CheckChair> checkChair;
  std::array<Anchor, 4> obj;        ///< The parents of the anchors, by `AnchorGroup`.
  engine::Ref<engine::Object> Cup;  ///< In the hand.
  float speed = 1;

  /// Starts the time at table.
  void DoSomeThing(int i) { start(time_Sit(i)); }

  void onCreate() override;
  void onEnable() override { start(beginVisit(startDelay())); }
  /// Gives back the chair and the cup, and waits at home for the next visit.
  void onDisable() override;

 protected:
  /// Seconds from the start of a sip until the cup is in the hand, and from then until it is put down.
  struct CupTiming {
    float lift, hold;
  };

  static constexpr float kEnteringYaw = -173, kLeavingYaw = -13;

  static std::vector<Anchor> childrenOf(const Anchor& parent);
  static bool draws(int value, int first, int last);

  virtual float startDelay() const = 0;
  virtual engine::Routine CusMove() = 0;
  virtual engine::Routine time_Sit(int chair) = 0;
  virtual float quietTime() const;
  virtual float talkTime() const;
  virtual std::span<const CupTiming> cupTimings() const;

  engine::Routine beginVisit(float delay);
  /// Turns toward the room and comes back after the delay.
  void restart(float delay);
  /// Sits, talks, drinks, talks, and begins to stand up.
  engine::Routine enjoyTable(int chair);

  engine::Wait goTo(const Anchor& point, float seconds);
  void setYaw(float degrees) { object().localRotation = engine::euler(0, degrees, 0); }
  const Anchor& home() const { return thisTrans.at(id); }

  bool isFree(int chair) const { return !checkChair->isSit.at(chair); }
  bool pairFull(int first) const { return !isFree(first) && !isFree(first + 1); }
  bool farChairsFull() const;
  /// The first free chair of the pair.
  std::optional<int> freeChairOf(int first) const;
  void claim(int chair);
  void release(int chair);

  std::vector<Anchor> sit, walk, thisTrans, CupInTable;
  Anchor currentPos;

 private:
  engine::Routine sip(int chair);
  void putCupBack();

  std::optional<int> chair_;
  Anchor emptyCoaster_;  ///< The table cup that is hidden while `Cup` is shown.
};

/// A customer who walks at a steady speed and turns smoothly to match a facing anchor.
class TurningCustomer : public RoomCustomer {
 public:
  std::array<Anchor, 2> rotate;  ///< The parents of the inward and of the outward facings.
  float t = 6;                   ///< How briskly it turns, per second.

  void _rotate() { setYaw(kLeavingYaw); }

  void onCreate() override;
  void onLateFrame() override;
  void onDisable() override;

 protected:
  using RoomCustomer::goTo;
  engine::Wait goTo(const Anchor& point, const Anchor& facing, float seconds);
  void sitDown(int chair);

  std::vector<Anchor> RotateIn, RotateOut;
  Anchor currentRotate;
};

}  // namespace game
