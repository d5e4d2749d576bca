// One interstitial request from start to end: the gates of `showFull`, the walk to the first loaded ad, the first ad's
// callback, a second ad with it or after it, and the single close that answers the caller (`finishOneAd`). A rewarded
// ad shares the steps from the first ad's close on. Preloading, and which ad a show would pick, are in
// full_screen_ads_load.cpp; the books that all full-screen ads keep are in full_screen_ads.cpp.

#include "engine/scene/world.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/ads/core/full_screen_ads_second.hpp"
#include "sdk/analytics/analytic_common_param.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

using namespace NetworkId;
using namespace second_ads;

namespace {

constexpr engine::Stored<int> kNativeCloseSeconds{"cf_time_close_ntfull", 5};
constexpr engine::Stored<int> kSecondNativeCloseSeconds{"cf_time_close_ntfull2", 3};

NetworkList lighterAds(FullKind kind) {
  switch (kind) {
    case FullKind::AdmobNative: return {kAdmobNativeFull};
    case FullKind::LowFloor: return {kAdmobLow};
    case FullKind::MaxNative: return {kMaxNativeFull};
    case FullKind::AnyLighter: return {kAdmobNativeFull, kAdmobLow, kMaxNativeFull};
    default: return {};
  }
}

bool refuse(const std::string& placement, const char* reason) {
  SdkUtil::logd("ads full {} helper {}", placement, reason);
  return false;
}

bool holds(const Waterfall& waterfall, int id) {
  return std::ranges::count(waterfall.rotating, id) + std::ranges::count(waterfall.fallback, id) > 0;
}

}  // namespace

bool FullScreenAds::mayInterrupt(const std::string& placement, bool isOnPlaying) {
  if (areInterstitialsOff()) return refuse(placement, "showFull is removed ads");
  if (isOnPlaying && config_.fullShowPlaying != 1) {
    return refuse(placement, "showFull return when not allow show on playing");
  }
  if (isAnotherAdShowing(placement, true)) return refuse(placement, "showFull is ads showing");
  return true;
}

bool FullScreenAds::showFull(ShowRequest request, bool isCheckDeltaTime) {
  const std::string placement = request.placement;
  const int level = request.level;
  const bool isSplash = placement == AdsBase::PLFullSplash;
  const auto preload = [&] { loadFull4ThisTurn(placement, isSplash, level, 0, request.ischecknumover, {}); };

  if (ads_.isRemoveAdsInterval()) return refuse(placement, "showFull is removed ads");
  if (!mayInterrupt(placement, request.typeShowOnPlaying > 0)) return false;
  if (!isSplash && request.ischecknumover && ++pacing_.deltaloverCountFull < chancesForFull(config_, level)) {
    SdkUtil::logd("ads full {} helper showfull count4ShowFull = {}; numOverShowFull = {}", placement,
                  pacing_.deltaloverCountFull, chancesForFull(config_, level));
    return false;
  }
  const int flagShow = ads_.getCfAdsPlacement(placement, 1)->flagShow;
  if (flagShow <= 0) return refuse(placement, "showFull is disable ads with placement");
  auto kind = static_cast<FullKind>(flagShow - 1);
  fitRotation(networks_.idxFullShowCircle, config_.fullStepShowCircle);

  const Gate gate = checkShowFull(config_, pacing_, moment(level), isSplash, isCheckDeltaTime);
  if (gate == Gate::LighterAdOnly) {
    SdkUtil::logd("ads full {} helper showFull show img replace", placement);
    request.isReplaceimgtime = true;
    if (kind == FullKind::Waterfall) kind = FullKind::AnyLighter;
  } else if (gate != Gate::Show) {
    SdkUtil::logd("ads full {} helper showFull checkShowFull={}", placement, gate);
    if (gate == Gate::LoadOnly) preload();
    return false;
  }
  if (isSplash || request.isReplaceimgtime) request.isAllowShow2 = false;

  FIRhelper::logEvent("show_ads_full_call");
  if (isSplash) FIRhelper::logEvent("show_ads_full_resume_call");
  ads_.levelCurr4Full = level;
  nameShowFullGift = fullWillShow(placement, level);
  const Request shown = std::make_shared<ShowRequest>(request);
  if (!showFullCircle(shown, kind, !full2WillShow(placement, level).empty())) {
    logIfOffline("show_ads_full_fail_not_con");
    preload();
    return false;
  }
  if (isSplash) FIRhelper::logEvent("show_ads_full_resume");
  pacing_.deltaloverCountFull = 0;
  countShown(shown);
  showFull2(shown, SecondAdTime::With);
  addToLifetimeCount(kFullsShown, AnalyticCommonParam::countShowAdsFull);
  AdsHelper::CBShowFullGift()(1);
  return true;
}

