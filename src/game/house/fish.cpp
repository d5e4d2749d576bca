/*
 * Steers a fish about its tank: each frame it turns toward a goal, looks ahead for a wall and
 * swims one step. `wander` and `avoidWalls` share `goalLookRotation`, and each turns only part of
 * the way to it. A wall found in one frame sets `obstacleDetected`, which keeps `wander` from
 * steering in the next.
 */
#include "game/house/fish.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/scene/collider.hpp"

namespace game {
namespace {

using engine::Vec3;

/// A frame always swims this many seconds' worth, however long it lasts.
constexpr float kStep = 0.02f;

}  // namespace

void Fish::onStart() {
  if (!tankCenterGoal) engine::logError("[{}] The tankCenterGoal parameter is required but is null.", object().name);
  randomOffset = engine::Random::cosmetic().range(0.f, 1.f);
  // With its own rotation as the goal, the fish swims straight until its first turn.
  goalLookRotation = object().rotation();
}

void Fish::onFrame() {
  wander();
  avoidWalls();
  const Vec3 heading = swimDirection();
  object().setPosition(object().position() + Vec3(heading.x, 0, heading.z) * swimSpeed * kStep);
}

void Fish::wander() {
  const double now = engine::Time::now();
  const float noise = engine::perlinNoise(randomOffset + float(now * 0.5), randomOffset);
  // Squaring favours low speeds: a noise of 0.5 gives a quarter of the range. The cap holds the
  // speed to its maximum.
  swimSpeed = std::lerp(swimSpeedMin, swimSpeedMax, std::min(noise * noise, 1.f));
  if (obstacleDetected) return;

  if (now > wanderPeriodStartTime + wanderPeriodDuration) {
    wanderPeriodStartTime = now;
    engine::RandomStream& chance = engine::Random::cosmetic();
    if (chance.range(0.f, 1.f) < wanderProbability) {
      const float turn = chance.range(-maxWanderAngle, maxWanderAngle);
      goalLookRotation = object().rotation() * engine::turnAbout(engine::kUp, turn);
    }
  }
  turnTowardGoal(engine::Time::delta() * 0.5f);
}

void Fish::avoidWalls() {
  const Vec3 position = object().position(), heading = swimDirection();
  const auto hit = engine::raycast({position, heading}, wallBlock, obstacleSensingDistance);
  obstacleDetected = hit.has_value();
  if (!hit) return;

  hitPoint = hit->point;
  // The goal lies along the reflected heading, at least 1 from the wall, and is then drawn halfway
  // to the tank's centre.
  const Vec3 rebound = hitPoint + glm::reflect(heading, hit->normal) * std::max(hit->distance, 1.f);
  goalPoint = tankCenterGoal ? (rebound + tankCenterGoal->position()) / 2.f : rebound;
  const Vec3 toGoal(goalPoint.x - position.x, 0, goalPoint.z - position.z);
  // A zero vector has no direction to look in, so the old goal is kept.
  if (toGoal != Vec3(0)) goalLookRotation = engine::lookRotation(toGoal);

  // Urgency climbs steeply near the wall: 0.0625 at half the sensing distance and 1 at contact.
  // The floor of 0.01 keeps some turn at the far end.
  const float urgency = std::max(std::pow(1 - hit->distance / obstacleSensingDistance, 4.f), 0.01f);
  turnTowardGoal(maxTurnRateY * urgency * engine::Time::delta());
}

void Fish::turnTowardGoal(float share) {
  // The cap stops a long frame from turning past the goal.
  object().setRotation(glm::normalize(glm::slerp(object().rotation(), goalLookRotation, std::min(share, 1.f))));
}

}  // namespace game
