/*
 * Swaps the sprite of a renderer or of an interface image by its index in one list, and tells the
 * callback once a sprite is set. Blinking is two methods that schedule each other, which goes on
 * until the delayed calls are cancelled.
 */
#include "game/ui/image_change.hpp"

namespace game {
namespace {

constexpr float kBlinkSeconds = 0.3f;

}  // namespace

void ImageChange::onCreate() {
  if (!mSpriteRenderer) mSpriteRenderer = object().get<engine::SpriteRenderer>();
  if (!tmp) tmp = object().get<engine::ui::Image>();
}

void ImageChange::ChangeImage(int index) {
  // The cast comes before the subtraction, so an empty list gives -1 and is turned away below
  // instead of wrapping round.
  index = std::min(index, static_cast<int>(listSprite.size()) - 1);
  if (!mSpriteRenderer || index < 0) return;
  mSpriteRenderer->sprite = listSprite[index];
  changeCallBack(index);
}

void ImageChange::ChangeImageUI(int ind, bool navetiveSize) {
  if (!tmp) tmp = object().get<engine::ui::Image>();
  if (!tmp || ind < 0 || ind >= std::ssize(listSprite)) return;
  // Set before the null test, so that an empty place hides the image; the callback is then not
  // called.
  tmp->setEnabled(listSprite[ind] != nullptr);
  if (!listSprite[ind]) return;
  tmp->sprite = listSprite[ind];
  changeCallBack(ind);
  if (navetiveSize) tmp->setNativeSize();
}

void ImageChange::ChangeAll(int index, bool UI) {
  const auto change = [=](ImageChange& target) { UI ? target.ChangeImageUI(index) : target.ChangeImage(index); };
  change(*this);
  // Goes one level down: deeper descendants are not reached.
  for (engine::Object* child : object().children()) {
    if (auto* other = child->get<ImageChange>()) change(*other);
  }
}

void ImageChange::SetColorAll(engine::Color color) {
  if (mSpriteRenderer) mSpriteRenderer->color = color;
  for (engine::Object* child : object().children()) {
    if (auto* renderer = child->get<engine::SpriteRenderer>()) renderer->color = color;
  }
}

void ImageChange::FadeIn() {
  ChangeImage(1);
  after(kBlinkSeconds, [this] { FadeOut(); });
}

void ImageChange::FadeOut() {
  ChangeImage(0);
  after(kBlinkSeconds, [this] { FadeIn(); });
}

}  // namespace game
