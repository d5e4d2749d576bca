#include "engine/ui/label.hpp"

#include <algorithm>

#include "engine/render/painter.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::ui {
namespace {

// In ems.
constexpr float kShadowDrop = 0.075f;
/// What a line that slides keeps clear beyond its end, for the caret.
constexpr float kCaretRoom = 0.3f;

}  // namespace

const TextLayout& Label::layout() const {
  TextRequest request{text, rect().size(), style.size, style.wrap, style.bold, !showsEnd};
  if (!layout_ || layout_->request != request) layout_ = std::make_shared<const TextLayout>(std::move(request));
  return *layout_;
}

float Label::textWidth() const { return layout().width(); }

float Label::lineLeft(const TextLayout& fitted, std::size_t line) const {
  const TextLayout::Line& shown = fitted.lines[line];
  const float width = rect().width, length = shown.width() * fitted.size;
  const float left = (width - length) * alignedShare(style.align);
  if (!showsEnd || length <= width) return left;
  // The end slides to the edge that what was read last before it lies away from, with room for the caret beyond it,
  // as far as the line still fills the rectangle: an end read last at the start of a line that reads the other way
  // stays with the text next to it. However its runs read, the end itself never leaves the room.
  const float room = kCaretRoom * fitted.size, end = shown.end * fitted.size;
  const float wanted = (shown.endsLeftwards ? room : width - room) - end;
  const float filling = std::clamp(wanted, width - room - length, room);
  return std::max(std::min(filling, width - room - end), room - end);
}

float Label::lineStart(const TextLayout& fitted, std::size_t line) const {
  const TextLayout::Line& shown = fitted.lines[line];
  const float left = lineLeft(fitted, line), width = rect().width;
  // Ink that reaches further past the advances than letters do, as a pile of marks can, moves a line that fits inside.
  const Rect ink = shown.ink;
  if (shown.width() * fitted.size > width || ink.width * fitted.size > width ||
      !TextLayout::outreaches(ink, shown.width()))
    return left;
  return std::clamp(left, -ink.x * fitted.size, width - ink.high().x * fitted.size);
}

float Label::caretPosition(float gap) const {
  const TextLayout& fitted = layout();
  if (fitted.lines.empty()) return 0;
  const TextLayout::Line& last = fitted.lines.back();
  return lineStart(fitted, fitted.lines.size() - 1) + last.end * fitted.size + (last.endsLeftwards ? -gap : gap);
}

void Label::drawBlended(Painter& painter, const Mat4& world) const {
  if (text.empty()) return;
  const TextLayout& fitted = layout();
  const Rect room = rect();
  // Only a line that runs on past the rectangle, or ink that does at the smallest size, needs cutting off at its
  // edges.
  const Color tint = painter.tint();
  const Rect clip = painter.clip();
  if ((showsEnd && fitted.width() > room.width) || fitted.overflows)
    painter.setSurroundings(tint, clip.clippedTo(boundsOf(room, world)));

  const auto drawLayer = [&](Color ink, float drop, bool outline) {
    if (ink.a <= 0) return;
    for (std::size_t line = 0; line < fitted.lines.size(); ++line) {
      const Vec2 pen(room.x + lineStart(fitted, line), room.center().y + fitted.baseline(line) - drop * fitted.size);
      painter.text(fitted.lines[line].glyphs, pen, fitted.size, outline, ink * color, world);
    }
  };
  drawLayer(style.shadow, kShadowDrop, style.outline.a > 0);
  drawLayer(style.outline, 0, true);
  drawLayer(style.color, 0, false);
  painter.setSurroundings(tint, clip);
}

Label& label(Object& parent, std::string name, std::string text, const TextStyle& style, const Placement& placement) {
  Label& made = add<Label>(parent, std::move(name), placement);
  made.text = std::move(text);
  made.style = style;
  return made;
}

}  // namespace engine::ui
