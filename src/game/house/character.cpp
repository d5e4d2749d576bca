#include "game/house/character.hpp"

#include "engine/engine.hpp"
#include "engine/tween/animator.hpp"
#include "game/puzzle/game_manager.hpp"

namespace game {
namespace {

constexpr int kFidgetEverySeconds = 20;

}  // namespace

void Avatar::onCreate() { anim = object().getInChildren<engine::Animator>(); }

void Avatar::fire(const char* trigger) const {
  if (anim) anim->setTrigger(trigger);
}

void Character::OnLongidle() { fire(engine::Random::cosmetic().range(0, 2) == 0 ? "longidle" : "longidle2"); }

void Character::Out() {
  engine::tween::localRotate(object(), {0, 150, 0}, 0.75f);
  engine::tween::localMove(object(), {55, 0, -76}, 2).delay(0.25f);
}

void Character::onFrame() {
  if (GameManager::Instance && GameManager::Instance->IsWin) return;
  // Every frame of the chosen second sees it; a fresh trigger in each would restart the fade and the player sees a
  // twitch, so the second fires once.
  const std::int64_t second = engine::host().clock.localMillis() / 1000;
  if (second == lastFidgetSecond_ || engine::host().clock.localNow().second % kFidgetEverySeconds != 0) return;
  lastFidgetSecond_ = second;
  OnLongidle();
}

}  // namespace game
