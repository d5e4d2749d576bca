/*
 * Picks the hair and clothes of a character and colours them. RandomHair stores its choice in
 * thisHair, which ChangeColorHair checks against the list before dyeing.
 */
#include "game/house/character_controller.hpp"

#include "engine/engine.hpp"
#include "game/house/wardrobe.hpp"

namespace game {

void CharacterController::RandomHair(engine::Color color) {
  // Done before the check for an empty list, so this mesh is coloured even when there is no hair
  // to choose from.
  if (HairMesh) HairMesh->color = color;
  if (Hair.empty()) return;
  thisHair = wardrobe::showOneOf(Hair);
  ChangeColorHair(color);
}

void CharacterController::ChangeColorHair(engine::Color color) {
  if (thisHair >= 0 && thisHair < std::ssize(Hair)) wardrobe::dye(*Hair[thisHair], color);
}

void CharacterController::ChangeColorClothes(int idColor) {
  engine::log("coloooooooooooo{}", idColor);
  if (Clothes.empty()) return;
  const bool known = idColor >= 0 && idColor < std::ssize(Clothes);
  for (const auto& renderer : MaterialClothes) {
    wardrobe::wear(*renderer, known ? Clothes[idColor] : engine::Random::pick(Clothes));
  }
}

}  // namespace game
