/*
 * Turns taps into actions, and a press into a short tween of the widget's `sink`, which the canvas
 * walk draws as a button pushed down.
 */
#include "engine/ui/button.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace engine::ui {

void Button::onAttach() {
  if (!object().widget()) object().add<Widget>();
  widget().blocksTaps = true;
}

void Button::click() {
  if (!running()) return;
  // Goes through a copy, since an action may add or clear clicks on this same button.
  for (const Action& action : std::vector(actions_)) guarded([&] { action(); });
}

void Button::setPressed(bool pressed) {
  if (!sinks || !running()) return;
  tween::killAll(*this);
  tween::field(*this, widget().sink, pressed ? 1 : 0, pressed ? 0.05f : 0.18f)
      .ease(pressed ? Ease::OutQuad : Ease::OutBack)
      .unscaled();
}

void Button::onDisable() {
  if (sinks) tween::killAll(*this);
  // `setPressed` ignores a release once the button is off, so nothing else would raise it again.
  widget().sink = 0;
}

Button& button(Object& parent, std::string name, std::string_view spritePath, const Placement& placement) {
  if (spritePath.empty()) return group(parent, std::move(name), placement).add<Button>();
  return image(parent, std::move(name), spritePath, placement).object().add<Button>();
}

}  // namespace engine::ui
