#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Makes its children, the coins, burst out and fly to the money bar.
class MoneyFx : public engine::Component {
 public:
  engine::Ref<engine::Object> endPos;
  float moveTime = 0.35f;
  float maxDistance = 0.35f;
  engine::Vec3 firstPos{0};

  void PlayFx2();
  void ResetFx();
  /// Shows the effect and plays it, with the sound of gold being paid.
  void celebrate();

  void onCreate() override;
  void onFrame() override;
  void onDisable() override { ResetFx(); }

 private:
  void flyHome(engine::Object& coin);
};

}  // namespace game
