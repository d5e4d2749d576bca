// One rewarded request: its gates, the high-priority ad or the walk, and the rewarded callback. From the ad's close on
// it shares the interstitial's steps in full_screen_ads_full.cpp: the second ad after it, and the single close.

#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/analytics/analytic_common_param.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

// The gates run in a fixed order and the first to refuse gives the answer: removed ads, the
// rewarded mask, another ad on the screen, then the pacing rules. The placement and level are
// taken out first because the request is moved away before the last steps that need them.
GiftAnswer FullScreenAds::showGift(ShowRequest request) {
  const std::string placement = request.placement;
  const int level = request.level;
  const auto refuse = [&](GiftAnswer answer, const char* reason) {
    SdkUtil::logd("ads gift {} helper showGift {}", placement, reason);
    return answer;
  };

  // With ads removed the player still gets the reward: AD_REWARD_OK is given before this method
  // returns, and the pacing, counters and loads below are not touched.
  if (AdsHelper::isRemoveAds(1)) {
    request.cb(AD_REWARD_OK);
    // The caller has prepared for an ad, and waits for its end as it would for any other.
    AdsProcessCB::Instance().Enqueue(engine::unowned([cb = request.cb] { cb(AD_CLOSE); }));
    return kGiftShown;
  }
  if (ads_.isDisableAds(AdsHelper::kRewarded)) return refuse(kGiftMaskedOff, "is dis");
  if (isAnotherAdShowing(placement, false)) return refuse(kGiftAnotherAdShowing, "is ads showing");

  ads_.levelCurr4Gift = level;
  const Gate gate = checkShowGift(config_, pacing_, ad_clock::now());
  // LoadOnly refuses the show but uses the turn to preload. The caller gets the same
  // kGiftNotAllowedNow as for the other closed gates.
  if (gate == Gate::LoadOnly) loadGift4ThisTurn(placement, level, {});
  if (gate != Gate::Show) return refuse(kGiftNotAllowedNow, "checkShowGift");

  SdkUtil::logd("ads gift {} helper showGift lv={}", placement, level);
  FIRhelper::logEvent("show_ads_reward_call");
  // The network has to be forecast before the show, because the delay is an argument of the show
  // itself. When the second ad is expected from the same network, the first is held for
  // kFirstAdDelaySeconds; otherwise it goes up with a delay of 0.
  nameShowFullGift = giftWillShow(placement);
  const bool sameNetworkFollows = checkAdShowIsSame(full2WillShow(placement, level), nameShowFullGift);
  // The callbacks of both ads share this one object after the method has returned. From here on
  // the moved-from request must not be read.
  const Request shown = std::make_shared<ShowRequest>(std::move(request));
  if (!showGiftCircle(shown, sameNetworkFollows ? kFirstAdDelaySeconds : 0)) {
    logIfOffline("show_ads_reward_fail_not_con");
    loadGift4ThisTurn(placement, level, {});
    return kGiftNotLoaded;
  }
  // A rewarded ad is already in the count that its partner events carry; an interstitial is not.
  addToLifetimeCount(kGiftsShown, AnalyticCommonParam::countShowAdsGift);
  countShown(shown);
  showFull2(shown, SecondAdTime::With);
  AdsHelper::CBShowFullGift()(2);
  return kGiftShown;
}

// A rewarded ad that is merely loaded waits for its turn in the rotation; only kLoadedHighPriority
// jumps ahead. The forecast and the show both ask here, so they agree on who goes first.
AdsBase* FullScreenAds::highPriorityGift(const std::string& placement) const {
  AdsBase* admob = ads_.adsAdmobMy.get();
  const bool goesFirst =
      admob && ads_.statusLogicIron > 0 && admob->getGiftLoaded(placement) == AdsBase::kLoadedHighPriority;
  return goesFirst ? admob : nullptr;
}

std::string FullScreenAds::giftWillShow(const std::string& placement) {
  if (highPriorityGift(placement)) return "admob";
  const NetworkList order = networks_.rewarded().order(networks_.idxGiftShowCircle);
  const AdsBase* adapter = networks_.firstLoaded(order, &AdsBase::getGiftLoaded, placement);
  return adapter ? adapter->giftAdNetwork : "";
}

// The high-priority ad is offered outside the rotation. If it is missing or refuses, the walk
// starts as usual, and an adapter there ends it only by reporting a loaded ad and also taking the
// request.
bool FullScreenAds::showGiftCircle(const Request& request, float timeDelay) {
  ads_.setIsAdsShowing(false);
  AdsBase* first = highPriorityGift(request->placement);
  if (first && offerGift(request, *first, timeDelay, true)) return true;

  return networks_.rewarded().show(networks_.idxGiftShowCircle, [&](int id) {
    AdsBase* adapter = networks_.getAdsFromId(id);
    return adapter && adapter->getGiftLoaded(request->placement) > 0 && offerGift(request, *adapter, timeDelay, false);
  });
}

