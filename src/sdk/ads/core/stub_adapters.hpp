#pragma once

#include "sdk/ads/core/ads_base.hpp"

namespace zuvizi::sdk {

/// A network that waterfalls may name but this build does not carry: it stays disabled, and every load fails at once.
class StubAdapter : public AdsBase {
 public:
  void AdsAwake() override {}
  void InitAds() override {}

  void tryLoadBanner(AdPlacementBanner& adpl) override { answerOnce(adpl.cbLoad, AD_LOAD_FAIL); }
  void loadBanner(const std::string&, bool, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
  bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb, float dxCenter,
                  bool highP) override;
  void hideBanner() override {}
  void destroyBanner() override {}

  void clearCurrFull(const std::string&) override {}
  void tryLoadFull(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_LOAD_FAIL); }
  void loadFull(const std::string&, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
  bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallBack cb) override;
  int getFullLoaded(const std::string&) override { return kNotLoaded; }

  void clearCurrGift(const std::string&) override {}
  void tryloadGift(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_LOAD_FAIL); }
  void loadGift(const std::string&, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
  bool showGift(const std::string&, float, AdCallBack) override { return false; }
  int getGiftLoaded(const std::string&) override { return kNotLoaded; }
};

class AdsIron : public StubAdapter {
 public:
  std::string getname() const override { return "iron"; }
  void loadBanner(const std::string& placement, bool isCollapse, AdCallBack cb) override;

  /// What the network's start would set off: the first loads, and the parked banners.
  void SdkInitializationCompletedEvent();

  bool isAdsInited = false;
};

class AdsToponMe : public StubAdapter {
 public:
  std::string appkey, splashAdId;

  std::string getname() const override { return "topon"; }
  void loadSplashAds() {}
  bool showSplashAds() { return false; }
};

}  // namespace zuvizi::sdk
