#include "engine/render/picture_cache.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The atlas starts small, since clearing its memory is a good part of the first frame. When it fills up it is emptied,
// and it doubles only if the screen needs that: when the last two frames used more than half of it, or when it fills
// up again this many frames after it was last emptied.
constexpr int kFirstAtlasSide = 1024, kLastAtlasSide = 2048;
constexpr unsigned kRefillFrames = 10;
constexpr int kLargestInAtlas = 256;
constexpr float kLargestGlyph = 400;
constexpr float kLargestSide = 2560;
constexpr float kPixelsPerFrame = 120'000, kTooCheapToDraft = 12'000;
constexpr int kDraftSteps = 4;  // A quarter of the size.
// Counted in game time, since a game that draws only some of its frames would otherwise keep them for ever.
constexpr double kIdleSeconds = 10;
constexpr float kOutlineEms = 0.075f;

// Sizes go up in steps of the square root of 2, so that something that grows is drawn anew only a few times. Small
// pictures are made finer than the screen, which keeps them crisp between pixels.
constexpr float kSmallPicture = 160;

int sizeStep(float pixels) {
  const float wanted = std::clamp(pixels, 12.f, kLargestSide) * (pixels < kSmallPicture ? 1.35f : 0.9f);
  return static_cast<int>(std::ceil(2 * std::log2(wanted)));
}

float pixelsAt(int step) { return std::min(std::exp2(float(step) / 2), kLargestSide); }

/// Premultiplied, bottom row first, and with its edge repeated `border` times all round.
std::vector<std::uint8_t> prepared(const Bitmap& bitmap, int border) {
  std::vector<std::uint8_t> bytes(std::size_t(bitmap.width + 2 * border) * (bitmap.height + 2 * border) * 4);
  std::uint8_t* out = bytes.data();
  for (int y = bitmap.height - 1 + border; y >= -border; --y) {
    const std::uint8_t* row = &bitmap.pixels[std::size_t(std::clamp(y, 0, bitmap.height - 1)) * bitmap.width * 4];
    for (int x = -border; x < bitmap.width + border; ++x) {
      const std::uint8_t* pixel = row + std::clamp(x, 0, bitmap.width - 1) * 4;
      for (int channel = 0; channel < 3; ++channel) *out++ = (pixel[channel] * pixel[3] + 127) / 255;
      *out++ = pixel[3];
    }
  }
  return bytes;
}

std::size_t bytesOf(int width, int height) { return std::size_t(width) * height * 4; }

GLuint newTexture(int width, int height, const void* pixels, bool repeat) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return id;
}

/// Each pixel is the mean of a square of the source's.
Bitmap shrunk(const Bitmap& source, int factor) {
  Bitmap small(std::max(source.width / factor, 1), std::max(source.height / factor, 1));
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Color sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        const Color pixel = source.pixel(x * factor + i % factor, y * factor + i / factor);
        sum += Color(Vec3(pixel) * pixel.a, pixel.a);
      }
      if (sum.a > 0) small.setPixel(x, y, {Vec3(sum) / sum.a, sum.a / float(factor * factor)});
    }
  }
  return small;
}

}  // namespace

PictureCache::PictureCache(std::function<void()> flush) : flush_(std::move(flush)) {
  atlas_ = newTexture(1, 1, nullptr, false);
  emptyAtlas(true);
}

PictureCache::~PictureCache() {
  for (const auto& [key, entry] : entries_) {
    if (entry.picture.texture != atlas_) glDeleteTextures(1, &entry.picture.texture);
  }
  glDeleteTextures(1, &atlas_);
}

Picture PictureCache::sprite(const SpritePtr& sprite, float scale, bool alone) {
  const int step = sizeStep(std::max(sprite->size.x, sprite->size.y) * scale);
  return spriteAt(sprite, sprite->texture || thorough_ ? step : affordableStep(*sprite, step, alone), alone);
}

