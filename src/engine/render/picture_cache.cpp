#include "engine/render/picture_cache.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>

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
// Enough for the pictures of a whole new screen, which is better a little late than soft: at the common sizes a fixed
// figure, and on a large screen a backdrop that covers it with room to move, and its widgets. Neither depends on the
// machine, so that a run draws the same drafts everywhere.
constexpr float kPixelsPerFrame = 3'200'000, kScreensPerFrame = 3, kTooCheapToDraft = 12'000;
// A picture larger than this is made in bands of about as many pixels, side by side. The cut follows from its size
// alone, since joined bands match the whole only to within rounding.
constexpr int kBandPixels = 65'536;
constexpr int kDraftSteps = 2;  // Half the size, which is soft rather than blocky.
// What is over the budget shows its draft for this many frames, and is then drawn as it is; what the workers that yield
// have not finished by then is made again at once. Counting frames rather than watching the workers keeps a run exactly
// the same. What nothing has asked for in as many frames is dropped.
constexpr unsigned kFramesToSharpen = 4;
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

/// One whose pixels come later.
GLuint emptyTexture(bool repeat) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return id;
}

void fill(GLuint texture, glm::ivec2 size, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GLuint newTexture(int width, int height, const void* pixels, bool repeat) {
  const GLuint id = emptyTexture(repeat);
  fill(id, {width, height}, pixels);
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

/// The making of one band, which a worker that yields and one of the frame's may both take up. The pixels are those
/// of whichever finishes first, which are the same either way, and one that has not begun when they are in leaves it.
struct PictureCache::Making {
  std::function<Pixels()> make;
  std::atomic<std::size_t>* made;  ///< The cache's count, which outlasts its workers.
  /// Shared by the bands of one picture made ahead, and set before any of them is taken over: a worker that yields
  /// then begins none of them, so that of those made twice there are at most as many as such workers.
  std::shared_ptr<const std::atomic<bool>> takenUp;
  std::mutex mutex;
  std::condition_variable done;
  std::optional<Pixels> pixels;
  std::exception_ptr failure;
  bool begun = false;  ///< By any worker, or given up.

  /// For a worker that yields: only what nobody has begun.
  void makeIfUnbegun() {
    if (const std::scoped_lock lock(mutex); (takenUp && *takenUp) || std::exchange(begun, true)) return;
    run();
  }
  /// At the frame's priority: all but what is finished.
  void makeUnlessFinished() {
    {
      const std::scoped_lock lock(mutex);
      if (finished()) return;
      begun = true;
    }
    run();
  }
  /// Whether it is still to be made; a worker that yields then leaves it, if it has not begun.
  bool takeOver() {
    const std::scoped_lock lock(mutex);
    begun = true;
    return !finished();
  }
  /// Tells a worker that yields to leave it, if it has not begun.
  void giveUp() {
    const std::scoped_lock lock(mutex);
    begun = true;
  }
  /// Waits for it.
  Pixels take() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return finished(); });
    if (failure) std::rethrow_exception(failure);
    return std::move(*pixels);
  }

 private:
  bool finished() const { return pixels || failure; }
  void run() {
    std::optional<Pixels> result;
    std::exception_ptr error;
    try {
      result = make();
    } catch (...) {
      error = std::current_exception();
    }
    // Counted under the lock, so that whoever sees the count sees the pixels once it takes the lock.
    const std::scoped_lock lock(mutex);
    ++*made;
    if (finished()) return;
    pixels = std::move(result);
    failure = error;
    done.notify_all();
  }
};

PictureCache::PictureCache(std::function<void()> flush) : flush_(std::move(flush)) {
  prepareFonts();
  prepareRasterizing();
}

void PictureCache::attachContext() {
  if (atlas_) return;
  atlas_ = newTexture(1, 1, nullptr, false);
  emptyAtlas(true);
}

PictureCache::~PictureCache() {
  for (const auto& [key, entry] : entries_) {
    if (entry.picture.texture != atlas_) glDeleteTextures(1, &entry.picture.texture);
  }
  for (const Job& job : jobs_) {
    if (!job.inAtlas) glDeleteTextures(1, &job.picture.texture);
  }
  if (atlas_) glDeleteTextures(1, &atlas_);
}

Picture PictureCache::sprite(const SpritePtr& sprite, float scale, bool alone) {
  const int step = sizeStep(std::max(sprite->size.x, sprite->size.y) * scale);
  if (ahead) {
    if (!sprite->texture) prepare(sprite, step, alone);
    return {};
  }
  const int shown = sprite->texture || allSharp_ ? step : affordableStep(sprite, step, alone);
  Picture picture = spriteAt(sprite, shown, alone);
  picture.draft = shown < step;
  return picture;
}

void PictureCache::prepare(const SpritePtr& sprite, int step, bool alone) {
  const Key key(sprite.get(), step, alone);
  if (const auto found = entries_.find(key); found != entries_.end()) return used(found->second);
  if (const auto later = std::ranges::find(laterJobs_, key, &Job::key); later != laterJobs_.end()) {
    later->forScreenToCome = true;
    later->lastAsked = frame_;
    return;
  }
  Job& job = laterJobs_.emplace_back(startJob(aheadAtOnce ? now_ : later_, sprite, step, alone));
  job.atFramePriority = aheadAtOnce;
  job.forScreenToCome = true;
  job.lastAsked = frame_;
}

