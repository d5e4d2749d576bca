#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/widget.hpp"

namespace engine::ui {

/// A sprite, or with none a plain colour. A sprite with borders is drawn as a nine-slice.
class Image : public Widget {
 public:
  enum class Fit {
    Stretch,
    Contain,  ///< All of it, undistorted.
    Cover,    ///< Undistorted, cropped to fill the rectangle.
  };

  SpritePtr sprite;
  MaterialPtr material;
  Fit fit = Fit::Stretch;
  float sliceScale = 1;  ///< Of the borders, which also shrink by themselves when the rectangle is too small.
  bool additive = false;

  void setSprite(std::string_view path);
  void setNativeSize();

  /// Makes it a bar, filled from the left. A nine-slice keeps both its ends. Clamped to 0..1.
  void setFill(float amount);
  float fill() const { return fill_; }

  void drawBlended(Painter& painter, const Mat4& world) const override;

 private:
  float fill_ = 1;
};

/// A new child. An empty path gives a plain colour.
Image& image(Object& parent, std::string name, std::string_view spritePath, const Placement& placement,
             Color color = kWhite);

}  // namespace engine::ui
