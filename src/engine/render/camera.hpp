#pragma once

#include <optional>

#include "engine/scene/object.hpp"

namespace engine {

inline constexpr const char* kMainCameraTag = "MainCamera";

/// Looks along its object's forward axis. Cameras and canvases are drawn in one order, the lowest first, and each
/// covers what came before.
class Camera : public Component {
 public:
  /// The first running camera whose object is tagged `kMainCameraTag`.
  static Camera* main();
  static const std::vector<Camera*>& all();

  int order = 0;
  LayerMask layers = kAllLayers;
  std::optional<Color> background;  ///< Without one, what was drawn before shows through.
  Rect viewport{0, 0, 1, 1};        ///< As shares of the screen.

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height that it sees.
  float fieldOfView = 60;      ///< Vertical.
  /// On a screen narrower than this (width over height) it sees more above and below, and loses nothing at the sides.
  float minAspect = 0;
  float nearPlane = 0.3f, farPlane = 1000;

  /// The light that reaches faces that look up, and down, before any `Light`.
  Color skyLight{0.62f, 0.60f, 0.66f, 1}, groundLight{0.40f, 0.36f, 0.42f, 1};

  Rect pixelRect() const;
  Mat4 view() const;
  Mat4 projection() const;
  /// z is the distance in front of the camera.
  Vec3 worldToScreen(Vec3 world) const;
  Ray screenRay(Vec2 pixel) const;
  Vec2 screenToViewport(Vec2 pixel) const;

  void onEnable() override;
  void onDisable() override;
};

/// Lights the vertices of meshes, for the cameras that see its layer; each uses the first `kMaxLights`.
class Light : public Component {
 public:
  static constexpr int kMaxLights = 6;
  static const std::vector<Light*>& all();

  Color color = kWhite;
  float intensity = 1;
  float range = 0;  ///< 0: a sun that shines along its object's forward axis. More: a lamp that reaches this far.

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