int PictureCache::affordableStep(const SpritePtr& sprite, int step, bool alone) {
  const auto has = [&](int size) { return entries_.contains({sprite.get(), size, alone}); };
  if (has(step)) return step;
  const Vec2 size = sprite->size * (pixelsAt(step) / std::max(sprite->size.x, sprite->size.y));
  const float cost = size.x * size.y;
  if (cost <= kTooCheapToDraft) return step;

  const Key key(sprite.get(), step, alone);
  const auto later = std::ranges::find(laterJobs_, key, &Job::key);
  const bool started = later != laterJobs_.end();
  if (started) later->lastAsked = frame_;
  // What was made ahead is taken up at once. A draft's sharp picture is taken up one a frame, so that their uploads
  // do not pile up in one.
  if (started && (later->forScreenToCome || (later->dueFrame <= frame_ && !tookUpLater_))) return step;
  if (!started && pixelsSpent_ + cost <= pixelsPerFrame_) {
    pixelsSpent_ += cost;
    return step;
  }
  if (!started) {
    laterJobs_.push_back(startJob(later_, sprite, step, alone));
    laterJobs_.back().dueFrame = laterJobs_.back().lastAsked = frame_ + kFramesToSharpen;
  }
  // A larger picture drawn smaller stays sharp, and one made ahead is taken up for it.
  const auto madeAhead = [&](int size) {
    const auto found = std::ranges::find(laterJobs_, Key(sprite.get(), size, alone), &Job::key);
    return found != laterJobs_.end() && found->forScreenToCome;
  };
  constexpr int kStandIns[] = {1, 2, -1};
  const int* standIn = std::ranges::find_if(
      kStandIns, [&](int offset) { return has(step + offset) || (offset > 0 && madeAhead(step + offset)); });
  return step + (standIn != std::end(kStandIns) ? *standIn : -kDraftSteps);
}

PictureCache::Job PictureCache::startJob(Workers& workers, const SpritePtr& sprite, int step, bool alone) {
  const float longest = std::max(sprite->size.x, sprite->size.y), scale = pixelsAt(step) / longest;
  const int shrink = std::max(1, static_cast<int>(longest / pixelsAt(step)));
  const bool shrinks = sprite->texture && shrink > 1;
  const glm::ivec2 size = shrinks ? glm::max(glm::ivec2(sprite->texture->width, sprite->texture->height) / shrink, 1)
                                  : rasterSize(*sprite, scale);
  const bool inAtlas = !alone && std::max(size.x, size.y) <= kLargestInAtlas;
  Job job{.size = size, .inAtlas = inAtlas, .key = {sprite.get(), sprite->texture ? shrink : step, alone}};
  job.sprite = sprite;
  if (&workers != &now_) job.takenUp = std::make_shared<std::atomic<bool>>(false);
  const int bands = inAtlas || !rasterizesInBands(*sprite)
                        ? 1
                        : std::clamp((size.x * size.y + kBandPixels / 2) / kBandPixels, 1, size.y);
  for (int band = 0; band < bands; ++band) {
    const int first = size.y * band / bands, rows = size.y * (band + 1) / bands - first;
    // A whole picture as large as a band takes longer than one, and so starts first.
    Band& made = job.bands.emplace_back(startBand(
        workers,
        [sprite, scale, shrink, shrinks, first, rows, whole = bands == 1, border = inAtlas ? 1 : 0] {
          if (shrinks) return prepared(shrunk(*sprite->texture, shrink), border);
          return prepared(whole ? rasterize(*sprite, scale) : rasterizeRows(*sprite, scale, first, rows), border);
        },
        bands == 1 && size.x * size.y >= kBandPixels, job.takenUp));
    made.firstRow = first;
    made.rows = rows;
  }
  return job;
}

PictureCache::Band PictureCache::startBand(Workers& workers, std::function<Pixels()> make, bool isLong,
                                           std::shared_ptr<const std::atomic<bool>> takenUp) {
  const auto making = std::make_shared<Making>();
  making->make = std::move(make);
  making->made = &bandsMade_;
  making->takenUp = std::move(takenUp);
  if (&workers == &now_) {
    workers.run([making] { making->makeUnlessFinished(); }, isLong);
  } else {
    workers.run([making] { making->makeIfUnbegun(); });
  }
  return {.making = making};
}

void PictureCache::hurry(Job& job) {
  if (job.atFramePriority) return;
  if (job.takenUp) *job.takenUp = true;
  for (Band& band : job.bands) {
    if (band.making->takeOver()) now_.run([making = band.making] { making->makeUnlessFinished(); });
  }
}

void PictureCache::drop(Job& job) {
  if (job.takenUp) *job.takenUp = true;
  for (Band& band : job.bands) band.making->giveUp();
}

void PictureCache::place(Job& job) {
  if (!job.inAtlas) heldBytes_ += bytesOf(job.size.x, job.size.y);
  job.picture = job.inAtlas ? shelve(job.size, job.corner) : Picture{emptyTexture(false)};
}

