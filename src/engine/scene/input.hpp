#pragma once

#include <vector>

#include "engine/math.hpp"
#include "platform/window_events.hpp"

// All screen positions in the engine are pixels from the lower left corner.
namespace engine {

namespace Screen {

int width();
int height();
inline Vec2 size() { return {width(), height()}; }
inline float aspect() { return size().x / size().y; }
float dpi();
Rect safeArea();

}  // namespace Screen

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.

  bool lifted() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

/// This frame's input, less what the widgets took: a finger that lands on a widget never shows here.
namespace Input {

const std::vector<Touch>& touches();
/// The mouse button, or the first finger.
bool pointerDown();
bool pointerHeld();
bool pointerUp();
/// Also a finger that a widget took.
bool pointerHeldAnywhere();
Vec2 pointerPosition();
float wheel();

/// Never while a text field has the keyboard.
bool keyDown(platform::Key key);
bool keyHeld(platform::Key key);
inline bool keyDown(char lowerCase) { return keyDown(static_cast<platform::Key>(lowerCase)); }
inline bool keyHeld(char lowerCase) { return keyHeld(static_cast<platform::Key>(lowerCase)); }

/// While off, only the first finger shows. It starts on.
void setMultiTouch(bool enabled);

}  // namespace Input
}  // namespace engine
