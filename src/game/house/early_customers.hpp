#pragma once

#include "game/house/room_customer.hpp"

// The two generations before `SideMove`, for four customers. One who finds no chair stays where the search ended.
namespace game {

/// Glides ever more slowly toward each point, and snaps to each new heading.
class cusController : public RoomCustomer {
 public:
  void rotate() { setYaw(kLeavingYaw); }

  void onLateFrame() override;

 private:
  float startDelay() const override { return float(id) * 4; }
  engine::Routine CusMove() override;
  engine::Routine time_Sit(int chair) override;
  engine::Routine take(std::optional<int> chair);

  bool isUp = false;
};

/// Turns smoothly, and only ever wants the far tables.
class newmove : public TurningCustomer {
 private:
  float startDelay() const override { return float(id) * 5; }
  engine::Routine CusMove() override;
  engine::Routine time_Sit(int chair) override;
  engine::Routine take(int chair);
};

}  // namespace game
