/*
 * Past the first levels, each enabling runs both tween components for five seconds, then eases the
 * cup back to rest.
 */
#include "game/screens/anim_cup.hpp"

#include "engine/engine.hpp"
#include "game/screens/ui_manager.hpp"

namespace game {
namespace {

constexpr float kShakeSeconds = 5, kSettleSeconds = 0.5f;

}  // namespace

void AnimCup::onEnable() {
  if (isPastFirstLevels()) start(shakeAndSettle());
}

engine::Routine AnimCup::shakeAndSettle() {
  setShaking(true);
  co_await engine::seconds(kShakeSeconds);
  // Switched off first, so that they do not work against the two settling tweens.
  setShaking(false);
  engine::tween::localRotate(object(), engine::Vec3(0), kSettleSeconds);
  engine::tween::scale(object(), 1, kSettleSeconds);
}

void AnimCup::setShaking(bool shaking) {
  TweenRotation->setEnabled(shaking);
  TweenScale->setEnabled(shaking);
}

}  // namespace game
