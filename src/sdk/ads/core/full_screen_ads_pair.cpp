// A request's ads from the moment that its first ad is taken: a second with it or after it, and the one close that
// answers the caller. Loading and choosing the second ads is here too.

#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/analytics/adjust_helper.hpp"
#include "sdk/analytics/analytic_common_param.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

using namespace NetworkId;

namespace {

constexpr engine::Stored<int> kNativeCloseSeconds{"cf_time_close_ntfull2", 3};

/// One of the ads that can come second.
struct SecondAd {
  enum Format { kInterstitial, kNative, kAppOpen };

  int id;
  // A pointer to member rather than an adapter lets the table be constant: the adapter is looked
  // up when the row is used, and may be null then.
  engine::Ref<AdsBase> AdsHelper::*adapter;
  Format format;
  AdNetworks::LoadedQuery loaded;
  void (AdsBase::*load)(const std::string&, AdCallBack);
  const char* event;
};

// In each row the two queries must fit the format, since one is called to ask for readiness and
// the other to load. The order of the rows does not set the order of showing; that comes from the
// waterfall.
constexpr SecondAd kSecondAds[] = {
    {kAdmobLow, &AdsHelper::adsAdmobMyLower, SecondAd::kInterstitial, &AdsBase::getFullLoaded, &AdsBase::loadFull,
     "show_ads_full2_10"},
    {kAdmobNativeFull, &AdsHelper::adsAdmobMy, SecondAd::kNative, &AdsBase::getNativeFullLoaded,
     &AdsBase::loadNativeFull, "show_ads_full2_nt"},
    {kAdmobOpenAd, &AdsHelper::adsAdmobMy, SecondAd::kAppOpen, &AdsBase::getOpenAdLoaded, &AdsBase::loadOpenAd,
     "show_ads_full2_open"},
    {kMaxNativeFull, &AdsHelper::adsApplovinMaxMy, SecondAd::kNative, &AdsBase::getNativeFullLoaded,
     &AdsBase::loadNativeFull, "show_ads_full2_nt6"},
    {kMaxOpenAd, &AdsHelper::adsApplovinMaxMy, SecondAd::kAppOpen, &AdsBase::getOpenAdLoaded, &AdsBase::loadOpenAd,
     "show_ads_full2_open6"},
};

const SecondAd* secondAdOf(int id) {
  const auto found = std::ranges::find(kSecondAds, id, &SecondAd::id);
  return found == std::end(kSecondAds) ? nullptr : found;
}

// "gift_win" is cut after its first underscore and becomes full_2_win. Names that already carry
// the prefix must skip the cut: it would leave "2_win" of full_2_win and build full_2_2_win.
std::string secondPlacement(std::string_view first) {
  constexpr std::string_view kPrefix = "full_2_";
  if (!first.starts_with(kPrefix) && (first.starts_with("gift_") || first.starts_with("full_"))) {
    return fmt::format("{}{}", kPrefix, first.substr(first.find('_') + 1));
  }
  return rule_text::withPrefix(kPrefix, first);
}

// Looks in both the rotating and the fallback list, so that the extra turn for native ads goes
// only to networks that the settings include.
bool holds(const Waterfall& waterfall, int id) {
  return std::ranges::count(waterfall.rotating, id) + std::ranges::count(waterfall.fallback, id) > 0;
}

}  // namespace

void FullScreenAds::countShown(const Request& request) {
  const bool isFull = request->isFull;
  // A request is remembered twice, as the last one shown of either kind and as the last one of its
  // own kind.
  lastShown_ = (isFull ? lastFull_ : lastGift_) = request;
  watchForMissingCallback(request);

  // A rewarded ad is already in the count that its partner events carry; an interstitial is not.
  if (!isFull) addToLifetimeCount(kGiftsShown, AnalyticCommonParam::countShowAdsGift);
  AdjustHelper::LogEvent(isFull ? AdjustEventName::AdsFull : AdjustEventName::AdsGift);
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
  Myapi::LogEventApi::Instance().LogAds(isFull ? AdsTypeLog::Interstitial : AdsTypeLog::Reward, request->placement);
  // This call acts only if the settings pair the second ad with the first. For a second ad after
  // the close it returns at once, and onFirstAdState makes the matching call.
  showFull2(request, SecondAdTime::With);
  if (isFull) addToLifetimeCount(kFullsShown, AnalyticCommonParam::countShowAdsFull);
  AdsHelper::CBShowFullGift()(isFull ? 1 : 2);
}

