/*
 * Decides when the player goes without ads. There are three separate grounds: a stored removal,
 * permanent or timed; an interval measured by the online clock; and a span of minutes on the
 * device clock. For a timed removal `isRemoveAds` copies the start and length into the facade,
 * `onFrame` watches them and `ResetAdsTime` ends it. The online interval can be judged only from
 * the times that `takeOnlineClock` leaves in the `SDKManager`.
 */
#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "net/api/api_manager.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ad_gates.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {

using ad_clock::nowMinutes;
using ad_clock::nowSeconds;
using rule_text::saturated;

namespace {

constexpr engine::Stored<int> kRemoval{"key_mem_rm_ads"};
// Bits 1, 2 and 4 last, and 8 marks a timed removal. Only 2 and 4 grant rewards without an ad: a
// stored 9 removes ads but still asks for one before a reward.
constexpr int kFreeRewardBits = 2 | 4, kPermanentBits = 1 | kFreeRewardBits, kTimedBit = 8;
constexpr engine::Stored<int> kTimedHours{"key_mem_rm_time_ads"}, kTimedStartSeconds{"key_mem_rm_timebuy_ads"};
constexpr engine::Stored<int> kIntervalMinutes{"ads_remove_inval"}, kIntervalBegin{"ads_remove_inval_tbegin"};
constexpr engine::Stored<int> kNoAdsStartMinute{"time_start_noads_fi"};

constexpr int kNoAdsMinutes = 240;
constexpr float kExpiryCheckSeconds = 5;
constexpr int kOnlineClockTries = 4;
constexpr float kOnlineClockRetrySeconds = 60;

/// Gives the online minute.
int takeOnlineClock(std::int64_t millis) {
  const int minute = saturated(millis / 60000);
  if (SDKManager* shell = SDKManager::Instance.get()) {
    shell->timeOnline = minute;
    // The device's minute is kept beside the online one, since `isRemoveAdsInterval` needs the
    // pair to judge a later moment.
    shell->timeWhenGetOnline = saturated(nowMinutes());
  }
  return minute;
}

}  // namespace

bool AdsHelper::isRemoveAds(int flagCheckGift) {
  const int removal = kRemoval();
  if (AdsHelper* ads = Instance.get()) {
    // The question also keeps the facade's copy in step. Without the timed bit both fields become
    // 0, which stops the check in `onFrame`; with it they are filled if no start is held, so 2
    // hours become 7200.
    if (!(removal & kTimedBit)) {
      ads->flagTimeRmAd = ads->timeRmAd = 0;
    } else if (ads->flagTimeRmAd <= 0) {
      ads->flagTimeRmAd = kTimedStartSeconds();
      ads->timeRmAd = saturated(kTimedHours() * 3600LL);
    }
  }
  return flagCheckGift == 1 ? (removal & kFreeRewardBits) != 0 : removal > 0;
}

void AdsHelper::setRemoveAds(int flag, int hours, int startSeconds) {
  if (flag <= 0) return;
  AdsHelper* ads = Instance.get();
  if (hours > 0) {
    flag = kTimedBit;
    kTimedHours.set(hours);
    kTimedStartSeconds.set(startSeconds < 10000 ? saturated(nowSeconds()) : startSeconds);
    if (ads) {
      ads->flagTimeRmAd = kTimedStartSeconds();
      ads->timeRmAd = saturated(hours * 3600LL);
    }
  }
  // Adding the bit keeps what is already stored: 1 becomes 9 with a timed removal, and
  // `ResetAdsTime` brings it back to 1.
  kRemoval.set(kRemoval() | flag);
  engine::prefs().commit();

  GameHelper::setRemoveAds4OpenAds(true);
  if (!ads) return;
  ads->hideBanner();
  ads->hideBannerCollapse();
  ads->hideBannerRect();
}

void AdsHelper::onFrame() {
  if (flagTimeRmAd <= 0 || timeRmAd <= 0) return;
  time4CheckTimeRm += engine::Time::delta();
  if (time4CheckTimeRm < kExpiryCheckSeconds) return;
  time4CheckTimeRm = 0;
  const std::int64_t sinceStart = ad_clock::sinceMark(kTimedStartSeconds, nowSeconds());
  // Read again because `sinceMark` may have moved a start that lay ahead to now.
  flagTimeRmAd = kTimedStartSeconds();
  if (sinceStart >= timeRmAd) ResetAdsTime();
}

void AdsHelper::ResetAdsTime() {
  flagTimeRmAd = timeRmAd = 0;
  kTimedStartSeconds.set(0);
  kTimedHours.set(0);
  kRemoval.set(kRemoval() & kPermanentBits);
  engine::prefs().commit();
  if (kRemoval() == 0) GameHelper::setRemoveAds4OpenAds(false);
}

void AdsHelper::removeAdsWithTimeInterval(int hours, engine::Callback<bool> result) {
  Myapi::ApiManager::getTimeOnline(owned([hours, result](bool success, std::int64_t millis) {
    result(success);
    if (!success) return;
    kIntervalBegin.set(takeOnlineClock(millis));
    kIntervalMinutes.set(saturated(hours * 60LL));
  }));
}

void AdsHelper::checkRemoveAdsInterval() {
  if (kIntervalMinutes() <= 0) return;
  ++countTryCheckRemoveInterval;
  Myapi::ApiManager::getTimeOnline(owned([this](bool success, std::int64_t millis) {
    // A failed request is repeated after a minute until the count reaches 4, so the check at the
    // start makes four requests at most.
    if (success) {
      takeOnlineClock(millis);
    } else if (countTryCheckRemoveInterval < kOnlineClockTries) {
      after(kOnlineClockRetrySeconds, [this] { checkRemoveAdsInterval(); });
    }
  }));
}

bool AdsHelper::isRemoveAdsInterval() const {
  const SDKManager* shell = SDKManager::Instance.get();
  if (!shell || cfStatusRemoveAdsInterval != 1) return false;
  return OnlineInterval{kIntervalBegin(), kIntervalMinutes(), shell->timeOnline, shell->timeWhenGetOnline}.runsAt(
      nowMinutes());
}

void AdsHelper::settleStoredStarts() {
  ad_clock::sinceMark(kNoAdsStartMinute, nowMinutes());
  ad_clock::sinceMark(kTimedStartSeconds, nowSeconds());
}

void AdsHelper::setStartTimeNoAds() { kNoAdsStartMinute.set(saturated(nowMinutes())); }
// The last minute counts: 240 minutes after the start is still free of ads, 241 is not.
bool AdsHelper::isNoAdsTime() const { return ad_clock::sinceMark(kNoAdsStartMinute, nowMinutes()) <= kNoAdsMinutes; }

bool AdsHelper::isDisableAds(int format) const {
  // A clear bit switches its format off. With a mask of 5, banners (1) and rewarded ads (4) are on
  // and interstitials (2) are off. A number outside the enum is never reported as disabled.
  return format >= kBanners && format <= kRewarded && !(currConfig.maskAdsStatus & 1 << format);
}

}  // namespace zuvizi::sdk
