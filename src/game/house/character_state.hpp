#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace game {

/// A queue of two avatars at a counter: one orders, one waits. The space key moves it on.
class CharacterState : public engine::Component {
 public:
  static inline engine::Ref<CharacterState> Instance;
  /// The avatar templates are numbered from 0, with no gap.
  static std::string templatePath(int number);

  engine::Ref<engine::Object> waitChar, oderChar;
  std::vector<engine::Template> characters;
  engine::Ref<engine::Object> character, Waitcharacter;

  void NextCharacter();

  void onCreate() override;
  void onFrame() override;

 private:
  engine::Object* spawn(engine::Object* place);
};

}  // namespace game
