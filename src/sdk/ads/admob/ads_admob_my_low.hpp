#pragma once

#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

/// Interstitials with a low price floor, kept apart from the main adapter's by a plug-in object of their own.
class AdsAdmobMyLow : public NetworkAdapter {
 public:
  AdsAdmobMyLow();

  std::string getname() const override { return "adsmobMyLow"; }
  void onStart() override;
  void InitAds() override { isEnable = true; }
  /// Reads a placement string into the placements that there are.
  void initIdLow(const std::string& slid) override;

 private:
  bool requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) override;
  bool requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) override;
  void requestClear(AdFormat format, const std::string& placement) override;
  void onEvent(const AdEvent& event);
};

}  // namespace zuvizi::sdk
