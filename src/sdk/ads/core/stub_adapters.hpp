#pragma once

#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

/// A network that waterfalls may name but this build does not carry: it stays disabled, and every load fails at once.
class StubAdapter : public NetworkAdapter {
 public:
  void AdsAwake() override {}
  void InitAds() override {}
};

class AdsIron : public StubAdapter {
 public:
  std::string getname() const override { return "iron"; }

  /// What the network's start would set off: the first loads, and the parked banners.
  void SdkInitializationCompletedEvent();

  engine::Routine WaitInit() { return checkInitAfter(30); }
  engine::Routine Wait4AllowInit() { return checkInitAfter(0.5f); }
  void checkInit();
  /// Starts a banner load anew that has hung for a long time.
  engine::Routine waitCheckLoadBannerErr(engine::Ref<AdPlacementBanner> adpl);
  /// A load that gives the destroyed banner time to go.
  engine::Routine waitLoadBannerWhenDestroy(std::string placement, AdCallBack cb);

  engine::Routine waitGiftReady(engine::Ref<AdPlacementFull> adpl);
  void addEvent() {}
  void onShowCmp(int /*state*/, const std::string& /*des*/) {}

  bool isAdsInited = false, isCallInit = false;
  int statusLoadBanner = 0;  ///< 1 while a banner loads.

 private:
  engine::Routine checkInitAfter(float seconds);
};

class AdsToponMe : public StubAdapter {
 public:
  std::string appkey, splashAdId;

  std::string getname() const override { return "topon"; }
  void loadSplashAds() {}
  bool showSplashAds() { return false; }
  engine::Routine waiAutoFull();
  engine::Routine waiAutoGift() { return waiAutoFull(); }
};

}  // namespace zuvizi::sdk
