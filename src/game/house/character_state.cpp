/*
 * Keeps two random avatars at a counter and, at each press of space, sends the one ordering away,
 * moves the waiting one into its place and spawns another to wait.
 */
#include "game/house/character_state.hpp"

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "game/house/character.hpp"

namespace game {

std::string CharacterState::templatePath(int number) { return fmt::format("charactercustomer/{}", number); }

void CharacterState::onCreate() {
  Instance = this;
  characters.clear();
  for (int number = 0; engine::Template avatar = engine::findTemplate(templatePath(number)); ++number) {
    characters.push_back(std::move(avatar));
  }
  Waitcharacter = spawn(waitChar.get());
  character = spawn(oderChar.get());
}

void CharacterState::onFrame() {
  if (engine::Input::keyDown(platform::Key::Space)) NextCharacter();
}

void CharacterState::NextCharacter() {
  // Must come before `character` is overwritten, which drops the reference kept here to the
  // leaving avatar.
  if (auto* leaving = character ? character->get<Character>() : nullptr) leaving->Out();
  character = Waitcharacter;
  if (character) character->setParent(oderChar.get());
  Waitcharacter = spawn(waitChar.get());
  if (Waitcharacter) Waitcharacter->localPosition = {-200, 0, 60};
}

engine::Object* CharacterState::spawn(engine::Object* place) {
  // With no templates loaded both references stay null, so the callers test them before use.
  if (!place || characters.empty()) return nullptr;
  return &engine::instantiate(engine::Random::pick(characters), place);
}

}  // namespace game
