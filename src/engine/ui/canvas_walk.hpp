#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.hpp"

namespace engine::ui {

/// An object of a canvas as it stands on the screen.
struct Shown {
  const Object* object;
  Mat4 toPixels;
  Color tint;  ///< What it inherits, its own widget's share included.
  Rect clip;   ///< In pixels.
};

enum class Pressing { Ignored, Shown };

/// Visits, in drawing order, all of a canvas that is active and not wholly faded or clipped away. Drawing and tapping
/// both go by this, so they agree.
void walk(const Canvas& canvas, Pressing pressing, const std::function<void(const Shown&)>& visitor);

/// As `walk`, what a part of a canvas would show if it were switched on: `toPixels` is where it stands. Below it, what
/// is switched off itself is left out.
void walkAsShown(const Object& object, const Mat4& toPixels, const std::function<void(const Shown&)>& visitor);

/// Nothing while the canvas is hidden.
std::optional<Mat4> canvasToPixels(const Canvas& canvas);
Rect boundsOf(const Rect& rect, const Mat4& matrix);

}  // namespace engine::ui
