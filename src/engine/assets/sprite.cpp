#include "engine/assets/sprite.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/assets/surface.hpp"

namespace engine {
namespace {

/// Up to four numbers from an attribute of the `<svg>` element.
Vec4 rootNumbers(std::string_view svg, const std::string& attribute) {
  Vec4 numbers(0);
  const std::size_t open = svg.find("<svg");
  if (open == svg.npos) return numbers;
  std::string element(svg.substr(open, svg.find('>', open) - open));
  std::ranges::replace_if(
      element, [](char c) { return c == '\n' || c == '\t' || c == '"' || c == '\''; }, ' ');
  const std::size_t at = element.find(' ' + attribute + '=');
  if (at == element.npos) return numbers;
  std::istringstream(element.substr(at + attribute.size() + 2)) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
  return numbers;
}

}  // namespace

SpritePtr makeSprite(std::string name, std::string svg) {
  const Vec2 size(rootNumbers(svg, "width").x, rootNumbers(svg, "height").x);
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("the sprite " + name + " states no size");
  const Vec4 slice = rootNumbers(svg, "data-slice");
  return std::make_shared<const Sprite>(Sprite{std::move(name), size, slice, std::move(svg), nullptr});
}

SpritePtr makeSprite(TexturePtr texture, std::string name) {
  if (!texture) return nullptr;
  const Vec2 size(texture->width, texture->height);
  return std::make_shared<const Sprite>(Sprite{std::move(name), size, Vec4(0), {}, std::move(texture)});
}

void prepareRasterizing() {
  // Surfaces of one pixel format share a description of it, which SDL makes with the first and frees with the last.
  // One held for good, made before any worker runs, is what they all share.
  static SDL_PixelFormat* const held = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  (void)held;
}

glm::ivec2 rasterSize(const Sprite& sprite, float scale) {
  if (sprite.texture) return {sprite.texture->width, sprite.texture->height};
  const int width = std::max(1, static_cast<int>(std::lround(sprite.size.x * scale)));
  return {width, std::max(1, static_cast<int>(std::lround(sprite.size.y * float(width) / sprite.size.x)))};
}

Bitmap rasterize(const Sprite& sprite, float scale) {
  if (sprite.texture) return *sprite.texture;
  const glm::ivec2 size = rasterSize(sprite, scale);
  SDL_RWops* source = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
  const Bitmap bitmap = takeSurface(IMG_LoadSizedSVG_RW(source, size.x, 0));
  SDL_RWclose(source);

  // The reader rounds its size up, and a mostly empty last row or column would show as a seam. What it could not read
  // stays clear, so that the picture always has the size that was set aside for it.
  Bitmap exact(size.x, size.y);
  const int width = std::min(size.x, bitmap.width);
  for (std::size_t y = 0; y < std::size_t(std::min(size.y, bitmap.height)); ++y) {
    std::copy_n(&bitmap.pixels[y * bitmap.width * 4], width * 4, &exact.pixels[y * exact.width * 4]);
  }
  return exact;
}

}  // namespace engine
