/*
 * Holds the ad adapters by network id and prepares the order in which each format asks them. The
 * initList methods strike out networks that cannot serve, refill some rotations that end up empty
 * and fit the rotation index to the new list. Adapters therefore have to be added and enabled
 * first. The interstitial and gift lists are pruned inside the configuration itself, whereas the
 * banner lists are copies. checkSpecialCon returns true when it has parsed waterfall steps anew.
 */
#include "sdk/ads/core/ad_networks.hpp"

#include "sdk/ads/core/ad_gates.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

using namespace NetworkId;

namespace {

template <class Keep>
void keepOnly(NetworkList& rotating, NetworkList& fallback, Keep keep) {
  for (NetworkList* list : {&rotating, &fallback}) std::erase_if(*list, std::not_fn(keep));
}

// A specialType of 0 compares the ranges with the session count, any other value with the total
// play time. Without a shell no condition applies, and checkSpecialCon falls back to the common
// configuration.
const SpecialConditionShow* conditionNow(const ObjectAdsCf& config) {
  const SDKManager* shell = SDKManager::Instance.get();
  if (!shell) return nullptr;
  return specialConditionFor(config, config.specialType == 0 ? shell->counSessionGame : shell->totalTimePlayGame);
}

}  // namespace

void AdNetworks::add(int id, engine::Ref<AdsBase> adapter) {
  if (adapter) listAds.emplace_back(id, std::move(adapter));
}

AdsBase* AdNetworks::registered(int id) const {
  for (const auto& [key, adapter] : listAds) {
    // If an id was added twice, the first adapter wins here, though all still lists both.
    if (key == id) return adapter.get();
  }
  return nullptr;
}

bool AdNetworks::isUsable(int id) const {
  const AdsBase* adapter = registered(id);
  return adapter && adapter->isEnable;
}

AdsBase* AdNetworks::getAdsFromId(int id) const {
  // The native-full and open-ad ids have no adapter of their own here; the main adapter of their
  // network serves them. registered and isUsable do not translate ids, so callers with such an id
  // must come through this method.
  if (id == kAdmobNativeFull || id == kAdmobOpenAd) id = kAdmob;
  if (id == kMaxOpenAd) id = kMaxPlugin;
  return isUsable(id) ? registered(id) : nullptr;
}

std::vector<AdsBase*> AdNetworks::all() const {
  std::vector<AdsBase*> adapters;
  for (const auto& [id, adapter] : listAds) {
    // add refuses an empty reference, but one can become empty later, when its adapter is gone.
    if (adapter) adapters.push_back(adapter.get());
  }
  return adapters;
}

NetworkList AdNetworks::enabledIds() const {
  NetworkList ids;
  for (const AdsBase* adapter : all()) {
    if (adapter->isEnable) ids.push_back(adapter->adsType);
  }
  return ids;
}

AdsBase* AdNetworks::firstLoaded(const NetworkList& ids, LoadedQuery query, const std::string& placement) const {
  for (const int id : ids) {
    AdsBase* adapter = getAdsFromId(id);
    if (adapter && (adapter->*query)(placement) > 0) return adapter;
  }
  return nullptr;
}

bool AdNetworks::anyLoaded(const Waterfall& waterfall, bool isAll, LoadedQuery query,
                           const std::string& placement) const {
  if (firstLoaded(waterfall.rotating, query, placement)) return true;
  // The fallback list is asked only on request or when there is no rotation. A rotation that has
  // networks but nothing loaded gives false unless isAll is set.
  return (isAll || waterfall.rotating.empty()) && firstLoaded(waterfall.fallback, query, placement);
}

void AdNetworks::initListBN() {
  const NetworkList enabled = enabledIds();
  listStepShowBNCircle = config_.bnStepShowCircle;
  listStepShowBNRe = config_.bnStepShowRe;
  // While no adapter is enabled, being registered is enough, so the configured banner order is not
  // emptied too early.
  keepOnly(listStepShowBNCircle, listStepShowBNRe,
           [&](int id) { return enabled.empty() ? registered(id) != nullptr : isUsable(id); });
  if (listStepShowBNCircle.empty()) {
    listStepShowBNCircle = enabled;
    // The low-floor adapters join banners only when the configuration names them, not through this
    // refill.
    std::erase_if(listStepShowBNCircle, [](int id) { return id == kAdmobLow || id == kMaxLow; });
  }
  fitRotation(idxBNShowCircle, listStepShowBNCircle);
  SdkUtil::logd("ads bn listbn={}_{}", listStepShowBNCircle, listStepShowBNRe);
}

