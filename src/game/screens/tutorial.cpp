/*
 * Swings the hand between two pictures and angles in an endless coroutine. Each turn takes as long
 * as the wait after it, so a full tap lasts 0.6 seconds.
 */
#include "game/screens/tutorial.hpp"

#include "engine/engine.hpp"

namespace game {
namespace {

constexpr float kStrokeSeconds = 0.3f;

void stroke(engine::ui::Image& hand, std::string_view sprite, float degrees) {
  hand.setSprite(sprite);
  engine::tween::localRotate(hand.object(), {0, 0, degrees}, kStrokeSeconds).ease(engine::Ease::Linear);
}

}  // namespace

engine::Routine Tutorial::tapForever() {
  while (true) {
    stroke(*Tut, "tutorial/finger no tap", -20);
    co_await engine::seconds(kStrokeSeconds);
    stroke(*Tut, "tutorial/fingertpa ", 0);
    co_await engine::seconds(kStrokeSeconds);
  }
}

void Tutorial::onDisable() {
  // Stops a turn that is still under way when the hand is hidden.
  if (Tut) engine::tween::killAll(Tut->object());
}

}  // namespace game
