#pragma once

#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

/// The retired AdMob adapter. It stays disabled and serves nothing; the facade only looks whether it is there.
class AdsAdmob : public NetworkAdapter {
 public:
  bool waitReinitBanner = false;  ///< New banner placements were not read, because a banner was loading.

  std::string getname() const override { return "adsmob"; }
  void AdsAwake() override {}
  void InitAds() override;
  void initBanner() override;
  void initFull() override;
  void initGift() override;

  void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { tryLoadBanner(adpl); }
  void loadCollapseBanner(const std::string&, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
  void tryLoadRectBanner(AdPlacementBanner& adpl) override { tryLoadBanner(adpl); }
  void loadRectBanner(const std::string&, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
  bool showNative(const std::string& placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) override;
};

}  // namespace zuvizi::sdk
