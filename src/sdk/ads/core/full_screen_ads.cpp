// The books that interstitials, second interstitials and rewarded ads keep together: the daily caps, the totals of
// shown ads, the transition overlay, the spacings set at a close, and the watchdogs of a callback that never came. An
// interstitial request reads from start to end in full_screen_ads_full.cpp, a rewarded one in full_screen_ads_gift.cpp.

#include "sdk/ads/core/full_screen_ads.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/analytics/adjust_helper.hpp"
#include "sdk/analytics/apps_flyer_helper_script.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

// Minus one marks a first launch that has not been stored yet, which beginSession tells apart from
// a real time.
constexpr engine::Stored<int> kFirstLaunchSeconds{"mem_topen_game", -1};
constexpr engine::Stored<int> countTotalShowAds{"mem_count_to_show"};
constexpr engine::Stored<int> kLastMilestone{"point_last_log_vipads"};
constexpr const char* kFullsLeftKey = "mem_ads_count_showFull";
constexpr const char* kGiftsLeftKey = "mem_ads_count_showGift";

/// An ad that never reports its close stops blocking the others after this long.
constexpr int kLongestShowMillis = 30000;
constexpr float kMissingCallbackSeconds = 3;

int countUp(const engine::Stored<int>& counter) {
  // The sum is made in 64 bits, so a counter already at the int maximum does not overflow before
  // it is narrowed.
  counter.set(rule_text::saturated(counter() + 1LL));
  return counter();
}

void countDown(int& left, const char* key) {
  if (left > 0) engine::prefs().setInt(key, --left);
}

void reportMissingCallback(ShowRequest& request, std::string_view watchdog) {
  // The flag is set before the callback runs, so the timer and the close watchdog report a request
  // once between them, until watchForMissingCallback clears it again.
  if (std::exchange(request.isCallMissCB, true)) return;
  SdkUtil::logd("{}: AD_SHOW_MISS_CB", watchdog);
  request.cb(AD_SHOW_MISS_CB);
}

void waitCheckCbFullErr(ShowRequest& request) {
  SdkUtil::logd("ads full helper waitCheckCbFullErr 0");
  reportMissingCallback(request, "ads full helper waitCheckCbFullErr");
}

void waitCheckCbGiftErr(ShowRequest& request) {
  SdkUtil::logd("ads helper waitCheckCbGiftErr 0");
  reportMissingCallback(request, "ads helper waitCheckCbGiftErr gift");
}

}  // namespace

void FullScreenAds::beginSession() {
  const std::int64_t now = ad_clock::now();
  pacing_.timeOpenSession = now;
  pacing_.timeOpenGame = kFirstLaunchSeconds() >= 0 ? kFirstLaunchSeconds() * 1000LL : now;
  // Without a stored launch timeOpenGame equals now, which the repair treats like a future time,
  // so this call also writes the very first launch.
  repairFirstLaunch(now);
  pacing_.countFullShowOfDay = config_.fullTotalOfday;
  pacing_.countGiftShowOfDay = config_.giftTotalOfday;
}

// The first launch is stored, and a clock that was set back must not give the game a negative age.
void FullScreenAds::repairFirstLaunch(std::int64_t now) {
  if (pacing_.timeOpenGame < now) return;
  pacing_.timeOpenGame = now;
  kFirstLaunchSeconds.set(rule_text::saturated(now / 1000));
}

// On a new day the full caps are written and then read back; a key that was never written yields
// the configured cap.
void FullScreenAds::checkTotalShowGiftFull() {
  platform::Preferences& prefs = engine::prefs();
  if (SDKManager::Instance && SDKManager::Instance->flagNewDay) {
    SdkUtil::logd("ads helper reset TotalShowGift");
    prefs.setInt(kFullsLeftKey, config_.fullTotalOfday);
    prefs.setInt(kGiftsLeftKey, config_.giftTotalOfday);
  }
  pacing_.countFullShowOfDay = prefs.getInt(kFullsLeftKey, config_.fullTotalOfday);
  pacing_.countGiftShowOfDay = prefs.getInt(kGiftsLeftKey, config_.giftTotalOfday);
}

