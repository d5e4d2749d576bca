#pragma once

#include "platform/max_sdk.hpp"
#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

/// AppLovin MAX through its SDK, with one unit id for each format. Two may share the SDK: each takes the events of its
/// own ids, and only the one of type `NetworkId::kMax` starts it.
class AdsMax : public NetworkAdapter {
 public:
  AdsMax();

  /// Our code for the network that MAX took an ad from.
  static int getAdsType(std::string_view adsname);

  std::string getname() const override { return "max"; }
  void onStart() override;
  void InitAds() override;

  void tryLoadBanner(AdPlacementBanner& adpl) override;
  /// A width below -1 asks for an adaptive banner as wide as the screen.
  bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb, float dxCenter,
                  bool highP = false) override;
  void hideBanner() override;
  void destroyBanner() override;

 private:
  using BannerPosition = platform::MaxSdk::BannerPosition;

  void onSdkInitialized();
  void startAds();
  void handOverConsent();

  bool requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) override;
  bool requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) override;
  bool stillHolds(AdFormat format, AdPlacementFull& record) override;
  AdPlacementBase* recordOf(AdFormat format);
  void onEvent(AdEvent event);

  void createBannerAndShow(AdPlacementBanner& adpl, bool adaptivebn);
  void setAdaptive(const std::string& unitId, bool adaptive);
  void applyWidth(const std::string& unitId);
  void onBannerEvent(const AdEvent& event, AdPlacementBanner& record);
  void onBannerLoaded(const std::string& unitId, AdPlacementBanner& record);
  void onBannerLoadFailed(AdPlacementBanner& record);

  BannerPosition bnCurrPos = BannerPosition::BottomCenter;
  bool isBnCreate = false;
  bool isAdsInited = false;
};

/// Hands a paid event of the SDK or of the MAX plug-in to the analytics.
void reportMaxRevenue(const platform::AdEvent& event, const std::string& countryCode);

}  // namespace zuvizi::sdk