void FullScreenAds::onFirstAdState(const Request& request, AD_State state) {
  const bool ended = state == AD_SHOW_FAIL || state == AD_CLOSE;
  if (request->isFull && (ended || state == AD_SHOW)) closeWaitOverlay();
  if (state == AD_SHOW) hideTransition();
  if (!ended) return request->cb(state);

  // The order matters from here. The second ad is offered before finishOneAd runs, so that one
  // taken now already shows in statusAds2() and holds back the caller's close.
  standDownWatchdogs(*request);
  onclickCloseFullGift({request->isFull, false, request->setsTimes(), request->isReplaceimgtime});
  showFull2(request, SecondAdTime::After);
  finishOneAd(*request, state);
}

// The caller hears only the close that leaves the screen free.
void FullScreenAds::finishOneAd(ShowRequest& request, AD_State state) {
  // While another ad of the request is up, this end passes in silence. At the last one the flag is
  // cleared before the callback, so a caller that asks for a new ad from inside it finds the flag
  // already down.
  if (request.statusAds2() > 0) return;
  ads_.setIsAdsShowing(false);
  request.cb(state);
}

// Whatever goes wrong here, the first ad's request goes on as if there were no second ads.
void FullScreenAds::showFull2(const Request& request, SecondAdTime time) {
  // The method is called both as the first ad goes up and as it ends. The setting matches one of
  // the two times, so with an unchanged setting at most one call gets past this line.
  if (!request->isAllowShow2 || secondAdTime(config_.full2TypeShow, request->isFull) != time) return;
  const std::string placement = secondPlacement(request->placement);
  const auto refuse = [&](const char* reason) { SdkUtil::logd("ads full {} helper showFull2 {}", placement, reason); };
  if (areInterstitialsOff() || ads_.isRemoveAdsInterval()) return refuse("is removed ads");
  if (request->typeShowOnPlaying > 0) return refuse("typeShowOnPlaying>0");

  // After a close the level is that of the last interstitial, even when the ad that closed was a rewarded one.
  if (time == SecondAdTime::With) ads_.levelCurr4Full = request->level;
  const int level = ads_.levelCurr4Full;
  const Gate gate = checkShowFull2(config_, pacing_, moment(level), false);
  if (gate == Gate::LoadOnly) loadFull2(placement, level);
  if (gate != Gate::Show) return refuse("checkShowFull2");
  // The counter moves only for requests that check it, and only after the gates above have passed.
  // With full2Numover at 3, the first two are refused at 1 and 2 and the third goes on. If no ad
  // is then taken the counter is not reset, so the next request reaches 4 and may try at once.
  if (request->ischecknumover && ++pacing_.deltaloverCountFull2 < config_.full2Numover)
    return refuse("count4ShowFull2");

  FIRhelper::logEvent("show_ads_full2_call");
  if (!showFull2Circle(request, placement, time)) {
    logIfOffline("show_ads_full2_fail_not_con");
    return loadFull2(placement, level);
  }
  // The interstitial's own counter is reset too, so a second ad also pushes back the next
  // interstitial that is gated by it.
  pacing_.deltaloverCountFull = pacing_.deltaloverCountFull2 = 0;
  if (request->isFull) watchForMissingCallback(request);
  AdsHelper::CBShowFullGift()(1);
}

