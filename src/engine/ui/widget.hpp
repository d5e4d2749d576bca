#pragma once

#include "engine/render/drawable.hpp"

namespace engine::ui {

class Canvas;

/// Points of a rectangle, as shares of it.
inline const Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

/// Where a widget sits in its parent widget. y points up.
struct Placement {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 position{0};  ///< Of the pivot, from the anchors.
  Vec2 size{0};      ///< Beyond the span of the anchors.
  Vec2 pivot{0.5f};
};

/// Its centre at `position` from the parent's `anchor`.
Placement at(Vec2 anchor, Vec2 position, Vec2 size);
/// The same from the parent's centre.
Placement at(Vec2 position, Vec2 size);
/// Fills the parent, less the margins.
Placement stretch(float margin = 0);
Placement stretch(float left, float top, float right, float bottom);
/// As wide as the parent less the margins, its centre at `y` from `anchor`.
Placement across(Vec2 anchor, float y, float height, float margin = 0);

/// A rectangle of the interface; by itself a group that shows nothing. An object has at most one, and its local
/// position is the widget's offset from its anchors.
class Widget : public Drawable {
 public:
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 size{0};  ///< Beyond the span of the anchors.
  Vec2 pivot{0.5f};

  float alpha = 1;           ///< Its children share it. At 0 nothing is drawn and no tap is taken.
  Color groupTint = kWhite;  ///< Multiplies its children too, unlike `color`.
  bool clips = false;        ///< Its children are shown and tapped only inside it.
  bool blocksTaps = false;   ///< A tap that lands on it goes no further. A button sets it.
  float sink = 0;            ///< From 0 to 1: how far it is shown pressed in.

  void place(const Placement& placement);
  /// Around the pivot, in its own units.
  Rect rect() const;
  /// The point of the parent that its local position counts from.
  Vec2 anchorPoint() const;
  Canvas* canvas() const;
  /// Its bounds in pixels; empty when it is on no canvas.
  Rect screenRect() const;
  virtual bool isCanvas() const { return false; }

  void onAttach() override;
};

/// A new child with a widget of this kind.
template <class W = Widget>
W& add(Object& parent, std::string name, const Placement& placement = stretch()) {
  W& widget = parent.addChild(std::move(name)).add<W>();
  widget.place(placement);
  return widget;
}

/// A new child with a plain widget.
inline Object& group(Object& parent, std::string name, const Placement& placement = stretch()) {
  return add(parent, std::move(name), placement).object();
}

}  // namespace engine::ui