int PictureCache::affordableStep(const Sprite& sprite, int step, bool alone) {
  const auto has = [&](int size) { return entries_.contains({&sprite, size, alone}); };
  if (has(step)) return step;
  const Vec2 size = sprite.size * (pixelsAt(step) / std::max(sprite.size.x, sprite.size.y));
  const float cost = size.x * size.y;
  if (cost <= kTooCheapToDraft) return step;

  constexpr int kStandIns[] = {1, 2, -1, -2, -3, -kDraftSteps};
  const int* standIn = std::ranges::find_if(kStandIns, [&](int offset) { return has(step + offset); });
  const bool shownBefore = standIn != std::end(kStandIns);
  // One that is over the whole budget by itself gets a frame of its own.
  if (pixelsSpent_ + cost <= kPixelsPerFrame || (shownBefore && pixelsSpent_ == 0)) {
    pixelsSpent_ += cost;
    return step;
  }
  usedDrafts_ = true;
  return step + (shownBefore ? *standIn : -kDraftSteps);
}

Picture PictureCache::spriteAt(const SpritePtr& sprite, int step, bool alone) {
  const float longest = std::max(sprite->size.x, sprite->size.y);
  const int shrink = std::max(1, static_cast<int>(longest / pixelsAt(step)));
  const std::tuple<const void*, int, bool> key(sprite.get(), sprite->texture ? shrink : step, alone);
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    const Bitmap bitmap =
        sprite->texture && shrink > 1 ? shrunk(*sprite->texture, shrink) : rasterize(*sprite, pixelsAt(step) / longest);
    const Picture picture = store(bitmap, alone);
    found = entries_.emplace(key, Entry{picture, sprite, bitmap.width, bitmap.height}).first;
  }
  used(found->second);
  return found->second.picture;
}

Picture PictureCache::glyph(const Glyph& glyph, float pixelsPerEm, bool outline) {
  const float largest = kLargestGlyph / std::max(1.3f, glyph.advance + 0.3f);
  const int size = static_cast<int>(std::min(pixelsAt(sizeStep(pixelsPerEm)), largest));
  const std::tuple<const FontFace*, int, bool, std::u32string> key(glyph.face, size, outline, glyph.text);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
    found->second.lastFrame = frame_;
    return found->second.picture;
  }

  const GlyphPicture drawn = drawGlyph(glyph, size, outline ? kOutlineEms * float(size) : 0);
  Entry entry;
  if (!drawn.bitmap.pixels.empty() && std::max(drawn.bitmap.width, drawn.bitmap.height) < kFirstAtlasSide / 2) {
    entry = {pack(drawn.bitmap), nullptr, drawn.bitmap.width, drawn.bitmap.height};
    const Vec2 extent(drawn.bitmap.width, drawn.bitmap.height);
    entry.picture.glyphBox = Rect::between(drawn.corner / float(size), (drawn.corner + extent) / float(size));
  }
  used(entry);
  return (glyphs_[key] = entry).picture;
}

unsigned PictureCache::texture(const TexturePtr& texture) {
  Entry& entry = entries_[{texture.get(), 0, true}];
  if (!entry.source) {
    entry = {{newTexture(texture->width, texture->height, prepared(*texture, 0).data(), texture->repeat)},
             texture,
             texture->width,
             texture->height};
    heldBytes_ += bytesOf(texture->width, texture->height);
  }
  used(entry);
  return entry.picture.texture;
}

bool PictureCache::isOpaque(const SpritePtr& sprite) {
  const auto [known, isNew] = opaque_.try_emplace(sprite, true);
  if (!isNew) return known->second;
  const Bitmap sample = rasterize(*sprite, kSmallPicture / std::max(sprite->size.x, sprite->size.y));
  // The last row can be a part of one.
  const std::size_t bytes = std::size_t(sample.width) * std::max(sample.height - 1, 1) * 4;
  for (std::size_t alpha = 3; alpha < bytes; alpha += 4) known->second &= sample.pixels[alpha] >= 250;
  return known->second;
}

