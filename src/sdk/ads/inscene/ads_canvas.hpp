#pragma once

#include <vector>

#include "sdk/ads/inscene/base_ad_canvas.hpp"

namespace zuvizi::sdk {

/// A spot of the scene that holds a billboard while it is enabled. The billboard takes its place, its rotation and its
/// local scale.
class AdsCanvas : public engine::Component {
 public:
  std::vector<AdCanvasSize> adCanvasSizes;  ///< One is drawn each time.
  engine::Ref<engine::Camera> c;
  engine::Ref<BaseAdCanvasObject> ad;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace zuvizi::sdk
