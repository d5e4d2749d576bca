#pragma once

#include <deque>
#include <map>
#include <string>

#include "sdk/ads/admob/ads_native_admob.hpp"
#include "sdk/ads/admob/handed_natives.hpp"
#include "sdk/ads/core/ads_base.hpp"

namespace zuvizi::sdk {

/// The main AdMob adapter's native ads: the loads, the views that wait for them, the preloaded ads, and the ads that
/// views have had, which `HandedNatives` keeps.
class AdmobNatives : public engine::Tracked {
 public:
  /// A placement's companion is where the ad for its next show is preloaded.
  static constexpr const char* kCompanionSuffix = "_more";

  explicit AdmobNatives(AdsBase& adapter) : adapter_(adapter) {}

  /// With no view it is a preload. Several loads of one placement may run at once, but only one for a view.
  void load(const std::string& placement, AdsNativeObject* view, const AdCallBack& cb);
  void tryLoad(AdPlacementNative& record, int idxId, AdsNativeObject* view, const AdCallBack& cb);
  void show(const std::string& placement, AdsNativeObject* view, bool isRefresh, const AdCallBack& cb);
  /// The view gives its ad back. A load that it waits for goes on as a preload.
  void free(AdsNativeObject* view);
  void freeAll();

 private:
  struct Object4LoadNative {
    engine::Ref<AdsNativeObject> adNative;
    AdCallBack cbLoad;
  };
  struct AdsNativeMemAdmob {
    std::deque<AdsNativeAdmobPtr> listAdNativeNew;
  };
  /// One request to the SDK.
  struct Loader {
    int number;
    std::string placement;
    int idxId;
    std::string unitId;
  };

  void HandleNativeAdLoaded(const Loader& loader, platform::NativeAdPtr ad);
  void HandleAdFailedToLoad(const Loader& loader, const std::string& message);
  Object4LoadNative takeWaiting(const Loader& loader);
  AdsNativeAdmobPtr getNativeMem(const std::string& placement);
  void refillLater();

  AdsBase& adapter_;
  int loaderCount_ = 0;
  std::map<int, Object4LoadNative> dicAdsNative;       ///< By loader: the loads that a view waits for.
  std::map<std::string, AdsNativeMemAdmob> dicMemNew;  ///< The preloaded natives, which no view has had yet.
  HandedNatives handed_;
};

/// Reports and counts what a native ad earned.
void reportNativeRevenue(const std::string& unitId, const platform::PaidValue& value);

}  // namespace zuvizi::sdk
