#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.hpp"

namespace engine {

struct FontFace;

/// What is drawn as one picture: a character with the marks that it carries, or a run of a script whose letters join.
/// Lengths are in ems.
struct Glyph {
  FontFace* face = nullptr;
  std::u32string text;  ///< In reading order.
  float advance = 0;
  Rect ink;                ///< From the pen on the baseline, y up; empty for a space.
  std::uint8_t level = 0;  ///< Its bidirectional embedding level: odd where it reads from the right.

  bool rightToLeft() const { return level % 2 != 0; }
  /// Whether the font sets its text from the right. One character is the same either way, and the shaper would mirror
  /// again a bracket that has been mirrored.
  bool shapedFromTheRight() const { return rightToLeft() && text.size() > 1; }
};

/// Begins to open the fonts beside the main thread, for text that comes later.
void prepareFonts();

/// The glyphs of one paragraph in reading order, each from the game's font or else from a system font that has it,
/// with its bidirectional level (and mirrored where a bracket reads from the right). A letter keeps a few of the marks
/// stacked on it, and drops the rest, which would tower over the line. Main thread only.
struct ShapedText {
  std::vector<Glyph> glyphs;
  std::uint8_t level = 0;  ///< The paragraph's own.
};
ShapedText shapeParagraph(std::u32string_view text, bool bold);
inline std::vector<Glyph> shapeText(std::u32string_view text, bool bold) { return shapeParagraph(text, bold).glyphs; }

/// Where a piece of several characters may be cut short: the counts of its first characters that leave no mark
/// without its letter and no letter waiting on a sign that joins it to the next, in ascending order. A letter with
/// its marks has none.
std::vector<std::size_t> cutsIn(const Glyph& piece);
/// Its first `count` characters, shaped as a piece of their own, so that a run of letters that join ends as a run
/// ends. Main thread only.
Glyph leadOf(const Glyph& piece, std::size_t count);

/// A glyph as the font draws it, with the box of its ink. `grown` makes its picture from that, on any thread.
struct GlyphInk {
  Bitmap line;
  glm::ivec2 low{0}, high{-1};  ///< Its ink, in pixels of the line; none when `high` is below `low`.
  Vec2 penFromTopLeft{0};
  float thicken = 0;  ///< Grows the shape all round by that many pixels, for an outline.

  bool empty() const { return high.x < low.x; }
  /// Of the picture: the ink with a clear margin, grown.
  glm::ivec2 size() const;
  /// The picture's lower left corner, in pixels from the pen on the baseline.
  Vec2 corner() const;
};

GlyphInk inkOf(const Glyph& glyph, int pixelsPerEm, float thicken);
/// White; not for an empty one.
Bitmap grown(const GlyphInk& glyph);

}  // namespace engine
