#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"

// Components that fit widgets and cameras to the device: its safe area, a tablet's shape, its orientation.
namespace game {

/// Less than one and a half times as high as wide.
bool isTabletShaped();

/// Lowers the top edge of its widget clear of a notch and of a banner, when it first runs.
class CanvasPropertyOverrider : public engine::Component {
 public:
  bool isSafeCanvas = true;

  /// In pixels; 0 until `GetNavigationBarHeight` has measured it.
  static int navigationBarHeight();
  static void GetNavigationBarHeight();
  static void RunOnAndroidUiThread(engine::Action target);

  engine::Rect offset() const { return {0, 0, 0, static_cast<float>(navigationBarHeight())}; }
  void UpdateCanvasProperty();

  void onStart() override { UpdateCanvasProperty(); }
};

/// Confines the camera of its object to the safe area, when asked to.
class CameraPropertyOverrider : public engine::Component {
 public:
  bool isSafeAreaCamera = true;
  bool useFullSize = true;  ///< Starts from the whole screen, not from the camera's viewport.

  engine::Rect RectSize() const { return myCamera().viewport; }
  engine::Rect SafeSize() const;
  void UpdateCameraProperty();

 private:
  engine::Camera& myCamera() const { return object().require<engine::Camera>(); }
};

/// Shrinks and shifts its object on a tablet-shaped screen, when it first runs.
class ScaleInIpad : public engine::Component {
 public:
  float Scale = 0.75f;
  int padding = 0;
  float width = 1;  ///< A factor, for a widget that is anchored at both sides.

  void onStart() override;
};

/// Shifts the anchors of a widget that is anchored at top and bottom, on a tablet-shaped screen, when it first runs.
class PositionIpad : public engine::Component {
 public:
  float top = 0, bot = 0, left = 0;

  void onStart() override;
};

/// Makes its widget the strip for a banner at the top of the screen, when it first runs.
class SetSizeBanner : public engine::Component {
 public:
  void onStart() override;
};

/// Keeps on the camera, with its listener, that suits the screen's orientation.
class SwitchView : public engine::Component {
 public:
  engine::Ref<engine::Camera> PortraitCamera, LandscapeCamera;

  void onFrame() override;
};

/// Has the layout group of its object arrange its children again, a while after each showing.
class RefreshLayoutGroup : public engine::Component {
 public:
  bool refreshOnEnable = false;
  float delay = 0;

  void onEnable() override;

 private:
  engine::Routine refresh();
};

}  // namespace game
