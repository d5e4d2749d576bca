#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.hpp"

namespace scenes {

/// Keeps the lights of a backdrop (a string of lights, a lamp, a chandelier, a mirror ball, a candle on a wall, a moon,
/// a poster's sparkle or finial, the stage's valance) clear of all that shows over it: the board's tubes, and the HUD's buttons and texts. A
/// wide screen sees only the top of a backdrop, where the tubes would stand among the lights and the HUD lie over them.
/// It sits on the hook, the point that the thing hangs from, and finds the place nearest to its rest where it covers
/// none of them: at its full size if it can, else, for what may shrink, in the largest size that fits the band between
/// the HUD and the tubes, or to one side of the board. Where nothing fits it rises out of sight. A place that it moves
/// to is also clear of its neighbours that are named to it, and inside the arch that it is seen through, if any.
class HangClear : public engine::Component {
 public:
  /// An opening that it is seen through, as the arch of a vault in front of it: a half circle about `centre` on upright
  /// sides as far apart.
  struct Opening {
    engine::Vec3 centre{0};  ///< In the space of the hook's parent; in pixels for `place`.
    float radius = 0;
  };

  struct Hanging {
    engine::Rect bounds;  ///< What it shows, in the hook's x and y, about the hook.
    float depth = 0;      ///< How far it reaches toward the eye and away from it, for what is not flat.
    float drift = 0;      ///< How far it swings to either side.
    float slack = 0;      ///< The share of its height that may rise out of sight.
    bool shrinks = false;
    /// Whether it may hang to one side of the board, for what belongs where it is, as the crown of a frame: that
    /// rather rises, and shrinks if it may.
    bool movesAside = true;
    /// What it shows, part by part, in the hook's x and y, for what keeps clear of it: a string's lights and its wire,
    /// which leave room between them. Empty: all of `bounds`.
    std::vector<engine::Rect> parts;
    /// The arch that it is seen through. Its top `slack` may pass behind the arch.
    std::optional<Opening> through;
  };

  /// Its size about the hook, as a share of its own, and how far the hook moves, in pixels.
  struct Place {
    float scale = 1;
    engine::Vec2 shift{0};
  };

  explicit HangClear(const Hanging& hanging) : hanging_(hanging) {}

  /// Where it hangs now.
  const Place& placed() const { return place_; }
  /// It keeps clear of what `other` shows too, which hangs beside it in the same view and is placed first.
  void keepClearOf(HangClear& other) { others_.emplace_back(other); }
  /// It keeps clear of `parts` too, which stand in front of it in the x and y of `space`, in the same view.
  void keepClearOf(const engine::Object& space, std::vector<engine::Rect> parts) {
    standing_.push_back({space, {std::move(parts)}});
  }

  void onCreate() override;
  void onEnable() override;
  void onLateFrame() override;

  /// The place for a thing that covers `seen` at rest, about `hook` (both in pixels), that keeps it on `screen` and
  /// clear of each of `shown`, and inside `through` if it moves; of two as good, the one nearer where it hung
  /// `before`.
  static Place place(const engine::Rect& seen, engine::Vec2 hook, const engine::Rect& screen,
                     std::span<const engine::Rect> shown, const Hanging& hanging, const Place& before,
                     const std::optional<Opening>& through = std::nullopt);

  /// In pixels, the glass of each of the board's tubes, as the hooks keep clear of it.
  static std::vector<engine::Rect> glassShown();

  /// The rectangle of the screen that a box of this space covers, as this camera sees it: `rect` in x and y, and
  /// `depth` to either side of it in z.
  static engine::Rect screenBounds(const engine::Camera& camera, const engine::Mat4& world, const engine::Rect& rect,
                                   float depth = 0);

 private:
  /// Once a frame, and before what keeps clear of it.
  void settle();
  /// Parts of a space in pixels, as a camera sees them at rest, those on the screen. They are found again only when
  /// the space or the camera has moved.
  struct Seen {
    std::vector<engine::Rect> parts;
    engine::Mat4 seenBy{0};
    engine::Rect screen;
    std::vector<engine::Rect> pixels;

    const std::vector<engine::Rect>& through(const engine::Camera& camera, const engine::Mat4& world);
  };

  /// What it shows, to the ends of its drift, as seen by its camera now.
  const std::vector<engine::Rect>& partsSeen();

  Hanging hanging_;
  std::vector<engine::Ref<HangClear>> others_;
  struct Standing {
    engine::Ref<const engine::Object> space;
    Seen seen;
  };
  std::vector<Standing> standing_;
  Seen partsSeen_;
  std::uint64_t settledIn_ = ~std::uint64_t(0);
  engine::Ref<engine::Camera> camera_;  ///< That of the view that it hangs in.
  engine::Vec3 rest_{0}, scale_{1};
  /// Found for these, and kept while they stand and it stays clear of them, so that it does not hop as its view
  /// sways.
  std::vector<engine::Rect> shownWhenPlaced_;
  engine::Rect screenWhenPlaced_;
  Place place_;
};

}  // namespace scenes