void PictureCache::upload(Job& job) {
  if (job.inAtlas) {
    const Pixels pixels = job.bands.front().making->take();
    glBindTexture(GL_TEXTURE_2D, job.picture.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, job.corner.x, job.corner.y, job.size.x + 2, job.size.y + 2, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    return;
  }
  if (job.bands.size() == 1) return fill(job.picture.texture, job.size, job.bands.front().making->take().data());
  fill(job.picture.texture, job.size, nullptr);
  for (Band& band : job.bands) {
    // The texture's rows go from the bottom up.
    const Pixels pixels = band.making->take();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, job.size.y - band.firstRow - band.rows, job.size.x, band.rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
  }
}

void PictureCache::finishJobs() {
  // Taken first, since the upload of one can empty the atlas, which finishes the others.
  for (Job& job : std::exchange(jobs_, {})) upload(job);
}

Picture PictureCache::spriteAt(const SpritePtr& sprite, int step, bool alone) {
  const float longest = std::max(sprite->size.x, sprite->size.y);
  const int shrink = std::max(1, static_cast<int>(longest / pixelsAt(step)));
  const std::tuple<const void*, int, bool> key(sprite.get(), sprite->texture ? shrink : step, alone);
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    // One made for a later frame is taken up when it is asked for again, so that one no longer shown costs nothing.
    if (const auto later = std::ranges::find(laterJobs_, key, &Job::key); later != laterJobs_.end()) {
      Job job = std::move(*later);
      laterJobs_.erase(later);
      tookUpLater_ |= !job.forScreenToCome;
      hurry(job);
      place(job);
      found = entries_.emplace(key, Entry{job.picture, sprite, job.size.x, job.size.y}).first;
      jobs_.push_back(std::move(job));
    } else {
      Job job = startJob(now_, sprite, step, alone);
      place(job);
      found = entries_.emplace(key, Entry{job.picture, sprite, job.size.x, job.size.y}).first;
      jobs_.push_back(std::move(job));
    }
  }
  used(found->second);
  return found->second.picture;
}

Picture PictureCache::glyph(const Glyph& glyph, float pixelsPerEm, bool outline) {
  const float largest = kLargestGlyph / std::max(1.3f, glyph.advance + 0.3f);
  const int size = static_cast<int>(std::min(pixelsAt(sizeStep(pixelsPerEm)), largest));
  const GlyphKey key(glyph.face, size, outline, glyph.shapedFromTheRight(), glyph.text);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
    found->second.lastFrame = frame_;
    return found->second.picture;
  }

  GlyphInk ink = inkOf(glyph, size, outline ? kOutlineEms * float(size) : 0);
  const glm::ivec2 extent = ink.size();
  if (ink.empty() || std::max(extent.x, extent.y) >= kFirstAtlasSide / 2) {
    Entry& none = glyphs_[key] = Entry{};
    used(none);
    return none.picture;
  }

  // Growing an outline is most of a glyph's cost, so workers do it as they do sprites.
  Job job{.size = extent, .inAtlas = true};
  job.picture = shelve(extent, job.corner);
  job.picture.glyphBox = Rect::between(ink.corner() / float(size), (ink.corner() + Vec2(extent)) / float(size));
  job.bands.push_back(
      startBand(now_, [ink = std::make_shared<const GlyphInk>(std::move(ink))] { return prepared(grown(*ink), 1); }));
  Entry& entry = glyphs_[key] = Entry{job.picture, nullptr, extent.x, extent.y};
  used(entry);
  jobs_.push_back(std::move(job));
  return entry.picture;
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

Picture PictureCache::pack(const Bitmap& bitmap) {
  glm::ivec2 corner;
  const Picture picture = shelve({bitmap.width, bitmap.height}, corner);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width + 2, bitmap.height + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                  prepared(bitmap, 1).data());
  return picture;
}

Picture PictureCache::shelve(glm::ivec2 size, glm::ivec2& corner) {
  const int width = size.x + 2, height = size.y + 2;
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
      return shelve(size, corner);
    }
    shelf = shelves_.insert(shelves_.end(), {top, shelfHeight, 0});
  }

  corner = {shelf->used, shelf->y};
  shelf->used += width;
  const Vec2 atlasSize = atlasSize_, inside = Vec2(corner) + 1.f;
  return {atlas_, Rect::between(inside / atlasSize, (inside + Vec2(size)) / atlasSize)};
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
  finishJobs();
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

void PictureCache::beginFrame(double seconds, bool allSharp, glm::ivec2 screen) {
  seconds_ = seconds;
  allSharp_ = allSharp;
  tookUpLater_ = false;
  pixelsSpent_ = 0;
  pixelsPerFrame_ = std::max(kPixelsPerFrame, kScreensPerFrame * float(screen.x) * float(screen.y));
}

void PictureCache::endFrame() {
  finishJobs();
  std::erase_if(laterJobs_, [this](Job& job) {
    const bool unasked = frame_ >= job.lastAsked + kFramesToSharpen;
    if (unasked) drop(job);
    return unasked;
  });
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
