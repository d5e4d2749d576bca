/*
 * Runs small room props: a swap of single chairs for a long one, a set that shows one item, and a
 * random background.
 */
#include "game/house/room_props.hpp"

#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator.hpp"
#include "game/puzzle/prefs_utils.hpp"

namespace game {

engine::Routine upgradeBaseDeco::replaceChairs() {
  // Once the swap is saved, later visits skip this wait.
  if (!PrefsUtils::IsLongChair()) co_await engine::seconds(0.2f);
  longchair->show();
  for (const auto& single : chair) single->hide();
  co_await engine::seconds(0.5f);
  PrefsUtils::IsLongChair.set(true);
}

void Decorate::SetEnable(int number) {
  if (isAnim) {
    if (auto* animator = object().get<engine::Animator>()) animator->play(animator->defaultState);
    isAnim = false;
  }
  // Until isInit is cleared, another number changes nothing.
  if (isInit) return;
  id = number;
  isInit = true;
  for (int i = 0; i < std::ssize(items); ++i) items[i]->setActive(i == number - 1);
}

void Decorate::onDisable() {
  after(0.1f, [this] {
    // An object that is back on after 0.1 s keeps its item.
    if (object().activeInHierarchy()) return;
    isInit = false;
    isAnim = true;
  });
}

void BacgroundChanger::onStart() {
  if (!listBackground.empty()) object().require<engine::SpriteRenderer>().sprite = engine::Random::pick(listBackground);
}

}  // namespace game