// The bookkeeping comes after the offer, so a refusal leaves the show time and the network name as
// they were and the walk can try another adapter.
bool FullScreenAds::offerGift(const Request& request, AdsBase& adapter, float timeDelay, bool isHighPriority) {
  const auto show = [&](AdCallBack cb) { return adapter.showGift(request->placement, timeDelay, cb); };
  if (!ShowRequest::offer(request, show,
                          ads_.owned([this, request](AD_State state) { onGiftState(request, state); }))) {
    return false;
  }

  subCountShowGift();
  // The network that took the request replaces the forecast. showFull2Circle later compares this
  // name with "admob" before it puts a low-floor interstitial up together with this ad.
  nameShowFullGift = adapter.giftAdNetwork;
  takePlace(request);
  showTransFullGift();
  pacing_.tGiftShow = tShowAdsCheckContinue = ad_clock::now();

  FIRhelper::logEvent("show_ads_reward");
  FIRhelper::logEvent(fmt::format("show_ads_reward_{}", adapter.adsType));
  // With an adsType that prints as 0, a high-priority show logs both show_ads_reward_0 and
  // show_ads_reward_0_high; one from the rotation logs just the first.
  if (isHighPriority) FIRhelper::logEvent(fmt::format("show_ads_reward_{}_high", adapter.adsType));
  FIRhelper::logEvent("show_ads_total");
  logCountTotal();
  return true;
}

// The rewarded callback. The reward and the other states pass straight to the caller.
void FullScreenAds::onGiftState(const Request& request, AD_State state) {
  if (state == AD_SHOW) hideTransition();
  // The two ends are held back from the caller and go to closeFirstAd. A failed show is marked on
  // the request before that call, so the closing step can already see it.
  if (state != AD_SHOW_FAIL && state != AD_CLOSE) return request->cb(state);
  if (state == AD_SHOW_FAIL) request->isGiftShowFailed = true;
  closeFirstAd(request, state);
}

void FullScreenAds::loadGift4ThisTurn(const std::string& placement, int level, AdCallBack cb) {
  const auto refuse = [&](const char* reason) {
    SdkUtil::logd("ads gift {} helper loadGift4ThisTurn {}", placement, reason);
  };
  if (!ads_.isinitCall) return refuse("ad not init");
  if (ads_.isDisableAds(AdsHelper::kRewarded)) return refuse("is dis");
  // The previous listener is dropped before the daily limit is checked, so after a refusal there a
  // load still under way has nobody left to answer.
  cbGiftLoad = nullptr;
  if (pacing_.countGiftShowOfDay <= 0) return refuse("over num show of day");

  SdkUtil::logd("ads gift {} helper loadGift4ThisTurn load", placement);
  cbGiftLoad = cb;
  if (networks_.rewarded().empty()) networks_.initListGift();
  giftLoad_.begin(networks_.rewarded(), networks_.idxGiftShowCircle);
  loadGiftCircle(placement, level);
  // The second ad is preloaded here only when the settings pair it with the rewarded ad, not when
  // it follows the close.
  if (secondAdTime(config_.full2TypeShow, false) == SecondAdTime::With) loadFull2(placement, level);
}

// This is a loop spread over callbacks: one call asks one adapter and returns, and a failure
// enters again where giftLoad_ stands. If the first id has no adapter, the second fails and the
// third loads, the first call skips to the second, its callback asks the third, and that one
// answers AD_LOAD_OK.
void FullScreenAds::loadGiftCircle(const std::string& placement, int level) {
  ads_.level4ApplovinGift = level;
  while (const auto id = giftLoad_.next(networks_.rewarded())) {
    AdsBase* adapter = networks_.getAdsFromId(*id);
    if (!adapter) continue;
    return adapter->loadGift(placement, ads_.owned([this, placement, level](AD_State state) {
      // AD_LOAD_OK_WAIT moves the walk on just as a failure does; the remaining states count as
      // loaded.
      if (state == AD_LOAD_FAIL || state == AD_LOAD_OK_WAIT) return loadGiftCircle(placement, level);
      answerOnce(cbGiftLoad, AD_LOAD_OK);
    }));
  }
  answerOnce(cbGiftLoad, AD_LOAD_FAIL);
}

}  // namespace zuvizi::sdk