void AdNetworks::initListNative() { listStepShowNative = registered(kAdmob) ? NetworkList{kAdmob} : NetworkList{}; }

void AdNetworks::initListFull() {
  NetworkList& rotating = config_.fullStepShowCircle;
  // isUsable takes ids as they stand, so the native-full id is mapped to its adapter by hand;
  // otherwise it would be struck out.
  keepOnly(rotating, config_.fullStepShowRe, [this](int id) { return isUsable(id == kAdmobNativeFull ? kAdmob : id); });
  if (rotating.empty()) rotating = enabledIds();
  fitRotation(idxFullShowCircle, rotating);
  SdkUtil::logd("ads full helper listfull={}_{}", rotating, config_.fullStepShowRe);
}

void AdNetworks::initListFull2() {
  NetworkList& rotating = config_.full2StepShowCircle;
  // getAdsFromId accepts the translated ids too. Unlike the lists for first interstitials and
  // gifts, an empty rotation is not refilled, so a second interstitial has only the networks
  // configured for it.
  keepOnly(rotating, config_.full2StepShowRe, [this](int id) { return getAdsFromId(id) != nullptr; });
  fitRotation(idxFull2ShowCircle, rotating);
  SdkUtil::logd("ads full helper init ListFull2={}_{}", rotating, config_.full2StepShowRe);
}

void AdNetworks::initListGift() {
  NetworkList& rotating = config_.giftStepShowCircle;
  keepOnly(rotating, config_.giftStepShowRe, [this](int id) { return isUsable(id); });
  if (rotating.empty()) rotating = enabledIds();
  fitRotation(idxGiftShowCircle, rotating);
  SdkUtil::logd("ads gift helper listgift={}_{}", rotating, config_.giftStepShowRe);
}

bool AdNetworks::checkSpecialCon(bool force) {
  // Forgetting the range makes the next condition count as changed, so its steps are parsed again.
  // No matching condition can have the range 0 to 0, as its end is left out.
  if (force) specialRange_ = {0, 0};
  const bool wasApplied = std::exchange(isApplySpec, false);
  // The spacing starts from the common value on every call, so a condition's own spacing ends with
  // the condition.
  fullDeltalTimeCurr = config_.fullDeltatime;

  bool rangeChanged = false;
  if (const SpecialConditionShow* condition = conditionNow(config_)) {
    const std::pair range{condition->startCon, condition->endCon};
    // Steps are parsed on a change of range, not on every call. With ranges 0 to 5 and 5 to 10, a
    // counter going from 4 to 5 parses the second condition's steps, and going on to 6 does not.
    rangeChanged = std::exchange(specialRange_, range) != range;
    if (condition->deltal4Show > 1) fullDeltalTimeCurr = condition->deltal4Show;

    const bool hasFull = SpecialConditionShow::namesWaterfall(condition->stepFull);
    const bool hasGift = SpecialConditionShow::namesWaterfall(condition->stepGift);
    isApplySpec = hasFull || hasGift;
    if (rangeChanged && hasFull) config_.parSerStepFull(condition->stepFull);
    if (rangeChanged && hasGift) config_.parSerStepGift(condition->stepGift);
  }

  // Reached when no condition matches any more, or when the matching one names no waterfall; the
  // common steps are then parsed back in.
  if (wasApplied && !isApplySpec) {
    SdkUtil::logd("ads helper change to common cf from spec type={}", config_.specialType);
    config_.parSerStepFull(config_.stepShowFull);
    config_.parSerStepGift(config_.stepShowGift);
    return true;
  }
  if (isApplySpec && !wasApplied) {
    SdkUtil::logd("ads helper change to spec cf from common type={}", config_.specialType);
  } else {
    SdkUtil::logd("ads helper change spec logic isApplySpec={}, type={}", isApplySpec, config_.specialType);
  }
  return isApplySpec && rangeChanged;
}

}  // namespace zuvizi::sdk
