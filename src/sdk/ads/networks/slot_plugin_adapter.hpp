#pragma once

#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

struct SlotNetwork;

/// myTarget and Yandex: one placement and one ladder for each of banners, interstitials and rewarded ads. Neither
/// reports revenue, clicks or impressions.
class SlotPluginAdapter : public NetworkAdapter {
 public:
  std::string getname() const override;
  void onStart() override;
  void InitAds() override;

  /// Each replaces its format's ladder by the configured one. A load or a show that is under way goes on.
  void initBanner() override;
  void initFull() override;
  void initGift() override;

  void tryLoadBanner(AdPlacementBanner& adpl) override;
  bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb, float dxCenter,
                  bool highP = false) override;
  void hideBanner() override;
  void destroyBanner() override;

 protected:
  explicit SlotPluginAdapter(const SlotNetwork& network);

 private:
  bool requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) override;
  bool requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) override;
  void requestClear(AdFormat format, const std::string& placement) override;
  void onEvent(AdEvent event);

  bool requestBanner(const AdPlacementBanner& record, const std::string& adsId);
  void onBannerLoaded(AdPlacementBanner& record);
  void onBannerLoadFailed(AdPlacementBanner& record);
  void endBannerLoad(AdPlacementBanner& record, AD_State outcome);

  const SlotNetwork& network_;
  float _membnDxCenter = 0;
};

class AdsMyTarget final : public SlotPluginAdapter {
 public:
  AdsMyTarget();
};

class AdsMyYandex final : public SlotPluginAdapter {
 public:
  AdsMyYandex();
};

}  // namespace zuvizi::sdk
