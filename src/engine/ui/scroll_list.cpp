/*
 * Moves a longer content widget behind a clipping window, and sets child widgets out in a grid.
 * Dragging, the wheel and the glide all move the content through `setOffset`, which keeps it in
 * range. `drag` also sums the frame's movement in `dragged_`, from which `onFrame` makes the speed
 * for the glide after `release`.
 */
#include "engine/ui/scroll_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.hpp"

namespace engine::ui {
namespace {

constexpr float kFriction = 3.5f;  // Per second.
constexpr float kRestingSpeed = 8;

}  // namespace

void ScrollList::onAttach() {
  Widget::onAttach();
  clips = blocksTaps = true;
  content = add(object(), "Content", {kTopLeft, kTopRight, Vec2(0), Vec2(0), kTop});
}

void ScrollList::setHorizontal() {
  horizontal_ = true;
  content->place({kBottomLeft, kTopLeft, Vec2(0), Vec2(0), kLeft});
}

void ScrollList::setContentLength(float length) {
  content->size[horizontal_ ? 0 : 1] = length;
  // A shorter content can leave the old offset past its end: in a list of 400, 600 becomes 300
  // when the content goes from 1000 to 700.
  setOffset(offset());
}

float ScrollList::offset() const {
  const Vec3 position = content->object().localPosition;
  return horizontal_ ? -position.x : position.y;
}

float ScrollList::maxOffset() const { return std::max(0.f, (content->size - rect().size())[horizontal_ ? 0 : 1]); }

void ScrollList::setOffset(float newOffset) {
  const float allowed = std::clamp(newOffset, 0.f, maxOffset());
  if (allowed != newOffset) velocity_ = 0;
  content->object().localPosition = horizontal_ ? Vec3(-allowed, 0, 0) : Vec3(0, allowed, 0);
}

void ScrollList::scrollTo(float newOffset) {
  velocity_ = 0;
  setOffset(newOffset);
}

void ScrollList::drag(Vec2 delta) {
  const float along = horizontal_ ? -delta.x : delta.y;
  dragging_ = true;
  dragged_ += along;
  setOffset(offset() + along);
}

void ScrollList::onFrame() {
  const float delta = Time::unscaledDelta();
  if (dragging_ && delta > 0) {
    // Smoothed over frames: 12 units in 0.02 s are 600 a second, which takes a speed of 0 to 240.
    // A finger held still leaves 0.6 of the speed each frame, so a pause before lifting ends the
    // glide.
    velocity_ = glm::mix(velocity_, dragged_ / delta, 0.4f);
  } else if (std::abs(velocity_) > kRestingSpeed) {
    velocity_ *= std::exp(-kFriction * delta);
    setOffset(offset() + velocity_ * delta);
  }
  dragged_ = 0;
}

void ScrollList::onDisable() {
  dragging_ = false;
  velocity_ = 0;
}

Vec2 LayoutGroup::arrange() {
  std::vector<Object*> items = object().children();
  std::erase_if(items, [](const Object* item) { return !item->activeSelf() || !item->widget(); });
  const int count = static_cast<int>(items.size());
  if (count == 0) return Vec2(0);

  const int perRow = columns > 0 ? std::min(columns, count) : count;
  const Vec2 pitch = cell + spacing;
  // Rows are rounded up: 7 items in 3 columns take 3, and cells of 100 with spacing of 10 give 3 *
  // 110 - 10 = 320 each way.
  const Vec2 extent = pitch * Vec2(perRow, (count + perRow - 1) / perRow) - spacing;
  const Vec2 firstCenter = (cell - (centered ? extent : Vec2(0))) / 2.f;
  for (int i = 0; i < count; ++i) {
    const Vec2 center = firstCenter + pitch * Vec2(i % perRow, i / perRow);
    items[i]->widget()->place(at(centered ? kCenter : kTopLeft, {center.x, -center.y}, cell));
  }
  return extent;
}

}  // namespace engine::ui
