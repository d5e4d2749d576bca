#pragma once

#include "engine/ui/button.hpp"

namespace game {

/// Lights the button of the chosen background and dims the other two.
class BgTick : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> Sprite1, Sprite2, Sprite3;
  engine::Color colorPick = engine::kWhite;
  engine::Color colorNone = engine::rgb(0x909090);
  engine::Ref<engine::Object> marker;  ///< Optional: a sibling of the buttons, laid over the chosen one.

  void ChangeColorButton();

  void onEnable() override { ChangeColorButton(); }
};

}  // namespace game
