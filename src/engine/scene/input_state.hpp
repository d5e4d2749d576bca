#pragma once

#include <deque>
#include <set>

#include "engine/scene/input.hpp"
#include "engine/ui/pointer_router.hpp"

namespace engine {

/// Turns the window's events into one frame's input, offering each to the widgets first.
class InputState {
 public:
  platform::Display display;
  std::deque<platform::InputEvent> queue;

  std::vector<Touch> touches;
  Vec2 pointer{0};
  float wheel = 0;
  std::set<platform::Key> keysDown, keysHeld;
  bool multiTouch = true;

  void beginFrame();
  bool fingerOnWidget() const { return widgets_.holdsFinger(); }
  /// Lets go of everything that is held, as the events that would do so may never come.
  void releaseAll();

 private:
  bool take(const platform::PointerEvent& event);
  bool take(const platform::WheelEvent& event);
  bool take(const platform::KeyEvent& event);
  bool take(const platform::TextEvent& event);

  ui::PointerRouter widgets_;
  bool widgetsActed_ = false;
};

}  // namespace engine
