#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.hpp"

// What is on the screen, as a finger and an eye find it.
namespace engine::ui {

/// The widgets that take taps, as they stand when it is made. Making it walks every canvas; asking it is cheap.
struct TapMap {
  struct Target {
    Widget* widget;
    Rect area;  ///< In pixels.
  };

  TapMap();
  /// The topmost one at this pixel.
  Widget* at(Vec2 pixel) const;

  std::vector<Target> targets;  ///< In drawing order.
};

inline Widget* widgetAt(Vec2 pixel) { return TapMap().at(pixel); }

struct Control {
  std::string name;
  Vec2 pixel;  ///< A point at which a tap reaches it.
  Rect area;   ///< All that it covers, in pixels, whether or not a tap reaches each part.
};

/// The buttons and text fields that a finger could work now.
std::vector<Control> reachableControls();

class Button;
/// The topmost of the buttons marked `wayBack` that a finger could press now, if any, less those that give way to a
/// dialog that is shown.
Button* reachableWayBack();

/// The labels on the screen, in drawing order, less those under a widget that blocks the whole screen.
std::vector<std::string> visibleTexts();

}  // namespace engine::ui
