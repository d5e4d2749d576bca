/*
 * Gives clothes, hair and avatars a random look once, and keeps a light changing colour while its
 * reference holds.
 */
#include "game/house/random_looks.hpp"

#include "engine/engine.hpp"
#include "game/house/wardrobe.hpp"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.2f;

}  // namespace

void RandomClothes::onStart() {
  if (isSanta) {
    changeClothes();
  } else if (isSquid1) {
    dyeHair();
  } else if (isSquid2) {
    changeClothes();
  } else if (isWitch) {
    dyeHair();
  } else if (isGirl) {
    changeClothes();
    changeHairStyle();
  }
}

void RandomClothes::changeClothes() {
  if (textClothes.empty()) return;
  // One pick serves all the renderers, so the parts of a costume match.
  const engine::TexturePtr& texture = engine::Random::pick(textClothes);
  for (const auto& renderer : MeshClothes) wardrobe::wear(*renderer, texture);
}

void RandomClothes::dyeHair() {
  if (MeshHair) MeshHair->color = wardrobe::randomColor();
}

void RandomClothes::changeHairStyle() {
  if (girlHair.empty()) return;
  engine::Object& hair = *girlHair[wardrobe::showOneOf(girlHair)];
  wardrobe::dye(hair, wardrobe::randomColor());
}

engine::Routine RandomColor::cycle() {
  // Looks at the light again after each wait, so the routine ends once it is gone.
  while (light) {
    light->color = wardrobe::randomColor();
    co_await engine::seconds(kFlashSeconds);
  }
}

void RandomPlayer::onCreate() {
  // Nothing is hidden here: the avatars must start out hidden for just one to be seen.
  if (!Character.empty()) engine::Random::pick(Character)->show();
}

}  // namespace game
