#pragma once

#include "engine/ui/canvas.hpp"
#include "sdk/ads/inscene/billboards.hpp"

namespace zuvizi::sdk {

struct ZuRiInfo : BaseAdInfo {
  engine::Ref<engine::Object> face;
  engine::Ref<engine::ui::Canvas> cvAd;  ///< Pinned to the world.
};

/// The house network's billboard, whose faces are native ad views.
class ZuRiObject : public Billboard {
 public:
  std::vector<ZuRiInfo> listAdInfo;

  /// For good. Before its set-up it is only noted.
  void setAdLoaded();

  void onchangeCamera(engine::Camera* cam) override;
  void hideAds() override;
  void showAds() override;

 private:
  void prepareFaces(const engine::TexturePtr& ttdf) override;
  void switchFaces(bool on) override;
};

/// On a native ad view: its billboard is loaded once the view appears.
class ZuRiNativeOb : public engine::Component {
 public:
  engine::Ref<ZuRiObject> adOb;

  void onEnable() override {
    if (adOb) adOb->setAdLoaded();
  }
};

/// A frame of nine pieces that stretches to any size. Left and right are as seen from its front, down -z.
class ZuRiFaceSize : public engine::Component {
 public:
  engine::Vec2 sizeAd{1};
  engine::Ref<engine::Object> connerTL, connerTR, connerBL, connerBR, center, top, buttom, left, right;

  void setSize(engine::Vec2 size);

  void onStart() override { setSize(sizeAd); }
};

}  // namespace zuvizi::sdk
