/*
 * Draws a sprite or a plain rectangle by filling in one stroke and then adjusting it, first for
 * the fit and then for the fill.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/render/painter.hpp"

namespace engine::ui {

void Image::setSprite(std::string_view path) { sprite = path.empty() ? nullptr : loadSprite(path); }

void Image::setNativeSize() {
  if (!sprite) return;
  // Brings both anchors to the point between them that `pivot` picks: 0 and 1 with a pivot of 0.5
  // both become 0.5.
  anchorMin = anchorMax = glm::mix(anchorMin, anchorMax, pivot);
  size = sprite->size;
}

// The comparison is also false for NaN, which therefore gives an empty bar.
void Image::setFill(float amount) { fill_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::drawBlended(Painter& painter, const Mat4& world) const {
  SpriteStroke stroke{
      .sprite = sprite, .rect = rect(), .color = color, .material = material.get(), .additive = additive};
  stroke.borderScale = sliceScale;
  if (stroke.rect.empty()) return;

  if (sprite && fit != Fit::Stretch) {
    const Vec2 scales = stroke.rect.size() / sprite->size;
    if (fit == Fit::Contain) {
      // A square sprite of 100 in a rectangle of 200 by 100 has scales 2 and 1, and is drawn 100
      // by 100 in the middle.
      const Vec2 half = sprite->size * std::min(scales.x, scales.y) / 2.f;
      stroke.rect = Rect::between(stroke.rect.center() - half, stroke.rect.center() + half);
      stroke.borderScale = std::min(scales.x, scales.y);
    } else {
      // The same sprite here keeps its full width and the middle half of its height, 0.25 to 0.75.
      const Vec2 half = scales / std::max(scales.x, scales.y) / 2.f;
      stroke.crop = Rect::between(0.5f - half, 0.5f + half);
    }
  }
  stroke.rect.width *= fill_;
  // Cropping by the same share cuts the picture off instead of squeezing it; a nine-slice keeps
  // its whole crop, and so its right end.
  if (!sprite || !sprite->sliced()) stroke.crop.width *= fill_;
  painter.sprite(stroke, world);
}

Image& image(Object& parent, std::string name, std::string_view spritePath, const Placement& placement, Color color) {
  Image& made = add<Image>(parent, std::move(name), placement);
  made.setSprite(spritePath);
  made.color = color;
  return made;
}

}  // namespace engine::ui