void FullScreenAds::subCountShowFull() { countDown(pacing_.countFullShowOfDay, kFullsLeftKey); }
void FullScreenAds::subCountShowGift() { countDown(pacing_.countGiftShowOfDay, kGiftsLeftKey); }

// The launch time is repaired before the snapshot, since the clock may have been set back after
// the session began.
AdMoment FullScreenAds::moment(int level) {
  const std::int64_t now = ad_clock::now();
  repairFirstLaunch(now);
  const int session = SDKManager::Instance ? SDKManager::Instance->counSessionGame : 0;
  return {now, level, session, kFullsShown(), networks_.fullDeltalTimeCurr};
}

bool FullScreenAds::areInterstitialsOff() const {
  return AdsHelper::isRemoveAds(0) || ads_.isNoAdsTime() || ads_.isDisableAds(AdsHelper::kInterstitials);
}

// The question can change state: 29,999 ms after tShowAdsCheckContinue an ad still blocks, but
// from 30,000 ms on every listed request loses its place and the answer is no.
bool FullScreenAds::isAnotherAdShowing(const std::string& placement, bool isFull) {
  if (ads_.count4AdShowing <= 0) return false;
  if (ad_clock::now() - tShowAdsCheckContinue < kLongestShowMillis) return true;
  SdkUtil::logd("ads {} {} helper {} isAdsShowing and overtime -> reset isAdsShowing=false", isFull ? "full" : "gift",
                placement, isFull ? "showFull" : "showGift");
  // Every ad on the screen began that long ago: each request gives its place up now, and so none when its ad ends.
  while (!onScreen_.empty()) {
    // The copy is needed because givePlace erases the vector's element, and a reference to it
    // would not stay valid through the erase.
    const Request writtenOff = onScreen_.back();
    givePlace(writtenOff);
  }
  return false;
}

void FullScreenAds::takePlace(const Request& request) {
  if (std::ranges::find(onScreen_, request) != onScreen_.end()) return;
  onScreen_.push_back(request);
  ads_.setIsAdsShowing(true);
}

void FullScreenAds::givePlace(const Request& request) {
  // Only a request that is still listed lowers the count, so a late close after a write-off or a
  // forced failure does not free another ad's place.
  if (std::erase(onScreen_, request) > 0) ads_.setIsAdsShowing(false);
}

void FullScreenAds::setTimeShowFull() { pacing_.tFullShow = pacing_.tFullImgShow = ad_clock::now(); }

// The books of a request whose first ad the network has taken.
void FullScreenAds::countShown(const Request& request) {
  const bool isFull = request->isFull;
  lastShown_ = (isFull ? lastFull_ : lastGift_) = request;
  watchForMissingCallback(request);
  AdjustHelper::LogEvent(isFull ? AdjustEventName::AdsFull : AdjustEventName::AdsGift);
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
  Myapi::LogEventApi::Instance().LogAds(isFull ? AdsTypeLog::Interstitial : AdsTypeLog::Reward, request->placement);
}

void FullScreenAds::addToLifetimeCount(const engine::Stored<int>& count, const engine::Stored<int>& forPartners) const {
  // The count is stored before the milestone check, because checkLogVipAds reads the stored
  // totals.
  forPartners.set(countUp(count));
  checkLogVipAds();
}

void FullScreenAds::checkLogVipAds() const {
  const auto milestone =
      adValueMilestone(kFullsShown(), kGiftsShown(), ads_.LowPoint4LogVipAds, ads_.StepPoint4LogVipAds);
  // The last logged milestone is stored, so the same one is not logged again with every ad that
  // follows.
  if (!milestone || *milestone == kLastMilestone()) return;
  kLastMilestone.set(*milestone);
  FIRhelper::logEvent(fmt::format("SR_{:03}", *milestone));
}