bool FullScreenAds::showFullOf(AdsBase& adapter, ShowRequest request) {
  const Request shown = std::make_shared<ShowRequest>(std::move(request));
  const auto show = [&](AdCallBack cb) { return adapter.showFull(shown->placement, false, 0, cb); };
  const auto hear = [this, shown](AD_State state) {
    if (state == AD_SHOW_FAIL || state == AD_CLOSE) givePlace(shown);
    shown->cb(state);
  };
  if (!ShowRequest::offer(shown, show, ads_.owned(hear))) return false;
  // Its place counts from now, so that a request that comes while it is up does not write it off as overdue.
  tShowAdsCheckContinue = ad_clock::now();
  takePlace(shown);
  return true;
}

bool FullScreenAds::showFullCircle(const Request& request, FullKind kind, bool isDelayShow) {
  SdkUtil::logd(
      "ads full {} helper showFullCircle idxFullShowCircle={}, isAllowShow2={} isReplaceimgtime={}, isDelayShow={}",
      request->placement, networks_.idxFullShowCircle, request->isAllowShow2, request->isReplaceimgtime, isDelayShow);
  ads_.setIsAdsShowing(false);
  const auto offerId = [&](int id) { return offerFull(request, id, isDelayShow); };
  if (kind != FullKind::Waterfall) return std::ranges::any_of(lighterAds(kind), offerId);
  return waterfallOfLevel(request->level).show(networks_.idxFullShowCircle, offerId);
}

bool FullScreenAds::offerFull(const Request& request, int id, bool isDelayShow) {
  AdsBase* adapter = networks_.getAdsFromId(id);
  if (!adapter) return false;
  const std::string& placement = request->placement;
  const bool isNative = id == kAdmobNativeFull || id == kMaxNativeFull;
  if ((isNative ? adapter->getNativeFullLoaded(placement) : adapter->getFullLoaded(placement)) <= 0) return false;

  const auto show = [&](AdCallBack cb) {
    return isNative ? adapter->showNativeFull(placement, false, kNativeCloseSeconds(), 0, true, cb)
                    : adapter->showFull(placement, false, isDelayShow ? kFirstAdDelaySeconds : 0, cb);
  };
  if (!ShowRequest::offer(request, show,
                          ads_.owned([this, request](AD_State state) { onFirstAdState(request, state); }))) {
    return false;
  }

  subCountShowFull();
  nameShowFullGift = adapter->fullAdNetwork;
  whenShowFullOk(request, false);
  FIRhelper::logEvent("show_ads_total");
  FIRhelper::logEvent("show_ads_full");
  if (isNative) {
    FIRhelper::logEvent(id == kAdmobNativeFull ? "show_ads_full_nt" : "show_ads_full_nt6");
  } else if (adapter->adsType > 0) {
    FIRhelper::logEvent(fmt::format("show_ads_full_{}", adapter->adsType));
  }
  logCountTotal();
  return true;
}

void FullScreenAds::whenShowFullOk(const Request& request, bool isShow2) {
  ads_.isShowFulled = true;
  takePlace(request);
  showTransFullGift();
  const std::int64_t now = ad_clock::now();
  if (request->setsTimes()) {
    pacing_.tFullImgShow = tShowAdsCheckContinue = now;
    if (!request->isReplaceimgtime) pacing_.tFullShow = now;
  }
  if (isShow2) pacing_.tFull2Show = now;
  if (request->isShowLoad && SDKManager::Instance) SDKManager::Instance->showWait4ShowFull();
}

// The first-ad callback of an interstitial.
void FullScreenAds::onFirstAdState(const Request& request, AD_State state) {
  const bool ended = state == AD_SHOW_FAIL || state == AD_CLOSE;
  if (ended || state == AD_SHOW) closeWaitOverlay();
  if (state == AD_SHOW) hideTransition();
  if (!ended) return request->cb(state);
  closeFirstAd(request, state);
}

// The first ad of an interstitial or a rewarded request has ended: its spacing starts, and a second ad may follow.
void FullScreenAds::closeFirstAd(const Request& request, AD_State state) {
  standDownWatchdogs(*request);
  onclickCloseFullGift({request->isFull, false, request->setsTimes(), request->isReplaceimgtime});
  showFull2(request, SecondAdTime::After);
  finishOneAd(request, state);
}

