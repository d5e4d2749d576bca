#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "sdk/ads/inscene/base_ad_canvas.hpp"

namespace zuvizi::sdk {

/// What every network's billboard has: board objects that come and go with its faces, and the height that it follows.
class Billboard : public BaseAdCanvasObject {
 public:
  std::vector<engine::Ref<engine::Object>> listObBoard;  ///< Set by the scene.
  bool isAdLoaded = false;
  bool isFollowY = false;
  float yTagetOrigin = 0, preYtaget = 0, yWillSet = 0;

  /// Ends shown if it counts as loaded, and else hidden.
  void initAds(BaseAdCanvas& adhelper, const std::string& placementName, const engine::TexturePtr& ttdf) override;
  void onUpdate() override {}
  bool isLoaded() override { return isAdLoaded; }
  void enableMesh() override { yWillSet = 0; }
  void setFollowY(bool isfl, float yTaget) override;
  void setStatusObj(bool isDisable) override;

  virtual void hideAds();
  virtual void showAds();

 protected:
  bool isSetUp() const { return setUp_; }
  /// A network's own share of `initAds`, which may settle `isAdLoaded`.
  virtual void prepareFaces(const engine::TexturePtr& /*ttdf*/) {}
  virtual void switchFaces(bool on) = 0;

 private:
  bool setUp_ = false;
};

/// A face. The renderer of its parent object, its backing, is switched with it.
struct AdTestInfo {
  engine::Ref<engine::MeshRenderer> mesh;
};

/// Shows the manager's default picture, and so is always loaded.
class AdTestObject : public Billboard {
 public:
  std::vector<AdTestInfo> listAdInfo;

  bool isLoaded() override { return isAdLoaded = true; }

 private:
  void prepareFaces(const engine::TexturePtr& ttdf) override;
  void switchFaces(bool on) override;
};

/// A face that an SDK fills.
struct BaseAdInfo {
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Ref<engine::MeshRenderer> defaultMesh;  ///< Its own picture, if it has one.
  bool isLoadDefault = false;
  bool isAdLoaded = false;
};

/// Loaded when any face is, and shown earlier if the manager says so.
class SdkBillboard : public Billboard {
 public:
  std::vector<BaseAdInfo> listAdInfo;

  bool isLoaded() override;

 private:
  void prepareFaces(const engine::TexturePtr& ttdf) override;
  void switchFaces(bool on) override;
};

using GadsmeObject = SdkBillboard;
using AdvertyObject = SdkBillboard;
using BidstackObject = SdkBillboard;

/// Loads as a whole, and tries again when it comes back into the scene.
class GoogleObject : public SdkBillboard {
 public:
  bool isCallStart = false;
  std::int64_t tloadFail = 0;  ///< When a load was last asked for, in milliseconds of the ads' clock.

  bool isLoaded() override { return isAdLoaded; }
  /// There is no immersive SDK to ask.
  void loadAd(bool /*isStart*/) {}
  void OnAdLoaded();
  void OnAdLoadFail();
  void OnAdImplession();
  void OnAdClick();

  void onStart() override;
  void onEnable() override;

 private:
  void prepareFaces(const engine::TexturePtr&) override {}
};

}  // namespace zuvizi::sdk
