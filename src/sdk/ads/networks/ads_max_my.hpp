#pragma once

#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

/// AppLovin MAX through our plug-in: app-open ads from the ids in `nativeId`, native full-screen ads from those in
/// `nativeFullId`.
class AdsMaxMy : public NetworkAdapter {
 public:
  AdsMaxMy();

  std::string getname() const override { return "adsmaxMy"; }
  void onStart() override;
  void InitAds() override;
  void setCfNtFull(const std::string& scfntfullClick) override;

 private:
  bool requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) override;
  bool requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) override;
  void onEvent(const AdEvent& event);

  bool openadisnew = true, nativefullisnew = true;
};

}  // namespace zuvizi::sdk
