#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Swims level in its tank: it wanders, and turns from a wall the more sharply the nearer that is. Lengths are in
/// world units.
class Fish : public engine::Component {
 public:
  engine::Ref<engine::Object> tankCenterGoal;
  engine::LayerMask wallBlock = 0;
  float obstacleSensingDistance = 0.8f;
  float swimSpeedMin = 0.2f, swimSpeedMax = 0.6f;
  float maxTurnRateY = 5;
  float maxWanderAngle = 45;
  float wanderPeriodDuration = 0.8f;
  float wanderProbability = 0.15f;

  float swimSpeed = 0;
  bool obstacleDetected = false;
  engine::Vec3 hitPoint{0}, goalPoint{0};

  engine::Vec3 swimDirection() const { return object().forward(); }

  void onStart() override;
  void onFrame() override;

 private:
  void wander();
  void avoidWalls();
  void turnTowardGoal(float share);

  double wanderPeriodStartTime = 0;
  engine::Quat goalLookRotation = engine::kNoRotation;
  float randomOffset = 0;
};

}  // namespace game
