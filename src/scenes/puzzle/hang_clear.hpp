#pragma once

#include "engine/render/camera.hpp"

namespace scenes {

/// Keeps what hangs in a backdrop (a string of lights, a mirror ball) clear of the board's tubes below it. A wide
/// screen sees only the top of a backdrop, where the tubes would otherwise stand among the lights and show them through
/// their glass. It sits on the hook, the point that the thing hangs from: the hook rises as far as the slack lets the
/// thing pass above the screen, and then, for what may shrink, shrinks about itself; what may not rises on.
class HangClear : public engine::Component {
 public:
  struct Hanging {
    engine::Rect bounds;  ///< In the hook's x and y, about the hook.
    float drift = 0;      ///< How far it swings to either side.
    float slack = 0;      ///< The share of its height that may rise out of sight.
    bool shrinks = false;
  };

  explicit HangClear(const Hanging& hanging) : hanging_(hanging) {}

  void onCreate() override;
  void onEnable() override;
  void onLateFrame() override;

  /// The rectangle of the screen that a rectangle of this space covers, as this camera sees it.
  static engine::Rect screenBounds(const engine::Camera& camera, const engine::Mat4& world, const engine::Rect& rect);

 private:
  Hanging hanging_;
  engine::Ref<engine::Camera> camera_;  ///< That of the view that it hangs in.
  engine::Vec3 rest_{0}, scale_{1};
};

}  // namespace scenes
