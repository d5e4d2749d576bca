/*
 * Gives each text a pinned canvas of its own, moves the label on it with three tweens, and
 * destroys the canvas when the fade completes.
 */
#include "engine/ui/floating_text.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

void FloatingText::show(std::string text, Color color, float size) {
  if (!running()) return;
  Canvas& sign = addCanvas(&object(), "FloatingText", canvasOrder);
  sign.pinned = true;
  sign.camera = camera;
  // Signs that have finished leave empty references, dropped here so that the list does not grow.
  std::erase(shown_, nullptr);
  shown_.emplace_back(sign.object());

  const TextStyle style{.size = size * unitsPerSize, .color = color, .outline = rgb(0x1A1033)};
  Label& words = label(sign.object(), "Text", std::move(text), style, at(Vec2(0), Vec2(0)));
  words.object().localScale = Vec3(0.4f);
  tween::scale(words.object(), 1, seconds * 0.25f).ease(Ease::OutBack);
  tween::localMoveY(words.object(), rise, seconds);
  // With 1.3 seconds the fade waits 0.91 and lasts 0.39, so it ends together with the rise.
  tween::fade(words, 0, seconds * 0.3f).delay(seconds * 0.7f).onComplete(sign.object().owned(&Object::destroy));
}

void FloatingText::onDisable() {
  for (const Ref<Object>& sign : std::exchange(shown_, {})) {
    if (sign) sign->destroy();
  }
}

}  // namespace engine::ui
