/*
 * Tints the three buttons by the stored choice and moves the marker; a choice outside 0 to 2
 * changes nothing.
 */
#include "game/screens/bg_tick.hpp"

#include <array>

#include "game/puzzle/prefs_utils.hpp"

namespace game {

void BgTick::ChangeColorButton() {
  const std::array buttons{Sprite1, Sprite2, Sprite3};
  const int chosen = PrefsUtils::BGSelected();
  if (chosen < 0 || chosen >= std::ssize(buttons)) return;
  for (const auto& button : buttons) button->widget().groupTint = button == buttons[chosen] ? colorPick : colorNone;
  if (marker) marker->localPosition = buttons[chosen]->object().localPosition;
}

}  // namespace game
