#pragma once

#include <vector>

#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"

namespace game {

struct MyTouch {
  int touchid = 0;
  engine::Vec2 pos{0};
};

/// The club's camera, which one finger pans. It eases by a share each frame, and stands still under the table popup.
/// Neither a pinch nor the wheel zooms it: the limits that `calcuBound` sets after a zoom lie outside the club.
class CameraHandler : public engine::Component {
 public:
  static inline engine::Ref<CameraHandler> Instance;
  static inline const engine::Vec3 kStart{525, 1441, -480};
  /// The heading at which the picture follows the finger.
  static constexpr float kYaw = -58.31f;
  /// How far it may go beyond `BoundsX` and `BoundsZ`.
  static constexpr float kLeeway = 40;

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Object> ContainCamera;
  /// Each is a minimum and a maximum, in the world.
  engine::Vec2 BoundsX{0}, BoundsZ{0}, currentBoundX{0}, currentBoundZ{0};

  engine::Vec3 lastPanPosition{0};
  engine::Vec3 delMoveCam{0};  ///< The pending step: pixels, turned onto the floor's axes.
  engine::Vec3 newposcam{0};   ///< Where it is heading.
  float zeroCheckFloat = 1;    ///< The dead zone of pans and pinches.

  float willZoom = 0;  ///< The field of view that it is heading for.
  float minzoom = 5, maxzoom = 30;
  bool flagZoom = false;     ///< A pinch is settling.
  bool isTouchItem = false;  ///< A close-up is running.
  std::vector<MyTouch> listTouch;
  float lastDis4Zoom = 0;

  void checkAddTouch(const engine::Touch& touch);
  void checkRemoveTouch(const engine::Touch& touch);
  void checkmoveTouch(const engine::Touch& touch);
  /// The spread of the fingers: the distances of all pairs.
  float calcuDis() const;

  void zoomCam();
  void moveCam();
  /// The limits that suit a field of view reached by zooming.
  void calcuBound();
  /// A pinch step.
  void handZoom();
  /// A pan step, to a finger at `pos`.
  void Handmove(engine::Vec3 pos);

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onDisable() override { engine::Input::setMultiTouch(false); }

 private:
  void trackFingers(const std::vector<engine::Touch>& touches);
  void pan(const engine::Touch& touch);
  std::vector<MyTouch>::iterator tracked(const engine::Touch& touch);
  engine::Vec3 withinBounds(engine::Vec3 position) const;
};

}  // namespace game
