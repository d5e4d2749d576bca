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

  bool operator==(const TextRequest&) const = default;
};

/// Text broken into lines and fitted to its room.
struct TextLayout {
  static constexpr float kLineHeight = 1.22f;

  struct Line {
    std::vector<Glyph> glyphs;
    float width() const;  ///< In ems.
  };

  explicit TextLayout(TextRequest asked);

  float width() const;

  TextRequest request;
  float size;
  std::vector<Line> lines;
};

}  // namespace engine::ui
