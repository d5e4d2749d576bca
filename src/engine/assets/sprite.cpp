#include "engine/assets/sprite.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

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
      element, [](char c) { return c == '\n' || c == '\t' || c == '"' || c == '\'' || c == ','; }, ' ');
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

namespace {

/// Reads the SVG at `width` pixels across, into a picture of exactly `size`.
Bitmap read(std::string_view svg, glm::ivec2 size) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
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

/// The `<svg>` element's own attributes, without those named.
std::string rootWithout(std::string_view element, std::initializer_list<std::string_view> names) {
  std::string kept;
  std::size_t at = 0;
  while (at < element.size()) {
    const std::size_t equals = element.find('=', at);
    if (equals == element.npos) break;
    std::size_t nameStart = element.find_last_of(" \t\r\n", equals - 1);
    nameStart = nameStart == element.npos ? at : nameStart + 1;
    const std::size_t quote = element.find_first_of("\"'", equals);
    const std::size_t close = quote == element.npos ? element.npos : element.find(element[quote], quote + 1);
    if (close == element.npos) break;
    const std::string_view name = element.substr(nameStart, equals - nameStart);
    if (std::ranges::find(names, name) == names.end()) {
      kept += ' ';
      kept += element.substr(nameStart, close + 1 - nameStart);
    }
    at = close + 1;
  }
  return kept;
}

}  // namespace

Bitmap rasterize(const Sprite& sprite, float scale) {
  if (sprite.texture) return *sprite.texture;
  return read(sprite.svg, rasterSize(sprite, scale));
}

bool rasterizesInBands(const Sprite& sprite) {
  // Lengths in shares of the view, and views that do not keep their shape, would change with the band.
  const Vec4 view = rootNumbers(sprite.svg, "viewBox");
  return !sprite.texture && sprite.svg.find('%') == std::string::npos &&
         sprite.svg.find("preserveAspectRatio") == std::string::npos && view.z > 0 && view.w > 0 &&
         std::abs(view.z / sprite.size.x - view.w / sprite.size.y) < 1e-4f * view.z / sprite.size.x;
}

Bitmap rasterizeRows(const Sprite& sprite, float scale, int firstRow, int rows) {
  const glm::ivec2 size = rasterSize(sprite, scale);
  if (firstRow == 0 && rows == size.y) return rasterize(sprite, scale);
  // The band is a picture of its own: the same width, and a view of the rows that it covers.
  const Vec4 view = rootNumbers(sprite.svg, "viewBox");
  const double unitsPerRow = double(sprite.size.x) / size.x, viewPerUnit = double(view.z) / sprite.size.x;
  const double top = firstRow * unitsPerRow, height = rows * unitsPerRow;
  const std::size_t open = sprite.svg.find("<svg"), end = sprite.svg.find('>', open);
  const bool closed = sprite.svg[end - 1] == '/';
  const std::string_view element(&sprite.svg[open + 4], end - open - 4 - (closed ? 1 : 0));
  const std::string root = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}"{}{}>)", sprite.size.x,
                                       height, view.x, view.y + top * viewPerUnit, view.z, height * viewPerUnit,
                                       rootWithout(element, {"width", "height", "viewBox"}), closed ? "/" : "");
  const std::string band = sprite.svg.substr(0, open) + root + sprite.svg.substr(end + 1);
  return read(band, {size.x, rows});
}

}  // namespace engine
