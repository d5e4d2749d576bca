#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <limits>

#include "engine/assets/bidi.hpp"
#include "engine/utf8.hpp"

namespace engine::ui {
namespace {

using Line = TextLayout::Line;

constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.96f;
constexpr std::size_t kLongestText = 4000;

bool isSpace(const Glyph& glyph) { return glyph.text == U" "; }

/// In reading order.
std::vector<Line> paragraphsOf(const TextRequest& request) {
  const std::u32string text = decodeUtf8(std::string_view(request.text).substr(0, kLongestText));
  std::vector<Line> paragraphs;
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t to = std::min(text.find(U'\n', from), text.size());
    ShapedText shaped = shapeParagraph(std::u32string_view(text).substr(from, to - from), request.bold);
    paragraphs.push_back({std::move(shaped.glyphs), shaped.level});
    from = to + 1;
  }
  return paragraphs;
}

/// Breaks at spaces, and with `splitWords` also inside a word that has a line to itself and is still too long.
std::vector<Line> wrapped(const std::vector<Line>& paragraphs, float ems, bool splitWords) {
  std::vector<Line> lines;
  for (const Line& paragraph : paragraphs) {
    const auto end = paragraph.glyphs.end();
    auto start = paragraph.glyphs.begin(), space = end;
    float width = 0;
    for (auto at = start; at != end; ++at) {
      if (isSpace(*at)) space = at;
      width += at->advance;
      if (width <= ems || at == start || (space == end && !splitWords)) continue;
      lines.push_back({{start, space != end ? space : at}, paragraph.level});
      start = space != end ? space + 1 : at;
      space = end;
      width = Line{{start, at + 1}}.width();
    }
    lines.push_back({{start, end}, paragraph.level});
  }
  return lines;
}

void cutShort(Line& line, float ems, bool bold) {
  Glyph ellipsis = shapeText(U"…", bold).front();
  ellipsis.level = line.level;
  float width = line.width() + ellipsis.advance;
  for (; !line.glyphs.empty() && width > ems; line.glyphs.pop_back()) width -= line.glyphs.back().advance;
  line.glyphs.push_back(ellipsis);
}

/// From reading order to the order from the left.
void setFromTheLeft(Line& line) {
  line.end = line.width();
  line.endsLeftwards = line.glyphs.empty() ? line.level % 2 != 0 : line.glyphs.back().rightToLeft();
  if (std::ranges::all_of(line.glyphs, [](const Glyph& glyph) { return glyph.level == 0; })) return;

  // Spaces that end a line go the paragraph's way.
  for (auto glyph = line.glyphs.rbegin(); glyph != line.glyphs.rend() && isSpace(*glyph); ++glyph) {
    glyph->level = line.level;
  }
  std::vector<std::uint8_t> levels;
  for (const Glyph& glyph : line.glyphs) levels.push_back(glyph.level);
  std::vector<Glyph> shown;
  float x = 0;
  for (const std::size_t index : displayOrder(levels)) {
    const Glyph& glyph = line.glyphs[index];
    if (index + 1 == line.glyphs.size()) {
      line.end = glyph.rightToLeft() ? x : x + glyph.advance;
      line.endsLeftwards = glyph.rightToLeft();
    }
    x += glyph.advance;
    shown.push_back(glyph);
  }
  line.glyphs = std::move(shown);
}

}  // namespace

float Line::width() const {
  float sum = 0;
  for (const Glyph& glyph : glyphs) sum += glyph.advance;
  return sum;
}

float TextLayout::width() const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width());
  return widest * size;
}

TextLayout::TextLayout(TextRequest asked) : request(std::move(asked)), size(request.size) {
  if (!(size > 0)) return;
  fit();
  for (Line& line : lines) setFromTheLeft(line);
}

void TextLayout::fit() {
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const Vec2 room(request.room.x > 0 ? request.room.x : kEndless, request.room.y > 0 ? request.room.y : kEndless);
  const auto fitsDown = [&] { return (float(lines.size() - 1) * kLineHeight + 1) * size <= room.y; };
  const std::vector<Line> paragraphs = paragraphsOf(request);
  const float smallest = size * kSmallestShare;

  lines = paragraphs;
  for (;; size = std::max(size * kShrinkStep, smallest)) {
    if (request.wrap) lines = wrapped(paragraphs, room.x / size, size == smallest);
    if (width() <= room.x && fitsDown()) return;
    if (size == smallest) break;
  }
  if (!request.ellipsis) return;

  const std::size_t lineCount = lines.size();
  while (lines.size() > 1 && !fitsDown()) lines.pop_back();
  for (Line& line : lines) {
    const bool endsEarly = &line == &lines.back() && lines.size() < lineCount;
    if (endsEarly || line.width() * size > room.x) cutShort(line, room.x / size, request.bold);
  }
}

}  // namespace engine::ui
