/*
 * Works out a sprite's rectangle and hands it to the painter, with the mask that covers its
 * sorting order if it is a masked one. Masks enter the world's roster when enabled and leave it
 * when disabled, so a disabled mask confines nothing.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/assets/resources.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// With `backOrder` 2 and `frontOrder` 5, orders 3, 4 and 5 match. Where ranges overlap, the first
// in the roster wins.
const SpriteMask* maskFor(int sortingOrder) {
  for (const SpriteMask* mask : perWorld<Roster<SpriteMask>>().members) {
    if (sortingOrder > mask->backOrder && sortingOrder <= mask->frontOrder) return mask;
  }
  return nullptr;
}

}  // namespace

Rect SpriteQuad::rect() const {
  // A 200 by 100 sprite at 100 pixels per unit gives 2 by 1, and a centred pivot puts it from (-1,
  // -0.5) to (1, 0.5).
  const Vec2 extent = size != Vec2(0) ? size : sprite ? sprite->size / pixelsPerUnit : Vec2(1);
  return Rect::between(-pivot * extent, (1.f - pivot) * extent);
}

void SpriteMask::onEnable() { perWorld<Roster<SpriteMask>>().join(this); }

void SpriteMask::onDisable() { perWorld<Roster<SpriteMask>>().leave(this); }

void SpriteRenderer::drawBlended(Painter& painter, const Mat4& world) const {
  const SpriteMask* mask = masked ? maskFor(sortingOrder) : nullptr;
  // A masked sprite that no mask covers is left out, not drawn whole.
  if ((!sprite && !material) || (masked && !mask)) return;
  painter.sprite({.sprite = sprite,
                  .rect = rect(),
                  .color = color,
                  .material = material.get(),
                  .additive = additive,
                  .borderScale = 1 / pixelsPerUnit,
                  .mask = mask},
                 world);
}

SpriteRenderer& addSprite(Object& parent, std::string name, std::string_view spritePath, Vec3 position, Vec2 size,
                          int sortingOrder) {
  auto& renderer = parent.addChild(std::move(name), position).add<SpriteRenderer>(loadSprite(spritePath), size);
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace engine
