#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"

namespace engine {

/// A sprite in its object's x and y.
struct SpriteQuad {
  SpritePtr sprite;
  Vec2 size{0};  ///< In local units. Zero: the natural size, at `pixelsPerUnit`.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;  ///< Also sets the width of nine-slice borders.

  Rect rect() const;
};

/// Confines the `masked` sprites whose sorting order is above `backOrder` and at most `frontOrder` to its own shape.
class SpriteMask : public Component, public SpriteQuad {
 public:
  int backOrder = 0, frontOrder = 0;

  void onEnable() override;
  void onDisable() override;
};

class SpriteRenderer : public Drawable, public SpriteQuad {
 public:
  explicit SpriteRenderer(SpritePtr picture = nullptr, Vec2 localSize = Vec2(0))
      : SpriteQuad{std::move(picture), localSize} {}

  /// With a material the sprite may be null, and a main texture of the material takes its place.
  MaterialPtr material;
  bool additive = false;
  bool masked = false;  ///< Shown only inside a `SpriteMask`. Costs a draw call.

  void drawBlended(Painter& painter, const Mat4& world) const override;
};

/// A new child that shows the sprite of this path.
SpriteRenderer& addSprite(Object& parent, std::string name, std::string_view spritePath, Vec3 position,
                          Vec2 size = Vec2(0), int sortingOrder = 0);

}  // namespace engine
