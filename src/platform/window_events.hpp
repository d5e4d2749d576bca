#pragma once

#include <string>
#include <variant>

namespace platform {

/// The mouse is finger 0. Pixels, from the top left.
struct PointerEvent {
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase = Phase::Down;
  int finger = 0;
  float x = 0, y = 0;
};

/// Notches; positive is away from the player.
struct WheelEvent {
  float notches = 0;
};

/// A key that prints is its lower-case character. Paste is what the desktop's paste keys ask for.
enum class Key : int { Backspace = 8, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down, Paste };

struct KeyEvent {
  Key key = Key::Space;
  bool down = true;
};

/// Typed text, in UTF-8.
struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// The drawing surface in pixels, and how far notches and bars reach into it.
struct Display {
  int width = 540, height = 960;
  float dpi = 240;
  int insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;

  bool operator==(const Display&) const = default;
};

}  // namespace platform
