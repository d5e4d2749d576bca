#pragma once

#include <optional>

#include "engine/ui/button.hpp"
#include "engine/ui/scroll_list.hpp"

namespace engine::ui {

/// Works buttons, lists and text fields with one finger at a time.
class PointerRouter {
 public:
  /// Whether a widget took the finger.
  bool press(int finger, Vec2 pixel);
  void move(int finger, Vec2 pixel);
  /// Whether the finger was one that a widget took.
  bool release(int finger, Vec2 pixel, bool mayClick);
  void cancel();
  bool holdsFinger() const { return grip_.has_value(); }
  /// Whether a widget was under the wheel.
  bool scroll(Vec2 pixel, float notches);
  /// Escape works the way back as a finger would: it sinks while the key is held and clicks as it is let go, if it is
  /// still the way back then. Whether there was one.
  bool pressWayBack();
  bool releaseWayBack();

 private:
  struct Grip {
    int finger;
    Vec2 pixel;
    Ref<Button> button;
    Ref<ScrollList> list;
    bool scrolling = false;
  };

  std::optional<Grip> grip_;
  Ref<Button> wayBack_;  ///< Held down by the key.
};

}  // namespace engine::ui
