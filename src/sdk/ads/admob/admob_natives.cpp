/*
 * Loads native ads, keeps spare ones and hands them to views. `show` first takes an ad from the
 * stock in `dicMemNew`; failing that, `load` starts at the top of the placement's ladder and
 * `tryLoad` goes down it, one rung for each failure. A view that waits is kept in `dicAdsNative`
 * under the number of its request, and an ad that comes back to no view goes into the stock.
 * `handed_` keeps track of what the views hold until `free` or `freeAll`.
 */
#include "sdk/ads/admob/admob_natives.hpp"

#include <algorithm>
#include <limits>

#include "engine/scene/world.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ads_native_object.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kDrawDelaySeconds = 0.001f, kRefillDelaySeconds = 3;
constexpr const char* kDefaultCompanion = "nt_default_more";

}  // namespace

void reportNativeRevenue(const std::string& unitId, const platform::PaidValue& value) {
  constexpr int kRevenueType = 4;
  // The value is multiplied by 1000, so 2500 is sent as 2500000. Clamping to the limit first keeps
  // the product within 64 bits.
  constexpr std::int64_t kScale = 1000, kLimit = std::numeric_limits<std::int64_t>::max() / kScale;
  FIRhelper::logEventAdsPaidAdmob(kRevenueType, unitId, value.precisionType, value.currencyCode,
                                  std::clamp(value.valueMicros, -kLimit, kLimit) * kScale);
  FIRhelper::logEvent("show_ads_nt");
  FIRhelper::logEvent("show_ads_nt_0");
}

// Loading.

void AdmobNatives::load(const std::string& placement, AdsNativeObject* view, const AdCallBack& cb) {
  AdPlacementNative* record = adapter_.getPlNt(placement);
  if (!record || record->adECPM.list.empty()) {
    SdkUtil::logd("ads native {} admobmy loadNative not pl pr not id", placement);
    return cb(AD_LOAD_FAIL);
  }
  // A view waits for one load at a time. A second request for it ends here without calling its
  // `cb`; the first one's callback stays in place.
  if (view && std::ranges::any_of(dicAdsNative, [&](const auto& entry) { return entry.second.adNative == view; })) {
    return SdkUtil::logd("ads native {} admobmy loadNative has in wait load", placement);
  }
  tryLoad(*record, 0, view, cb);
}

void AdmobNatives::tryLoad(AdPlacementNative& record, int idxId, AdsNativeObject* view, const AdCallBack& cb) {
  // Past the last rung the load has failed. With three rungs, failures at 0, 1 and 2 lead to a
  // call with 3, which ends here.
  if (idxId < 0 || idxId >= std::ssize(record.adECPM.list)) {
    SdkUtil::logd("ads native {}-{} admobmy tryload not pl pr not id idxId={}", record.getPlacement, record.placement,
                  idxId);
    return cb(AD_LOAD_FAIL);
  }
  record.isLoading = true;
  // The handlers hold this by value, since they run after the call is over. It names the placement
  // and does not point to the record, which is looked up again on the answer.
  const Loader loader{++loaderCount_, record.placement, idxId, record.adECPM.list[idxId].adsId};
  // Entered before the request goes out, so that the answer can find it. A preload has no view and
  // so no entry.
  if (view) dicAdsNative[loader.number] = {view, cb};

  platform::NativeAdSdk::Handlers handlers;
  handlers.loaded = owned([this, loader](platform::NativeAdPtr ad) { HandleNativeAdLoaded(loader, std::move(ad)); });
  handlers.failed = owned([this, loader](const std::string& message) { HandleAdFailedToLoad(loader, message); });
  handlers.clicked = [] {
    if (SDKManager::Instance) SDKManager::Instance->onClickAd();
  };
  engine::sdk<platform::NativeAdSdk>().load(loader.unitId, std::move(handlers));
}

// Takes the entry out, so a request is answered once. A preload, or a view freed meanwhile, gives
// a blank one with a null view.
AdmobNatives::Object4LoadNative AdmobNatives::takeWaiting(const Loader& loader) {
  const auto entry = dicAdsNative.extract(loader.number);
  return entry ? entry.mapped() : Object4LoadNative();
}

