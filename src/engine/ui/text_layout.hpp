#pragma once

#include <string>
#include <vector>

#include "engine/assets/fonts.hpp"

namespace engine::ui {

struct TextRequest {
  std::string text;
  Vec2 room{0};  ///< A side of 0 sets no limit.
  float size = 0;
  bool wrap = false, bold = true;
  bool ellipsis = true;  ///< Without it, what is still too long at the smallest size runs on past its room.

  bool operator==(const TextRequest&) const = default;
};

/// Text broken into lines, fitted to its room, and set from the left in the order in which it is read there: runs
/// that read from the right turn round, by the bidirectional algorithm.
struct TextLayout {
  static constexpr float kLineHeight = 1.22f;
  /// In ems, how far the game's own letters reach past their advances and above and below the baseline, with their
  /// accents, descenders and hooks: rectangles are drawn for them, so ink within that leaves a line as it is.
  static constexpr float kLetterSide = 0.2f, kLetterTop = 1, kLetterBottom = 0.25f;
  /// Whether ink reaches further to a side than letters do, of a line of this width.
  static bool outreaches(const Rect& ink, float width) {
    return !ink.empty() && (ink.x < -kLetterSide || ink.high().x > width + kLetterSide);
  }

  struct Line {
    std::vector<Glyph> glyphs;  ///< From the left.
    std::uint8_t level = 0;     ///< Its paragraph's bidirectional level.
    /// In ems from its left, where its text ends in reading order, and whether the last glyph read reads leftwards.
    float end = 0;
    bool endsLeftwards = false;
    Rect ink;  ///< In ems from its left on its baseline; empty when it shows nothing.

    float width() const;  ///< In ems.
  };

  explicit TextLayout(TextRequest asked);

  float width() const;
  /// Where a line's baseline lies above the middle of the room: the capitals of the lines together are centred.
  float baseline(std::size_t line) const;

  TextRequest request;
  float size;
  std::vector<Line> lines;
  /// Its ink still reaches out of its room at the smallest size, cut short, so it has to be cut off at the edges.
  bool overflows = false;

 private:
  void fit();
  bool inkFits() const;
};

}  // namespace engine::ui
