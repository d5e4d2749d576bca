/*
 * Holds pictures as rows of four-byte RGBA pixels without padding, and converts them from and to
 * PNG, from JPEG and from SDL surfaces. Decoding reads the size from the file's header first, then
 * lets SDL_image decode, and takeSurface brings the result into this layout. Failures come back as
 * a null texture, an empty bitmap or an empty string.
 */
#include "engine/assets/texture.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/surface.hpp"

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 4096;

// Bytes past the end are left out, so a read wholly outside gives 0. The bytes 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

/// The longer side that a JPEG's frame header declares; 0 without one.
std::uint32_t jpegSide(std::string_view bytes) {
  // Starts after the two-byte signature and goes from marker to marker. Past the end bigEndian
  // gives 0, which ends the loop.
  for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
    const bool frame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    const bool bare = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
    // A repeated FF is padding, and a bare marker has no length. Other lengths count their own two
    // bytes: a segment at 2 with length 16 leads to 20.
    at += marker == 0xFF ? 1 : bare ? 2 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return 0;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(std::size_t(columns) * rows * 4) {
  if (fill == kClear || pixels.empty()) return;
  setPixel(0, 0, fill);
  // Each byte copies the one four before it, which spreads the first pixel over the rest.
  for (std::size_t i = 4; i < pixels.size(); ++i) pixels[i] = pixels[i - 4];
}

Color Bitmap::pixel(int x, int y) const {
  // Coordinates outside read the nearest edge pixel, which an empty bitmap does not have.
  if (pixels.empty()) return kClear;
  const std::uint8_t* at =
      &pixels[(std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * 4];
  return Color(at[0], at[1], at[2], at[3]) / 255.f;
}

void Bitmap::setPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  for (int i = 0; i < 4; ++i) {
    // Adding a half rounds to the nearest: 0.5 becomes 128.
    pixels[(std::size_t(y) * width + x) * 4 + i] =
        static_cast<std::uint8_t>(std::clamp(color[i], 0.f, 1.f) * 255 + 0.5f);
  }
}

Bitmap takeSurface(SDL_Surface* surface) {
  // The surface is owned here, so the original is freed even when the conversion fails and gives
  // null.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  const std::size_t rowBytes = std::size_t(surface->w) * 4;
  // Rows are copied singly because a surface's pitch may be longer than its pixels.
  for (int y = 0; y < surface->h && rowBytes > 0; ++y) {
    std::memcpy(&bitmap.pixels[y * rowBytes], static_cast<const char*>(surface->pixels) + y * surface->pitch, rowBytes);
  }
  SDL_FreeSurface(surface);
  return bitmap;
}

TexturePtr makeTexture(Bitmap bitmap, bool repeat) {
  return std::make_shared<const Texture>(Texture{std::move(bitmap), repeat});
}

TexturePtr decodeTexture(std::string_view bytes) {
  const bool png = bytes.starts_with("\x89PNG");
  if (!png && !bytes.starts_with("\xFF\xD8")) return nullptr;
  // The size is checked before the decoder can set memory aside for it.
  const std::uint32_t side = png ? std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)) : jpegSide(bytes);
  // A side of 0 means that the header is cut short or no frame was found; 4096 itself still
  // passes.
  if (side == 0 || side > kLargestSide) return nullptr;

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Bitmap bitmap = takeSurface(png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  return bitmap.pixels.empty() ? nullptr : makeTexture(std::move(bitmap));
}

std::string encodePng(const Bitmap& bitmap) {
  constexpr std::size_t kOverhead = 4096;
  // SDL cannot enlarge this memory while writing, so it is set aside beforehand: 10 by 10 pixels
  // get 4896 bytes.
  std::string bytes(bitmap.pixels.size() * 2 + kOverhead, '\0');
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the sink open, so that its position can then tell how many bytes to keep.
  const bool written = surface && IMG_SavePNG_RW(surface, sink, 0) == 0;
  bytes.resize(written ? SDL_RWtell(sink) : 0);
  SDL_RWclose(sink);
  SDL_FreeSurface(surface);
  return bytes;
}

}  // namespace engine
