#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "engine/assets/fonts.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/assets/workers.hpp"

namespace engine {

/// A picture that OpenGL holds, with premultiplied alpha.
struct Picture {
  unsigned texture = 0;
  Rect uv{0, 0, 1, 1};
  Rect glyphBox;       ///< For a glyph: where it lies from the pen, in ems.
  bool draft = false;  ///< Coarser than the size asked for, while the sharp one is made.
};

/// Rasterises sprites and glyphs at the size at which they are shown. The small ones share an atlas, so that a whole
/// screen of widgets is one draw call.
///
/// The sprites of a frame are rasterised side by side on workers, a large one in bands, and each is in place before
/// the first batch that draws it. A picture's bands follow from its size alone, so that it has the same pixels on any
/// machine and whoever makes it. Those of a screen that is about to open are made ahead, on workers that yield to the
/// rest of the process, and taken up when they are first drawn. A frame rasterises only so much more, a figure that
/// does not depend on the machine either. Beyond that, as a last resort, a sprite is shown from a draft while the
/// workers make it over the next frames, and it sharpens a set number of frames later, however long they took. What
/// the main thread takes up is never left to a worker that yields: the bands that such a worker has not finished are
/// made again, side by side, at the main thread's own priority, and those that it has finished are kept.
class PictureCache {
 public:
  /// `flush` has to draw all that is pending; it is called before the atlas is emptied.
  explicit PictureCache(std::function<void()> flush);
  ~PictureCache();

  /// Makes the atlas in the context that is current now and for the rest of its life. Until then pictures can only be
  /// made ahead.
  void attachContext();

  /// `scale` is in pixels for each unit of the natural size. A picture that is `alone` fills a texture of its own.
  /// While `ahead` is set, nothing is drawn: it begins to make the picture for a frame to come, and gives none.
  Picture sprite(const SpritePtr& sprite, float scale, bool alone);
  Picture glyph(const Glyph& glyph, float pixelsPerEm, bool outline);
  unsigned texture(const TexturePtr& texture);
  /// Whether nothing shows through the sprite anywhere.
  bool isOpaque(const SpritePtr& sprite);
  /// A white spot of the atlas.
  Picture white() const { return white_; }

  /// `seconds` is game time, and never goes back. A frame that is `allSharp` uses no drafts, however long it takes.
  /// `screen` is the size of the frame, in pixels.
  void beginFrame(double seconds, bool allSharp, glm::ivec2 screen);
  /// Set while the frames to come are rehearsed.
  bool ahead = false;
  /// Set with `ahead` for the very next frame, whose pictures are then made at a frame's priority.
  bool aheadAtOnce = false;
  /// Puts what the workers have made for this frame in place. Called before anything is drawn.
  void finishJobs();
  bool holdsNoSprites() const { return entries_.empty() && laterJobs_.empty(); }
  /// Frees the textures that have not been drawn for a while.
  void endFrame();
  /// What the textures and the atlas take in the graphics driver, by their sizes.
  std::size_t heldBytes() const { return heldBytes_; }
  /// The bands and whole pictures that workers have rasterised so far, each time that one was made.
  std::size_t bandsMade() const { return bandsMade_; }

 private:
  using Key = std::tuple<const void*, int, bool>;
  struct Entry {
    Picture picture;
    std::shared_ptr<const void> source;  ///< Keeps the address in the key from being used again.
    int width = 0, height = 0;           ///< In pixels.
    unsigned lastFrame = 0;
    double lastSeconds = 0;
  };
  struct Shelf {
    int y, height, used;
  };
  using Pixels = std::vector<std::uint8_t>;
  struct Making;
  /// Rows of a picture, from `firstRow` down, premultiplied and with the border that their place needs.
  struct Band {
    std::shared_ptr<Making> making;
    int firstRow = 0, rows = 0;
  };
  /// What workers are making.
  struct Job {
    std::vector<Band> bands;
    glm::ivec2 size;
    bool inAtlas;
    Picture picture;  ///< For one of this frame: where they go.
    glm::ivec2 corner{0};
    Key key;  ///< For one of a later frame: the entry that they become.
    SpritePtr sprite;
    unsigned dueFrame = 0, lastAsked = 0;
    bool forScreenToCome = false;  ///< Made ahead, and taken up as soon as it is drawn.
    bool atFramePriority = false;  ///< By the frame's workers, so that there is nothing to hurry.
    /// For one made on workers that yield: set when it is hurried or dropped, so that they begin no more of it.
    std::shared_ptr<std::atomic<bool>> takenUp;
  };

  Picture spriteAt(const SpritePtr& sprite, int step, bool alone);
  int affordableStep(const SpritePtr& sprite, int step, bool alone);
  void prepare(const SpritePtr& sprite, int step, bool alone);
  Job startJob(Workers& workers, const SpritePtr& sprite, int step, bool alone);
  Band startBand(Workers& workers, std::function<Pixels()> make, bool isLong = false,
                 std::shared_ptr<const std::atomic<bool>> takenUp = nullptr);
  /// Has the bands that a worker that yields has not finished made at the main thread's priority as well.
  void hurry(Job& job);
  static void drop(Job& job);
  void place(Job& job);
  void upload(Job& job);
  Picture pack(const Bitmap& bitmap);
  /// A place in the atlas, with a border of one pixel all round; its corner is that of the border.
  Picture shelve(glm::ivec2 size, glm::ivec2& corner);
  void used(Entry& entry);
  /// The pixels of the atlas that this frame and the one before drew from.
  std::size_t recentlyPacked() const;
  void emptyAtlas(bool grow);

  std::function<void()> flush_;
  unsigned atlas_ = 0;
  glm::ivec2 atlasSize_{0};
  std::vector<Shelf> shelves_;
  Picture white_;
  std::map<Key, Entry> entries_;
  std::vector<Job> jobs_, laterJobs_;
  /// Face, pixels per em, outline, whether it is set from the right, and its text.
  using GlyphKey = std::tuple<const FontFace*, int, bool, bool, std::u32string>;
  std::map<GlyphKey, Entry> glyphs_;
  std::map<std::weak_ptr<const Sprite>, bool, std::owner_less<>> opaque_;
  unsigned frame_ = 0;
  std::optional<unsigned> emptiedAt_;
  double seconds_ = 0, lastSweep_ = 0;
  std::size_t heldBytes_ = 0;
  std::atomic<std::size_t> bandsMade_ = 0;
  float pixelsSpent_ = 0, pixelsPerFrame_ = 0;
  bool allSharp_ = false, tookUpLater_ = false;
  // Last, so that they are gone before what their work refers to. Those of later frames have threads of their own,
  // so that a large picture does not hold up the sprites of this one. The first frame waits for all of its pictures,
  // which on eight cores take about half the time that they take on four. How many there are changes only how long
  // the pictures take, never what they are.
  Workers now_{Workers::spareCores(8)}, later_{2, true};
};

}  // namespace engine
