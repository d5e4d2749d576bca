#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "sdk/ads/inscene/base_ad_canvas.hpp"

namespace zuvizi::sdk {

/// A network that keeps its billboards for reuse. Each size starts with its template as its one free billboard.
class BillboardPool : public BaseAdCanvas {
 public:
  using Billboards = std::vector<engine::Ref<BaseAdCanvasObject>>;

  Billboards AdsTemplates;  ///< Set by the scene. The first of each size counts.
  std::map<AdCanvasSize, Billboards> listAdsFree, listAdsUse;
  engine::Ref<engine::Camera> mainCamera;

  void onManagerStart() override {}
  void onChangeCamera(engine::Camera* newCamera) override { mainCamera = newCamera; }
  void onUpdate() override;
  void initClick(bool) override {}
  void freeAd(BaseAdCanvasObject* ad) override;
  void freeAll() override;

 protected:
  void setUpPool(std::string_view placement);
};

/// The network that needs no SDK: its billboards show the manager's default picture.
class AdTestHelper : public BillboardPool {
 public:
  static constexpr int kMostInUse = 15;  ///< Of one size.

  BaseAdCanvasObject* getTemplate(AdCanvasSize type) const;

  void onAwake() override { setUpPool("cvtest_default"); }
  void onShowCmpNative() override {}
  void onCMPOK(const std::string&) override {}
  /// Turning the billboard is left to the caller.
  BaseAdCanvasObject* genAd(const BillboardRequest& request) override;

 private:
  BaseAdCanvasObject* getAdsWithType(const BillboardRequest& request);
  BaseAdCanvasObject* takeFree(AdCanvasSize type);
  BaseAdCanvasObject* copyTemplate(const BillboardRequest& request);
};

}  // namespace zuvizi::sdk
