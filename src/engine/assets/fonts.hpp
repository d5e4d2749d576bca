#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.hpp"

namespace engine {

struct FontFace;

/// What is drawn as one picture: a character, or a run of a script whose letters join. Lengths are in ems.
struct Glyph {
  FontFace* face = nullptr;
  std::u32string text;
  float advance = 0;
};

/// Begins to open the fonts beside the main thread, for text that comes later.
void prepareFonts();

/// The glyphs of one line, each from the game's font or else from a system font that has it. Main thread only.
std::vector<Glyph> shapeText(std::u32string_view text, bool bold);

struct GlyphPicture {
  Bitmap bitmap;   ///< White; empty for a space.
  Vec2 corner{0};  ///< Its lower left corner, in pixels from the pen on the baseline.
};

/// `thicken` grows the shape all round by that many pixels, for an outline.
GlyphPicture drawGlyph(const Glyph& glyph, int pixelsPerEm, float thicken);

}  // namespace engine