// Offers the second ad along the waterfall until an adapter takes it. A false from offerId means
// only that this id is passed over, whether for a missing row, a missing adapter, a clash of
// networks or a refused offer.
bool FullScreenAds::showFull2Circle(const Request& request, const std::string& placement, SecondAdTime time) {
  if (!ads_.adsAdmobMy) return false;
  const bool together = time == SecondAdTime::With;

  const auto offerId = [&](int id) {
    const SecondAd* ad = secondAdOf(id);
    AdsBase* adapter = ad ? (ads_.*ad->adapter).get() : nullptr;
    if (!adapter) return false;
    // One network cannot have two interstitials up at once.
    if (id == kAdmobLow && together && checkAdShowIsSame("admob", nameShowFullGift)) return false;

    // The table covers loading and readiness, but the three show methods take different arguments,
    // so the format chooses here. The native ad waits kSecondAdDelayMillis when it shares the
    // moment with the first ad and has no delay after a close.
    const auto show = [&](AdCallBack cb) {
      if (ad->format == SecondAd::kInterstitial) return adapter->showFull(placement, true, 0, cb);
      if (ad->format == SecondAd::kAppOpen) return adapter->showOpenAd(placement, true, true, cb);
      return adapter->showNativeFull(placement, true, kNativeCloseSeconds(), together ? kSecondAdDelayMillis : 0,
                                     request->isautoClosentfullwhenClick, cb);
    };
    if (!ShowRequest::offer(request, show,
                            ads_.owned([this, request](AD_State state) { onSecondAdState(request, state); }))) {
      return false;
    }
    // Counting and events follow the accepted offer, so ids passed over on the way leave no trace
    // in them.
    whenShowFullOk(*request, true);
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
  // AD_SHOW is renamed so that the caller can tell the two ads apart. Other states that are not an
  // end stop here and do not reach the caller.
  if (state == AD_SHOW) request->cb(AD_SHOW2);
  if (state != AD_SHOW_FAIL && state != AD_CLOSE) return;

  if (request->isFull) request->isCallMissCB = true;
  ads_.statuschekAdsFullErr = 0;
  closeWaitOverlay();
  onclickCloseFullGift({.isFull = request->isFull, .isFull2 = true});
  SdkUtil::logd("ads full {} helper showFull2Circle callback call close = {}", request->placement, state);
  // If the second ad outlives the first, the caller hears AD_CLOSE2 or AD_SHOW_FAIL2. If it ends
  // first, finishOneAd stays silent and the first ad's own end is the one passed on.
  finishOneAd(*request, state == AD_CLOSE ? AD_CLOSE2 : AD_SHOW_FAIL2);
}

// Forecasts the network of the second ad for the same-network check made before the first show. An
// empty name means that none is due or ready, or that a native ad comes first and needs no such
// check.
std::string FullScreenAds::full2WillShow(const std::string& placement, int level) {
  if (checkShowFull2(config_, pacing_, moment(level), false) != Gate::Show) return {};
  if (!ads_.adsAdmobMy || config_.full2TypeShow <= 0) return {};
  for (const int id : networks_.secondInterstitials().order(networks_.idxFull2ShowCircle)) {
    const SecondAd* ad = secondAdOf(id);
    AdsBase* adapter = ad ? (ads_.*ad->adapter).get() : nullptr;
    if (!adapter || (adapter->*ad->loaded)(placement) <= 0) continue;
    if (ad->format == SecondAd::kNative) return {};
    return id == kMaxOpenAd ? adapter->fullAdNetwork : "admob";
  }
  return {};
}

void FullScreenAds::loadFull2(const std::string& firstPlacement, int level, AdCallBack cb) {
  const std::string placement = secondPlacement(firstPlacement);
  const auto fail = [&](const char* reason) {
    SdkUtil::logd("ads full {} helper loadFull2 {}", placement, reason);
    cb(AD_LOAD_FAIL);
  };
  if (areInterstitialsOff()) return fail("is removee ads");
  if (level < config_.full2LevelStart) return fail("is not pass level");
  if (checkShowFull2(config_, pacing_, moment(level), true) <= Gate::NotYet) return fail("checkShowFull2");

  if (config_.full2StepShowCircle.empty()) networks_.initListFull2();
  if (config_.full2StepShowCircle.empty()) return cb(AD_LOAD_FAIL);
  full2Load_.begin(networks_.secondInterstitials(), networks_.idxFull2ShowCircle);
  loadFull2Circle(placement, cb);
}

// The listener travels by value through each callback instead of sitting in a member, as
// cbFullLoad and cbGiftLoad do, so a later loadFull2 does not replace it. The position in
// full2Load_, however, is shared.
void FullScreenAds::loadFull2Circle(const std::string& placement, AdCallBack cb) {
  while (const auto id = full2Load_.next(networks_.secondInterstitials())) {
    AdsBase* adapter = networks_.getAdsFromId(*id);
    const SecondAd* ad = secondAdOf(*id);
    if (!adapter || !ad) continue;
    return (adapter->*ad->load)(placement, ads_.owned([this, placement, cb](AD_State state) {
      if (state == AD_LOAD_OK) return cb(AD_LOAD_OK);
      loadFull2Circle(placement, cb);
    }));
  }
  cb(AD_LOAD_FAIL);
}

}  // namespace zuvizi::sdk
