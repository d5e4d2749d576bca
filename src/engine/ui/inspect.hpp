#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.hpp"

// What is on the screen, as a finger and an eye find it.
namespace engine::ui {

/// The topmost widget that takes a tap at this pixel.
Widget* widgetAt(Vec2 pixel);

struct Control {
  std::string name;
  Vec2 pixel;  ///< A point at which a tap reaches it.
};

/// The buttons and text fields that a finger could work now.
std::vector<Control> reachableControls();

/// The labels on the screen, in drawing order, less those under a widget that blocks the whole screen.
std::vector<std::string> visibleTexts();

}  // namespace engine::ui
