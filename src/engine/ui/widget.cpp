/*
 * Works out where widgets lie from their anchors, pivot and size and the nearest widget above
 * them. The helpers build a `Placement`, `place` copies it into the widget and its object's local
 * position, and `rect` and `anchorPoint` read the parent anew at each call, so nothing is cached.
 * `screenRect` carries the result on to pixels through the canvas.
 */
#include "engine/ui/widget.hpp"

#include <stdexcept>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"

namespace engine::ui {
namespace {

/// An object with no widget passes its own parent's rectangle on.
Rect parentRect(const Object& object) {
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (above->widget()) return above->widget()->rect();
  }
  return {};
}

}  // namespace

Placement at(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }

Placement at(Vec2 position, Vec2 size) { return at(kCenter, position, size); }

Placement stretch(float margin) { return stretch(margin, margin, margin, margin); }

Placement stretch(float left, float top, float right, float bottom) {
  // With margins of 10, 20, 30 and 40 in a parent of 200 by 100, the size comes to 160 by 40 and
  // the centre to (-10, 10), which leaves just those margins.
  return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}

Placement across(Vec2 anchor, float y, float height, float margin) {
  return {{0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}};
}

void Widget::onAttach() {
  if (object().widget_) throw std::logic_error(object().name + " has a widget already");
  object().widget_ = this;
}

void Widget::place(const Placement& placement) {
  anchorMin = placement.anchorMin;
  anchorMax = placement.anchorMax;
  size = placement.size;
  pivot = placement.pivot;
  object().localPosition = Vec3(placement.position, 0);
}

Rect Widget::rect() const {
  Vec2 extent = size;
  if (isCanvas()) {
    if (!static_cast<const Canvas*>(this)->pinned) extent = Canvas::screenSize();
  } else if (anchorMin != anchorMax) {
    // With both anchors in one point the span is nothing, so the parent is not looked up.
    extent += parentRect(object()).size() * (anchorMax - anchorMin);
  }
  return Rect::between(-pivot * extent, (1.f - pivot) * extent);
}

Vec2 Widget::anchorPoint() const {
  if (isCanvas()) return Vec2(0);
  const Rect parent = parentRect(object());
  return parent.low() + parent.size() * glm::mix(anchorMin, anchorMax, pivot);
}

Canvas* Widget::canvas() const {
  for (const Object* above = &object(); above; above = above->parent()) {
    if (above->widget() && above->widget()->isCanvas()) return static_cast<Canvas*>(above->widget());
  }
  return nullptr;
}

Rect Widget::screenRect() const {
  const Canvas* root = canvas();
  const std::optional<Mat4> toPixels = root ? canvasToPixels(*root) : std::nullopt;
  // No canvas above, or no matrix for it, gives an empty rectangle.
  if (!toPixels) return {};
  return boundsOf(rect(), isCanvas() ? *toPixels : *toPixels * object().worldMatrix());
}

}  // namespace engine::ui
