#pragma once

#include <utility>
#include <vector>

#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/object_ads_cf.hpp"
#include "sdk/ads/core/waterfall.hpp"

namespace zuvizi::sdk {

/// The adapters that the facade has, and the waterfalls that the configuration comes to with them.
class AdNetworks {
 public:
  explicit AdNetworks(ObjectAdsCf& config) : config_(config) {}

  // Who goes first in each rotating list.
  int idxBNShowCircle = 0, idxFullShowCircle = 0, idxFull2ShowCircle = 0, idxGiftShowCircle = 0;
  /// The spacing of interstitials, in milliseconds: the configuration's, or a special condition's.
  int fullDeltalTimeCurr = 0;

  /// An empty handle leaves the id unregistered.
  void add(int id, engine::Ref<AdsBase> adapter);
  /// Enabled or not. Null when there is none.
  AdsBase* registered(int id) const;
  /// Only an enabled one, but also for a pseudo id.
  AdsBase* getAdsFromId(int id) const;
  /// In the order of registration.
  std::vector<AdsBase*> all() const;

  /// Whether an adapter of the list answers a loaded query, such as `&AdsBase::getFullLoaded`, with yes.
  using LoadedQuery = int (AdsBase::*)(const std::string&);
  AdsBase* firstLoaded(const NetworkList& ids, LoadedQuery query, const std::string& placement) const;
  /// The fallback list counts with `isAll`, or when nothing rotates.
  bool anyLoaded(const Waterfall& waterfall, bool isAll, LoadedQuery query, const std::string& placement) const;

  Waterfall banners() const { return {listStepShowBNCircle, listStepShowBNRe}; }
  const NetworkList& natives() const { return listStepShowNative; }
  Waterfall interstitials() const { return {config_.fullStepShowCircle, config_.fullStepShowRe}; }
  Waterfall secondInterstitials() const { return {config_.full2StepShowCircle, config_.full2StepShowRe}; }
  Waterfall rewarded() const { return {config_.giftStepShowCircle, config_.giftStepShowRe}; }

  // Each drops the networks that are not there. The last three do so in the configuration's own lists.
  void initListBN();
  /// AdMob alone, whatever the configuration says.
  void initListNative();
  void initListFull();
  void initListFull2();
  void initListGift();

  /// Puts the special condition that now holds into force. True when the lists must be built again.
  bool checkSpecialCon(bool force);

 private:
  bool isUsable(int id) const;
  NetworkList enabledIds() const;

  ObjectAdsCf& config_;
  std::vector<std::pair<int, engine::Ref<AdsBase>>> listAds;
  NetworkList listStepShowBNCircle, listStepShowBNRe, listStepShowNative;
  std::pair<int, int> specialRange_{0, 0};
  bool isApplySpec = false;  ///< A special condition's waterfall is in force.
};

}  // namespace zuvizi::sdk
