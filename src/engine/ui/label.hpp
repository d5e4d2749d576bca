#pragma once

#include <memory>
#include <string>

#include "engine/ui/widget.hpp"

namespace engine::ui {

enum class Align { Left, Center, Right };

/// The point of the width from which a line grows both ways: 0 at the left edge, 1 at the right.
constexpr float alignedShare(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }

struct TextStyle {
  float size = 32;
  Color color = kWhite;
  Align align = Align::Center;
  bool wrap = false;
  bool bold = true;
  Color shadow = kClear;  ///< Falls a little below the letters.
  Color outline = kClear;
};

struct TextLayout;

/// UTF-8 text, centred in height. It never leaves its rectangle: it shrinks to fit, to half its size at the least, and
/// is then cut short with an ellipsis. Scripts that the game's font lacks come from the system's fonts. Each line
/// reads in its scripts' own directions.
class Label : public Widget {
 public:
  std::string text;
  TextStyle style;
  /// For text that is being typed: a line still too long at the smallest size slides along, cut off at the edges of
  /// the rectangle, so that where it ends in reading order is in sight, rather than end in an ellipsis.
  bool showsEnd = false;

  /// The width of the text as it is shown.
  float textWidth() const;
  /// Where a caret stands after the last line, `gap` past its end in reading order: from the left of the rectangle.
  float caretPosition(float gap) const;

  void drawBlended(Painter& painter, const Mat4& world) const override;

 private:
  const TextLayout& layout() const;
  /// Where the line starts from the left of the rectangle.
  float lineLeft(const TextLayout& fitted, std::size_t line) const;
  /// The same, with ink that reaches far past the advances kept inside.
  float lineStart(const TextLayout& fitted, std::size_t line) const;

  mutable std::shared_ptr<const TextLayout> layout_;
};

Label& label(Object& parent, std::string name, std::string text, const TextStyle& style, const Placement& placement);

}  // namespace engine::ui
