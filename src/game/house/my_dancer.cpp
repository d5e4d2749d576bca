/*
 * Puts a dancer on a stage place and runs its dances: each new dance restarts a single timer, and
 * when that runs out the music stops and the dancer fades to idle.
 */
#include "game/house/my_dancer.hpp"

#include "engine/engine.hpp"
#include "game/house/dancer_controller.hpp"

namespace game {
namespace {

/// A share of the length of the state that is left.
constexpr float kFade = 0.1f;

void fadeTo(const engine::Ref<engine::Animator>& animator, const std::string& state) {
  if (animator) animator->crossFade(state, kFade * animator->length(animator->state()));
}

}  // namespace

void MyDancer::SpawnDancer(const engine::Template& dancer) {
  object().destroyChildren();
  anim = engine::instantiate(dancer, &object()).getInChildren<engine::Animator>();
}

void MyDancer::Dancing(int num) {
  fadeTo(anim, fmt::format("dancing{}", num));
  engine::log("num dancing = {}", num);
  StopDance();
}

void MyDancer::StopDance() {
  // If the earlier timer ran on, its end would cut the new dance short.
  rest_.stop();
  rest_ = start(rest());
}

engine::Routine MyDancer::rest() {
  // The defaults give 3.25 * 2 = 6.5 seconds.
  co_await engine::seconds(danceTime * loopCount);
  if (DancerController::Instance) DancerController::Instance->DancingMusic->stop();
  fadeTo(anim, "Idle");
}

}  // namespace game
