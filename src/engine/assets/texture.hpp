#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

/// Four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Color fill = kClear);

  /// Positions outside are clamped.
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);
};

/// A picture for materials and sprites. (0, 0) in texture coordinates is its lower left corner.
struct Texture : Bitmap {
  bool repeat = false;
};
using TexturePtr = std::shared_ptr<const Texture>;

TexturePtr makeTexture(Bitmap bitmap, bool repeat = false);

/// PNG or JPEG bytes from anywhere. Null when they cannot be decoded or declare more than 4096 pixels a side.
TexturePtr decodeTexture(std::string_view bytes);
std::string encodePng(const Bitmap& bitmap);

}  // namespace engine
