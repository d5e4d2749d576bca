#pragma once

#include <string>

#include "engine/assets/texture.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"

namespace zuvizi::sdk {

/// Rotation texts use the numbers.
enum class AdCanvasType { GadsMe, AdVerty, Bidstack, Google, Greedy, ZuRi };

enum class AdCanvasSize { Size6x5, Size_3f_6x5, Size32x5, Size4x3Video, Size300x600, Size960x540 };

/// Which billboard is wanted, and where in the world.
struct BillboardRequest {
  AdCanvasSize type = AdCanvasSize::Size6x5;
  std::string placement;
  engine::Vec3 pos{0};
  bool isDisableObj = false;  ///< The picture alone, without frame and stand.
  engine::Vec3 forward = engine::kForward;
  engine::Ref<engine::Object> target;
  int stateLookat = 0;
  bool isFloowY = false;
};

class BaseAdCanvas;

/// A billboard: faces that show the ad, and the board objects around them.
class BaseAdCanvasObject : public engine::Component {
 public:
  /// For `setFollowY`: wherever the target is now.
  static constexpr float kTargetsHeight = -10000;

  AdCanvasSize adType = AdCanvasSize::Size6x5;
  engine::Template recipe;  ///< On a network's template: makes another like it.
  bool disableObj = false;
  engine::Ref<BaseAdCanvas> adCanvasHelper;

  // From the request that placed it.
  std::string placement;
  engine::Vec3 pos{0}, forward{0};
  engine::Ref<engine::Object> target;
  int stateLoockat = 0;

  /// `ttdf` is the picture for a face that has no ad; it may be null.
  virtual void initAds(BaseAdCanvas& adhelper, const std::string& placementName, const engine::TexturePtr& ttdf);
  virtual void setPlacement(const std::string& placementName) { placement = placementName; }
  virtual void onchangeCamera(engine::Camera*) {}
  virtual void onUpdate() = 0;
  virtual bool isLoaded() = 0;
  virtual void enableMesh() = 0;
  virtual void setFollowY(bool isfl, float yTaget) = 0;
  /// Hides or shows the board objects.
  virtual void setStatusObj(bool isDisable) = 0;
};

/// A network of billboards. `AdCanvasHelper` alone calls it.
class BaseAdCanvas : public engine::Component {
 public:
  AdCanvasType TypeAdCanvas = AdCanvasType::GadsMe;  ///< Set by the scene.

  int typeNumber() const { return static_cast<int>(TypeAdCanvas); }

  virtual void onAwake() = 0;
  /// The manager's first run, which need not be this component's own.
  virtual void onManagerStart() = 0;
  virtual void onChangeCamera(engine::Camera* newCamera) = 0;
  virtual void onShowCmpNative() = 0;
  virtual void onCMPOK(const std::string& iABTCv2String) = 0;
  virtual void onUpdate() = 0;
  /// A billboard that is active and in its place, or null.
  virtual BaseAdCanvasObject* genAd(const BillboardRequest& request) = 0;
  virtual void initClick(bool isClick) = 0;
  virtual void freeAd(BaseAdCanvasObject* ad) = 0;
  virtual void freeAll() = 0;
};

inline void BaseAdCanvasObject::initAds(BaseAdCanvas& adhelper, const std::string& placementName,
                                        const engine::TexturePtr&) {
  placement = placementName;
  adCanvasHelper = adhelper;
}

}  // namespace zuvizi::sdk
