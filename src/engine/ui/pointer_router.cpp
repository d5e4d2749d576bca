/*
 * Turns finger presses, wheel notches and the way-back key into presses, clicks and scrolling of
 * the widget under them. `press` fills `grip_`, `move` and `release` act only for the finger held
 * there, and `cancel` empties it. The key's button is kept apart in `wayBack_`, but `cancel` lets
 * go of that too, so lifting the held finger also ends a held key.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/inspect.hpp"
#include "engine/ui/text_field.hpp"

namespace engine::ui {
namespace {

// In canvas units.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 110;

ScrollList* listAround(const Widget& widget) {
  ScrollList* list = widget.object().getInParents<ScrollList>();
  return list && list->running() && list->draggable ? list : nullptr;
}

}  // namespace

bool PointerRouter::press(int finger, Vec2 pixel) {
  if (grip_ && grip_->finger == finger) cancel();
  const Widget* widget = widgetAt(pixel);
  if (!widget || grip_) return widget != nullptr;

  Button* button = widget->object().get<Button>();
  grip_ = Grip{finger, pixel, button && button->running() ? button : nullptr, listAround(*widget)};
  if (grip_->button) grip_->button->setPressed(true);
  // Scrolling to where it already is zeroes the velocity, so a touch stops a gliding list.
  if (grip_->list) grip_->list->scrollTo(grip_->list->offset());
  if (auto* field = widget->object().get<TextField>()) field->focus();
  return true;
}

void PointerRouter::move(int finger, Vec2 pixel) {
  if (!grip_ || grip_->finger != finger || !grip_->list || !grip_->list->draggable) return;
  const Vec2 delta = (pixel - grip_->pixel) / Canvas::pixelsPerUnit();
  // `grip_->pixel` stays at the press until the threshold is passed, so small moves add up: at 2
  // pixels a unit, 20 pixels are 10 units and wait, 30 are 15 and scroll by all 15.
  if (!grip_->scrolling && glm::length(delta) < kDragThreshold) return;
  grip_->scrolling = true;
  grip_->pixel = pixel;
  grip_->list->drag(delta);
  if (const Ref<Button> button = std::exchange(grip_->button, nullptr)) button->setPressed(false);
}

bool PointerRouter::release(int finger, Vec2 pixel, bool mayClick) {
  if (!grip_ || grip_->finger != finger) return false;
  // Copied out first, as `cancel` empties the grip. A press that turned into a scroll has no
  // button left to click.
  const Ref<Button> button = grip_->button;
  cancel();
  if (mayClick && button && widgetAt(pixel) == &button->widget()) button->click();
  return true;
}

void PointerRouter::cancel() {
  if (grip_ && grip_->button) grip_->button->setPressed(false);
  if (grip_ && grip_->list) grip_->list->release();
  grip_.reset();
  if (const Ref<Button> button = std::exchange(wayBack_, nullptr)) button->setPressed(false);
}

bool PointerRouter::scroll(Vec2 pixel, float notches) {
  const Widget* widget = widgetAt(pixel);
  // A positive notch goes toward the start: from 300, one notch leads to 190.
  if (ScrollList* list = widget ? listAround(*widget) : nullptr) list->scrollTo(list->offset() - notches * kWheelStep);
  return widget != nullptr;
}

bool PointerRouter::pressWayBack() {
  Button* button = reachableWayBack();
  if (!button) return false;
  if (wayBack_ && wayBack_ != button) wayBack_->setPressed(false);
  wayBack_ = button;
  button->setPressed(true);
  return true;
}

bool PointerRouter::releaseWayBack() {
  const Ref<Button> button = std::exchange(wayBack_, nullptr);
  if (!button) return false;
  button->setPressed(false);
  if (reachableWayBack() == button.get()) button->click();
  return true;
}

}  // namespace engine::ui
