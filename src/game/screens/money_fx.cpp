/*
 * Scatters the child coins around their starting point and then flies them to `endPos`. `PlayFx2`
 * first resets the coins, then gives each a random offset and a later start than the one before.
 * When a coin has scattered, `flyHome` lets it hover, moves it to the end and hides it with a
 * sound.
 */
#include "game/screens/money_fx.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/sound_manager.hpp"

namespace game {
namespace {

constexpr float kStagger = 0.05f;
constexpr float kHoverSeconds = 0.7f;

}  // namespace

void MoneyFx::onCreate() {
  // The first coin's place serves for all of them, since `ResetFx` puts every coin there.
  if (object().childCount() > 0) firstPos = object().child(0).localPosition;
}

void MoneyFx::onFrame() {
  if (engine::Input::keyDown('c') && engine::host().settings.flag("debug_keys")) PlayFx2();
}

void MoneyFx::celebrate() {
  object().show();
  PlayFx2();
  SoundManager::Instance->PlayOneShot(Sfx::kCoinsAdded);
}

void MoneyFx::ResetFx() {
  for (engine::Object* coin : object().children()) {
    // A coin still in flight from an earlier run would otherwise be pulled away from its new
    // start.
    engine::tween::killAll(*coin);
    coin->localPosition = firstPos;
    coin->hide();
  }
}

void MoneyFx::PlayFx2() {
  ResetFx();
  const auto scatter = [this] { return engine::Random::cosmetic().range(-maxDistance, maxDistance); };
  float delay = 0;
  for (engine::Object* coin : object().children()) {
    coin->show();
    const engine::Vec3 offset{scatter(), scatter(), 0};
    engine::tween::move(*coin, coin->position() + offset, moveTime / 2)
        .delay(delay)
        .ease(engine::Ease::InOutCubic)
        .onComplete(owned([this, coin = engine::Ref(coin)] { flyHome(*coin); }));
    // The first coin starts at once, the second after 0.05 seconds and the fourth after 0.15.
    delay += kStagger;
  }
}

void MoneyFx::flyHome(engine::Object& coin) {
  // The callback keeps a plain reference to the coin, so it is owned by that coin and not by this
  // component.
  engine::tween::move(coin, endPos->position(), moveTime)
      .delay(kHoverSeconds)
      .ease(engine::Ease::InOutCubic)
      .onComplete(coin.owned([&coin] {
        SoundManager::Instance->PlayOneShot(Sfx::kCoinArrives);
        coin.hide();
      }));
}

}  // namespace game