void FullScreenAds::logCountTotal() {
  const int total = countUp(countTotalShowAds);
  // The number has at least three digits: total 7 gives show_ads_total_007, total 1234 gives
  // show_ads_total_1234.
  const std::string event = fmt::format("show_ads_total_{:03}", total);
  FIRhelper::logEvent(event);
  if (isAttributedTotal(total)) AppsFlyerHelperScript::logEvent(event);
}

void FullScreenAds::logIfOffline(const char* event) const {
  if (!engine::host().device.isOnline()) FIRhelper::logEvent(event);
}

void FullScreenAds::showTransFullGift() {
  hideTransition();
  engine::Object* overlay = ads_.bgFullGift.get();
  if (!overlay || overlay->childCount() == 0) return;
  overlay->child(0).hide();
  const auto showLatePart = [overlay] {
    if (overlay->activeSelf()) overlay->child(0).show();
  };
  AdsProcessCB::Instance().Enqueue(overlay->owned(showLatePart), 1);
}

void FullScreenAds::hideTransition() const {
  if (ads_.bgFullGift) ads_.bgFullGift->hide();
}

// The spacing of each kind counts from its close.
void FullScreenAds::onclickCloseFullGift(const AdClose& close) {
  hideTransition();
  // An interstitial that must not set times stops here, after its overlay has gone; a rewarded ad
  // still restarts its own spacing.
  if (close.isFull && !close.isSetTimeFull) return;
  const std::int64_t now = ad_clock::now();
  (close.isFull ? pacing_.tFullImgShow : pacing_.tGiftShow) = now;
  if (close.isFull2) pacing_.tFull2Show = now;
  // A lighter ad that stood in because of the spacing restarts only tFullImgShow, so tFullShow
  // runs on; a second ad of an interstitial request restarts tFullImgShow, tFull2Show and
  // tFullShow.
  if (close.isFull && (close.isFull2 || !close.isfullImgrebytime)) pacing_.tFullShow = now;
}

void FullScreenAds::failLastShow() {
  // A copy keeps the request alive through its callback, which may show another ad and replace
  // lastShown_.
  const Request request = lastShown_;
  SdkUtil::logd("ads full helper onclickCloseFullGift typeFullGift={}", request && !request->isFull);
  if (!request) return;
  // The place is freed before the caller hears of the failure, so an ad it asks for at once is not
  // blocked by this one.
  givePlace(request);
  standDownWatchdogs(*request);
  if (request->isFull) closeWaitOverlay();
  request->cb(AD_SHOW_FAIL);
}

void FullScreenAds::closeWaitOverlay() {
  if (SDKManager::Instance) SDKManager::Instance->closeWaitShowFull();
}

void FullScreenAds::standDownWatchdogs(ShowRequest& request) {
  // One flag silences both the pending timer and the close watchdog, since each reports through
  // reportMissingCallback.
  request.isCallMissCB = true;
  (request.isFull ? ads_.statuschekAdsFullErr : ads_.statuschekAdsGiftErr) = 0;
}

// Clears the flag to arm the watch: if nothing sets it within 3 seconds, the caller gets
// AD_SHOW_MISS_CB. The timer's lambda shares ownership, so the request lives until then.
void FullScreenAds::watchForMissingCallback(const Request& request) {
  request->isCallMissCB = false;
  ads_.after(kMissingCallbackSeconds,
             [request] { (request->isFull ? waitCheckCbFullErr : waitCheckCbGiftErr)(*request); });
}

void FullScreenAds::checkCloseWatchdogs(int state, std::string_view name) {
  SdkUtil::logd("ads helper {}", name);
  const auto check = [&](int& watchdog, Request request, std::string_view format) {
    if (watchdog != state) return;
    const std::string line = fmt::format("ads helper {} {}", name, format);
    SdkUtil::logd("{}", line);
    // Cleared before the callback, so a state that the callback sets is kept.
    watchdog = 0;
    if (request) reportMissingCallback(*request, line);
  };
  check(ads_.statuschekAdsFullErr, lastFull_, "full");
  check(ads_.statuschekAdsGiftErr, lastGift_, "gift");
}

}  // namespace zuvizi::sdk