// The caller hears only the close that leaves the screen free. A second ad never turns a rewarded ad that failed to
// show into one that was seen.
void FullScreenAds::finishOneAd(const Request& request, AD_State state) {
  if (request->statusAds2() > 0) return;
  givePlace(request);
  request->cb(request->isGiftShowFailed ? AD_SHOW_FAIL : state);
}

// Whatever goes wrong here, the first ad's request goes on as if there were no second ads.
void FullScreenAds::showFull2(const Request& request, SecondAdTime time) {
  if (!request->isAllowShow2 || secondAdTime(config_.full2TypeShow, request->isFull) != time) return;
  const std::string placement = secondPlacement(request->placement);
  const auto stop = [&](const char* reason) { SdkUtil::logd("ads full {} helper showFull2 {}", placement, reason); };
  if (areInterstitialsOff() || ads_.isRemoveAdsInterval()) return stop("is removed ads");
  if (request->typeShowOnPlaying > 0) return stop("typeShowOnPlaying>0");

  // After a close the level is that of the last interstitial, even when the ad that closed was a rewarded one.
  if (time == SecondAdTime::With) ads_.levelCurr4Full = request->level;
  const int level = ads_.levelCurr4Full;
  const Gate gate = checkShowFull2(config_, pacing_, moment(level), false);
  if (gate == Gate::LoadOnly) loadFull2(placement, level);
  if (gate != Gate::Show) return stop("checkShowFull2");
  if (request->ischecknumover && ++pacing_.deltaloverCountFull2 < config_.full2Numover) return stop("count4ShowFull2");

  FIRhelper::logEvent("show_ads_full2_call");
  if (!showFull2Circle(request, placement, time)) {
    logIfOffline("show_ads_full2_fail_not_con");
    return loadFull2(placement, level);
  }
  pacing_.deltaloverCountFull = pacing_.deltaloverCountFull2 = 0;
  if (request->isFull) watchForMissingCallback(request);
  AdsHelper::CBShowFullGift()(1);
}

bool FullScreenAds::showFull2Circle(const Request& request, const std::string& placement, SecondAdTime time) {
  if (!ads_.adsAdmobMy) return false;
  const bool together = time == SecondAdTime::With;

  const auto offerId = [&](int id) {
    const SecondAd* ad = secondAdOf(id);
    AdsBase* adapter = adapterOf(ads_, ad);
    if (!adapter) return false;
    // One network cannot have two interstitials up at once.
    if (id == kAdmobLow && together && checkAdShowIsSame("admob", nameShowFullGift)) return false;

    const auto show = [&](AdCallBack cb) {
      if (ad->format == SecondAd::kInterstitial) return adapter->showFull(placement, true, 0, cb);
      if (ad->format == SecondAd::kAppOpen) return adapter->showOpenAd(placement, true, true, cb);
      return adapter->showNativeFull(placement, true, kSecondNativeCloseSeconds(), together ? kSecondAdDelayMillis : 0,
                                     request->isautoClosentfullwhenClick, cb);
    };
    if (!ShowRequest::offer(request, show,
                            ads_.owned([this, request](AD_State state) { onSecondAdState(request, state); }))) {
      return false;
    }
    // A pair holds one place among the ads showing. The second ad keeps the first one's, and takes one anew when the
    // first one's was given up, for showing too long or by a forced close.
    whenShowFullOk(request, true);
    FIRhelper::logEvent("show_ads_full2");
    FIRhelper::logEvent(ad->event);
    return true;
  };

  const Waterfall waterfall = networks_.secondInterstitials();
  if (waterfall.show(networks_.idxFull2ShowCircle, offerId)) return true;
  // The native ads get a second turn, since an adapter may hold another one.
  return std::ranges::any_of(std::array{kAdmobNativeFull, kMaxNativeFull},
                             [&](int id) { return holds(waterfall, id) && offerId(id); });
}

// The caller hears the second ad's show, and its close only when that one closes last.
void FullScreenAds::onSecondAdState(const Request& request, AD_State state) {
  if (state == AD_SHOW) request->cb(AD_SHOW2);
  if (state != AD_SHOW_FAIL && state != AD_CLOSE) return;

  if (request->isFull) request->isCallMissCB = true;
  ads_.statuschekAdsFullErr = 0;
  closeWaitOverlay();
  onclickCloseFullGift({.isFull = request->isFull, .isFull2 = true});
  SdkUtil::logd("ads full {} helper showFull2Circle callback call close = {}", request->placement, state);
  finishOneAd(request, state == AD_CLOSE ? AD_CLOSE2 : AD_SHOW_FAIL2);
}

}  // namespace zuvizi::sdk