void AdmobNatives::HandleNativeAdLoaded(const Loader& loader, platform::NativeAdPtr ad) {
  if (AdPlacementNative* record = adapter_.getPlNt(loader.placement)) record->isLoading = false;
  ad->onPaid(owned([this](const platform::PaidValue& value) { reportNativeRevenue(adapter_.nativeId, value); }));
  const auto native = std::make_shared<AdsNativeAdmob>(AdsNativeAdmob{
      .nativeAd = std::move(ad), .adUnitId = loader.unitId, .isLoaded = true, .tLoaded = ad_clock::now()});

  const Object4LoadNative waiting = takeWaiting(loader);
  AdsNativeObject* view = waiting.adNative.get();
  // Nobody is waiting, so the ad is kept for a later `show` of this placement.
  if (!view) return dicMemNew[loader.placement].listAdNativeNew.push_back(native);

  handed_.handOut(*view, native);
  const auto draw = [view, native, name = loader.placement, cb = waiting.cbLoad] {
    view->pushNativeToView(name, native, cb);
  };
  // The view owns the delayed call, and the call holds the ad by a shared pointer, so the ad lives
  // at least until it is drawn.
  AdsProcessCB::Post(view->owned(draw), kDrawDelaySeconds);
  refillLater();
}

void AdmobNatives::HandleAdFailedToLoad(const Loader& loader, const std::string& message) {
  SdkUtil::logd("ads native {} admobmy HandleAdFailedToLoad={}", loader.placement, message);
  const Object4LoadNative waiting = takeWaiting(loader);
  AdPlacementNative* record = adapter_.getPlNt(loader.placement);
  if (!record) return waiting.cbLoad(AD_LOAD_FAIL);
  record->isLoading = false;
  // The waiting view was taken out above, and goes in again under a new number with the next rung.
  tryLoad(*record, loader.idxId + 1, waiting.adNative.get(), waiting.cbLoad);
}

// Refills the default spare only when its stock has an entry and that entry is empty, so a spare
// that was never stocked is not asked for here.
void AdmobNatives::refillLater() {
  const auto spare = dicMemNew.find(kDefaultCompanion);
  if (spare == dicMemNew.end() || !spare->second.listAdNativeNew.empty()) return;
  AdsProcessCB::Post(owned([this] { load(kDefaultCompanion, nullptr, {}); }), kRefillDelaySeconds);
}

// Showing.

AdsNativeAdmobPtr AdmobNatives::getNativeMem(const std::string& placement) {
  // From the most fitting to the most general: the placement's own stock, its companion's, then
  // the two defaults. The oldest ad of the first stock that has one is taken out of it.
  const std::string names[] = {placement, placement + kCompanionSuffix, kDefaultCompanion, AdsBase::PLNtDefault};
  for (const std::string& name : names) {
    const auto entry = dicMemNew.find(name);
    if (entry == dicMemNew.end() || entry->second.listAdNativeNew.empty()) continue;
    const AdsNativeAdmobPtr oldest = entry->second.listAdNativeNew.front();
    entry->second.listAdNativeNew.pop_front();
    return oldest;
  }
  return nullptr;
}

void AdmobNatives::show(const std::string& placement, AdsNativeObject* view, bool isRefresh, const AdCallBack& cb) {
  SdkUtil::logd("ads native {} admobmy showNative isRefresh={}", placement, isRefresh);
  if (!view) return cb(AD_LOAD_FAIL);

  if (const AdsNativeAdmobPtr preloaded = getNativeMem(placement)) {
    handed_.handOut(*view, preloaded);
    view->pushNativeToView(placement, preloaded, cb);
    return cb(AD_LOAD_OK);
  }
  // A refresh leaves the view on screen with what it has while the next ad loads; a first show
  // hides it.
  view->object().setActive(isRefresh);
  // An ad that is lent only bridges the wait: the load below still goes ahead, so `cb` can be
  // called again.
  if (!isRefresh && handed_.lend(*view)) cb(AD_LOAD_FROM_EXIST);
  load(placement, view, cb);
}

// Giving back.

void AdmobNatives::free(AdsNativeObject* view) {
  if (!view) return;
  handed_.giveBack(*view);
  std::erase_if(dicAdsNative, [&](const auto& entry) { return entry.second.adNative == view; });
}

// Does the same for all views at once; the ads in stock stay.
void AdmobNatives::freeAll() {
  handed_.giveBackAll();
  dicAdsNative.clear();
}

}  // namespace zuvizi::sdk
