#include "engine/scene/world.hpp"
#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

using namespace NetworkId;

namespace {

constexpr engine::Stored<int> kNativeCloseSeconds{"cf_time_close_ntfull", 5};
constexpr int kPreloadNative = 1, kPreloadLowFloor = 2;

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
  return true;
}

bool FullScreenAds::isFullDue(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                              bool ischecknumover) {
  if (!mayInterrupt(placement, isShowOnPlaying)) return false;
  if (ischecknumover && !isSplash && pacing_.deltaloverCountFull + 1 < chancesForFull(config_, level)) return false;
  const Gate gate = checkShowFull(config_, pacing_, moment(level), isSplash, true);
  return gate == Gate::Show || gate == Gate::LighterAdOnly;
}

Waterfall FullScreenAds::waterfallOfLevel(int level) const {
  const StepLevelShowfull* step = config_.GetStepLevelShowfull(level);
  if (!step || step->fullStepShowCircle.empty()) return networks_.interstitials();
  return {step->fullStepShowCircle, step->fullStepShowRe};
}

// A step that shares an end with the last one goes on with its rotation.
void FullScreenAds::enterLevelStep(int level) {
  const StepLevelShowfull* step = config_.GetStepLevelShowfull(level);
  if (!step || step->fullStepShowCircle.empty()) return;
  if (step->startlevel == lvFullStepStart || step->endLevel == lvFullStepEnd) return;
  lvFullStepStart = step->startlevel;
  lvFullStepEnd = step->endLevel;
  networks_.idxFullShowCircle = 0;
}

std::string FullScreenAds::fullWillShow(const std::string& placement, int level) {
  enterLevelStep(level);
  for (const int id : waterfallOfLevel(level).order(networks_.idxFullShowCircle)) {
    AdsBase* adapter = networks_.getAdsFromId(id);
    if (!adapter) continue;
    if (id == kAdmobNativeFull && adapter->getNativeFullLoaded(placement) > 0) break;
    if (id != kAdmobNativeFull && adapter->getFullLoaded(placement) > 0) return adapter->fullAdNetwork;
  }
  return {};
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
  whenShowFullOk(*request, false);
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

void FullScreenAds::whenShowFullOk(const ShowRequest& request, bool isShow2) {
  ads_.isShowFulled = true;
  if (!isShow2) ads_.setIsAdsShowing(true);  // A pair holds one place among the ads showing.
  showTransFullGift();
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  if (request.setsTimes()) {
    pacing_.tFullImgShow = tShowAdsCheckContinue = now;
    if (!request.isReplaceimgtime) pacing_.tFullShow = now;
  }
  if (isShow2) pacing_.tFull2Show = now;
  if (request.isShowLoad && SDKManager::Instance) SDKManager::Instance->showWait4ShowFull();
}

void FullScreenAds::setTimeShowFull() { pacing_.tFullShow = pacing_.tFullImgShow = GameHelper::CurrentTimeMilisReal(); }

void FullScreenAds::loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg,
                                      bool ischecknumover, AdCallBack cb) {
  if (!ads_.isinitCall) return SdkUtil::logd("ads full {} helper loadFull4ThisTurn ad not init", placement);
  cbFullLoad = nullptr;
  const auto fail = [&](const char* reason) {
    SdkUtil::logd("ads full {} helper loadFull4ThisTurn {}", placement, reason);
    cb(AD_LOAD_FAIL);
  };
  if (areInterstitialsOff()) return fail("is removee ads");
  if (ischecknumover && !isSplash && pacing_.deltaloverCountFull + 1 < chancesForFull(config_, level)) {
    return fail("2 check delta count full");
  }
  if (!mayPreloadFull(config_, pacing_, moment(level)) && !isSplash) return fail("lvstart");
  if (pacing_.countFullShowOfDay <= 0) return fail("over num show of day");

  SdkUtil::logd("ads full {} helper loadFull4ThisTurn load", placement);
  cbFullLoad = cb;
  if (networks_.interstitials().empty()) networks_.initListFull();
  fitRotation(networks_.idxFullShowCircle, config_.fullStepShowCircle);
  fullLoad_.begin(networks_.interstitials(), networks_.idxFullShowCircle);

  AdsBase* admob = ads_.adsAdmobMy.get();
  const bool loadsLowFloor = ads_.adsAdmobMyLower && (isSplash || (typeImg & kPreloadLowFloor));
  if (admob && (typeImg & kPreloadNative)) admob->loadNativeFull(placement, {});
  if (loadsLowFloor) ads_.adsAdmobMyLower->loadFull(placement, {});
  if (typeImg > 0) return;

  loadFullCircle(placement, level);
  if (level >= config_.full2LevelStart && secondAdTime(config_.full2TypeShow, true) == SecondAdTime::With &&
      placement != AdsBase::PLFullSplash) {
    loadFull2(placement, level);
  } else if (admob && !loadsLowFloor) {
    admob->loadNativeFull(placement, {});
  }
}

void FullScreenAds::loadFullCircle(const std::string& placement, int level) {
  ads_.level4ApplovinFull = level;
  while (const auto id = fullLoad_.next(waterfallOfLevel(level))) {
    AdsBase* adapter = networks_.getAdsFromId(*id);
    if (!adapter) continue;
    return adapter->loadFull(placement, ads_.owned([this, placement, level](AD_State state) {
      if (state == AD_LOAD_OK) return answerOnce(cbFullLoad, AD_LOAD_OK);
      loadFullCircle(placement, level);
    }));
  }
  answerOnce(cbFullLoad, AD_LOAD_FAIL);
}

}  // namespace zuvizi::sdk
