#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/assets/bidi.hpp"
#include "engine/utf8.hpp"

namespace engine::ui {
namespace {

using Line = TextLayout::Line;

constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.96f;
constexpr std::size_t kLongestText = 4000;
constexpr float kCapitalHeight = 0.7f;

bool isSpace(const Glyph& glyph) { return glyph.text == U" "; }

/// At most `bytes` of it, cut before a character.
std::string_view cutBetweenCharacters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t cut = bytes;
  // Bytes that continue a character look like 10xxxxxx; one of them is never the first of one.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

/// In reading order.
std::vector<Line> paragraphsOf(const TextRequest& request) {
  const std::u32string text = decodeUtf8(cutBetweenCharacters(request.text, kLongestText));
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

/// In ems from the left on the baseline, of glyphs from the left.
Rect inkAcross(const std::vector<Glyph>& glyphs) {
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  float pen = 0;
  for (const Glyph& glyph : glyphs) {
    if (!glyph.ink.empty()) {
      low = glm::min(low, glyph.ink.low() + Vec2(pen, 0));
      high = glm::max(high, glyph.ink.high() + Vec2(pen, 0));
    }
    pen += glyph.advance;
  }
  return high.x > low.x ? Rect::between(low, high) : Rect{};
}

void setFromTheLeft(Line& line);

/// Of a line in reading order, as it will be shown.
Rect inkShown(const Line& line) {
  if (std::ranges::all_of(line.glyphs, [](const Glyph& glyph) { return glyph.level == 0; })) {
    return inkAcross(line.glyphs);
  }
  Line shown = line;
  setFromTheLeft(shown);
  return shown.ink;
}

/// The longest start of a piece of several characters that is no wider than `ems`, if one is.
std::optional<Glyph> longestLeadWithin(const Glyph& piece, float ems) {
  const std::vector<std::size_t> cuts = cutsIn(piece);
  std::optional<Glyph> longest;
  // Letters that join change their forms as the run grows, but a longer start is never much narrower.
  for (std::size_t low = 0, high = cuts.size(); low < high;) {
    const std::size_t middle = (low + high) / 2;
    Glyph lead = leadOf(piece, cuts[middle]);
    if (lead.advance <= ems) {
      longest = std::move(lead);
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return longest;
}

void cutShort(Line& line, float ems, bool bold) {
  Glyph ellipsis = shapeText(U"…", bold).front();
  ellipsis.level = line.level;
  float width = line.width() + ellipsis.advance;
  while (!line.glyphs.empty() && width > ems) {
    // A run of letters that join is one piece: what of it fits stays, cut between its letters.
    Glyph& last = line.glyphs.back();
    width -= last.advance;
    if (std::optional<Glyph> lead = longestLeadWithin(last, ems - width)) {
      width += lead->advance;
      last = std::move(*lead);
      break;
    }
    line.glyphs.pop_back();
  }
  line.glyphs.push_back(ellipsis);
  // Ink that reaches further past the advances than letters do, as a pile of marks can, can still be too wide.
  for (Rect ink = inkShown(line);
       line.glyphs.size() > 1 && ink.width > ems && TextLayout::outreaches(ink, line.width()); ink = inkShown(line)) {
    line.glyphs.erase(line.glyphs.end() - 2);
  }
}

/// From reading order to the order from the left.
void setFromTheLeft(Line& line) {
  line.end = line.width();
  line.endsLeftwards = line.glyphs.empty() ? line.level % 2 != 0 : line.glyphs.back().rightToLeft();
  line.ink = inkAcross(line.glyphs);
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
  line.ink = inkAcross(line.glyphs);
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

float TextLayout::baseline(std::size_t line) const {
  return (kLineHeight * (float(lines.size()) - 1) - kCapitalHeight) * size / 2 - float(line) * kLineHeight * size;
}

TextLayout::TextLayout(TextRequest asked) : request(std::move(asked)), size(request.size) {
  if (!(size > 0)) return;
  fit();
  overflows = !inkFits();
  for (Line& line : lines) setFromTheLeft(line);
}

bool TextLayout::inkFits() const {
  const Vec2 room = request.room;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const Rect ink = inkShown(lines[index]);
    if (ink.empty()) continue;
    if (room.x > 0 && ink.width * size > room.x && outreaches(ink, lines[index].width())) return false;
    const float line = baseline(index);
    const float top = std::max(room.y / 2, line + kLetterTop * size);
    const float bottom = std::min(-room.y / 2, line - kLetterBottom * size);
    if (room.y > 0 && (line + ink.high().y * size > top || line + ink.y * size < bottom)) return false;
  }
  return true;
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
    if (width() <= room.x && fitsDown() && inkFits()) return;
    if (size == smallest) break;
  }
  if (!request.ellipsis) return;

  const std::size_t lineCount = lines.size();
  while (lines.size() > 1 && !fitsDown()) lines.pop_back();
  for (Line& line : lines) {
    const bool endsEarly = &line == &lines.back() && lines.size() < lineCount;
    const Rect ink = inkShown(line);
    if (endsEarly || line.width() * size > room.x || (outreaches(ink, line.width()) && ink.width * size > room.x))
      cutShort(line, room.x / size, request.bold);
  }
}

}  // namespace engine::ui
