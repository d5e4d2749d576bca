#include "engine/ui/label.hpp"

#include "engine/render/painter.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::ui {
namespace {

// In ems.
constexpr float kCapitalHeight = 0.7f;
constexpr float kShadowDrop = 0.075f;

}  // namespace

const TextLayout& Label::layout() const {
  TextRequest request{text, rect().size(), style.size, style.wrap, style.bold};
  if (!layout_ || layout_->request != request) layout_ = std::make_shared<const TextLayout>(std::move(request));
  return *layout_;
}

float Label::textWidth() const { return layout().width(); }

void Label::drawBlended(Painter& painter, const Mat4& world) const {
  if (text.empty()) return;
  const TextLayout& fitted = layout();
  const Rect room = rect();
  const float lineHeight = TextLayout::kLineHeight * fitted.size;
  const float alignment = alignedShare(style.align);
  const float firstBaseline =
      room.center().y + (lineHeight * (float(fitted.lines.size()) - 1) - kCapitalHeight * fitted.size) / 2;

  const auto drawLayer = [&](Color ink, float drop, bool outline) {
    if (ink.a <= 0) return;
    float baseline = firstBaseline - drop * fitted.size;
    for (const TextLayout::Line& line : fitted.lines) {
      const Vec2 pen(room.x + (room.width - line.width() * fitted.size) * alignment, baseline);
      painter.text(line.glyphs, pen, fitted.size, outline, ink * color, world);
      baseline -= lineHeight;
    }
  };
  drawLayer(style.shadow, kShadowDrop, style.outline.a > 0);
  drawLayer(style.outline, 0, true);
  drawLayer(style.color, 0, false);
}

Label& label(Object& parent, std::string name, std::string text, const TextStyle& style, const Placement& placement) {
  Label& made = add<Label>(parent, std::move(name), placement);
  made.text = std::move(text);
  made.style = style;
  return made;
}

}  // namespace engine::ui
