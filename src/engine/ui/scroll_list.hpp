#pragma once

#include "engine/ui/widget.hpp"

namespace engine::ui {

/// A clipped window on a longer `content`, moved by dragging or by the wheel. What is out of sight is not drawn.
class ScrollList : public Widget {
 public:
  /// Made with the list: it hangs from the top and is as wide as the list (or starts at the left and is as high).
  Ref<Widget> content;

  void setHorizontal();
  bool horizontal() const { return horizontal_; }
  void setContentLength(float length);

  /// From 0 at the start to `maxOffset` at the end.
  float offset() const;
  float maxOffset() const;
  void scrollTo(float newOffset);

  bool draggable = true;
  /// For the pointer: a move of the finger in canvas units, and its lifting.
  void drag(Vec2 delta);
  void release() { dragging_ = false; }

  void onAttach() override;
  void onFrame() override;
  void onDisable() override;

 private:
  void setOffset(float newOffset);

  bool horizontal_ = false, dragging_ = false;
  float velocity_ = 0, dragged_ = 0;
};

/// Sets its object's active child widgets in a row, a column or a grid, from the top left or about the centre.
class LayoutGroup : public Component {
 public:
  int columns = 1;  ///< 0 puts them all in one row.
  Vec2 cell{100};
  Vec2 spacing{0};
  bool centered = false;

  /// Runs when it is enabled; call it after the children change. Gives the size that they take.
  Vec2 arrange();

  void onEnable() override { arrange(); }
};

}  // namespace engine::ui