Picture PictureCache::store(const Bitmap& bitmap, bool alone) {
  if (!alone && std::max(bitmap.width, bitmap.height) <= kLargestInAtlas) return pack(bitmap);
  heldBytes_ += bytesOf(bitmap.width, bitmap.height);
  return {newTexture(bitmap.width, bitmap.height, prepared(bitmap, 0).data(), false)};
}

Picture PictureCache::pack(const Bitmap& bitmap) {
  const int width = bitmap.width + 2, height = bitmap.height + 2;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
    return each.height >= height && each.height <= height * 3 / 2 + 8 && each.used + width <= atlasSize_.x;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    const int shelfHeight = (height + 7) / 8 * 8;
    if (top + shelfHeight > atlasSize_.y) {
      flush_();
      const bool refilled = emptiedAt_ && frame_ - *emptiedAt_ <= kRefillFrames;
      emptyAtlas(refilled || recentlyPacked() * 2 > std::size_t(atlasSize_.x) * atlasSize_.y);
      emptiedAt_ = frame_;
      return pack(bitmap);
    }
    shelf = shelves_.insert(shelves_.end(), {top, shelfHeight, 0});
  }

  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  prepared(bitmap, 1).data());
  const Vec2 corner(shelf->used + 1, shelf->y + 1);
  shelf->used += width;
  const Vec2 atlasSize = atlasSize_;
  return {atlas_, Rect::between(corner / atlasSize, (corner + Vec2(bitmap.width, bitmap.height)) / atlasSize)};
}

std::size_t PictureCache::recentlyPacked() const {
  std::size_t pixels = 0;
  const auto add = [&](const Entry& entry) {
    if (entry.picture.texture == atlas_ && frame_ - entry.lastFrame <= 1) {
      pixels += std::size_t(entry.width + 2) * (entry.height + 2);
    }
  };
  for (const auto& [key, entry] : entries_) add(entry);
  for (const auto& [key, entry] : glyphs_) add(entry);
  return pixels;
}

void PictureCache::emptyAtlas(bool grow) {
  std::erase_if(entries_, [this](const auto& each) { return each.second.picture.texture == atlas_; });
  glyphs_.clear();
  shelves_.clear();
  if (grow && atlasSize_.x < kLastAtlasSide) {
    heldBytes_ -= bytesOf(atlasSize_.x, atlasSize_.y);
    atlasSize_ =
        glm::max(atlasSize_ * (atlasSize_.y > atlasSize_.x ? glm::ivec2(2, 1) : glm::ivec2(1, 2)), kFirstAtlasSide);
    heldBytes_ += bytesOf(atlasSize_.x, atlasSize_.y);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSize_.x, atlasSize_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  white_ = pack(Bitmap(2, 2, kWhite));
}

void PictureCache::used(Entry& entry) {
  entry.lastFrame = frame_;
  entry.lastSeconds = seconds_;
}

void PictureCache::beginFrame(bool thorough, double seconds) {
  thorough_ = thorough;
  seconds_ = seconds;
  usedDrafts_ = false;
  pixelsSpent_ = 0;
}

void PictureCache::endFrame() {
  if (++frame_ % 60 != 0 && seconds_ - lastSweep_ < 1) return;
  lastSweep_ = seconds_;
  std::erase_if(opaque_, [](const auto& each) { return each.first.expired(); });
  std::erase_if(entries_, [this](const auto& each) {
    const Entry& entry = each.second;
    if (seconds_ - entry.lastSeconds < kIdleSeconds || entry.picture.texture == atlas_) return false;
    glDeleteTextures(1, &entry.picture.texture);
    heldBytes_ -= bytesOf(entry.width, entry.height);
    return true;
  });
}

}  // namespace engine
