#pragma once

#include <memory>
#include <string>

#include "engine/assets/texture.hpp"

namespace engine {

/// A picture with a natural size. One made from SVG is drawn sharp at whatever size it is shown.
struct Sprite {
  std::string name;
  Vec2 size{0};
  Vec4 slice{0};  ///< The nine-slice borders: left, top, right, bottom. An SVG states them in `data-slice`.
  std::string svg;
  TexturePtr texture;  ///< When there is no SVG.

  bool sliced() const { return slice != Vec4(0); }
};
using SpritePtr = std::shared_ptr<const Sprite>;

/// Throws when the text has no `<svg>` element with a width and a height.
SpritePtr makeSprite(std::string name, std::string svg);
/// Null for a null texture.
SpritePtr makeSprite(TexturePtr texture, std::string name = {});

/// The sprite's pixels at this many for each unit of its natural size. It may run on any thread.
Bitmap rasterize(const Sprite& sprite, float scale = 1);
/// Whether `rasterize` can make a picture in bands of rows, which match the whole picture's rows.
bool rasterizesInBands(const Sprite& sprite);
/// Those `rows` of the picture that `rasterize` makes, from `firstRow` down.
Bitmap rasterizeRows(const Sprite& sprite, float scale, int firstRow, int rows);
/// Call on the main thread before `rasterize` runs on any other.
void prepareRasterizing();
/// The size of what `rasterize` gives, known before it runs.
glm::ivec2 rasterSize(const Sprite& sprite, float scale = 1);

}  // namespace engine
