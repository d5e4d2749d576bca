/*
 * Picks the ad shown as the app opens: the plugin's own app-open ad, an interstitial, or one after
 * the other, according to the type stored in the preferences. loadAppOpenAdFull4First requests the
 * interstitial ahead of time, and showAppOpenAdFirst later shows it or hands over to the Android
 * side. Both first ask the ads helper whether a first-open ad is due. The other public methods
 * pass settings and questions on to GameHelperAndroid.
 */
#include "engine/engine.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/platform/game_helper_android.hpp"
#include "sdk/platform/open_ad_type.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

using plugin::Android::GameHelperAndroid;

constexpr int kAnyLevel = 99;  ///< Past every level gate of the interstitials.

int storedOpenAdType() { return engine::prefs().getInt(AdKeys::kOpenAdType); }

// True also promises that AdsHelper::Instance is set, and the callers below dereference it on the
// strength of that.
bool isFirstOpenAdDue() { return AdsHelper::Instance && AdsHelper::Instance->isShowOpenAds(true) > 0; }

/// The low-floor adapter shows no pair of ads, so only the facade's request can end with the second one's states.
AdCallBack resumeGameAtEnd(bool mayBePair) {
  return engine::unowned([mayBePair](AD_State state) {
    const bool ended = mayBePair ? endsShow(state) : state == AD_SHOW_FAIL || state == AD_CLOSE;
    // A show that fails may never report AD_SHOW, so the popup is hidden at an end as well.
    if (ended || state == AD_SHOW) SDKManager::Instance->PopupShowFirstAds->hide();
    if (ended) SDKManager::Instance->resumeAfterAd();
  });
}

}  // namespace

void GameHelper::configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid) {
  GameHelperAndroid::configAppOpenAd(typeShow, showat, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) { GameHelperAndroid::setRemoveAds4OpenAds(isRemove); }

bool GameHelper::isOpenAdLoaded() const { return GameHelperAndroid::isOpenAdLoaded(); }

void GameHelper::setAllowShowOpenAd(bool isShowopen) {
  SdkUtil::logd("GameHelper setAllowShowOpenAd={}", platform::flagText(isShowopen));
  GameHelperAndroid::setAllowShowOpen(isShowopen);
}

void GameHelper::setFlagAdShowing() {
  // With no ads helper there is no count to consult and opening is allowed, whatever
  // isAlowShowOpen says. Otherwise a single ad still counted is enough to forbid it.
  setAllowShowOpenAd(!AdsHelper::Instance || (AdsHelper::Instance->count4AdShowing <= 0 && isAlowShowOpen));
}

void GameHelper::loadAppOpenAdFull4First() {
  if (!isFirstOpenAdDue() || storedOpenAdType() == kPluginOpenAd) return;
  AdsHelper::Instance->loadFull4ThisTurn(AdsBase::PLFullSplash, true, GameRes::GetLevel(Level_type::Common), 0, false);
}

bool GameHelper::showAppOpenAdFirst() {
  engine::log("didaz: ads open showAppOpenAdFirst isAlowShowOpen={}", platform::flagText(isAlowShowOpen));
  // The exchange puts the flag back to true even while refusing, so a false holds back one call
  // only.
  if (!std::exchange(isAlowShowOpen, true) || !isFirstOpenAdDue()) return false;

  const int type = storedOpenAdType();
  // Types 0, 2 and 4 skip the interstitial and go to the plugin. Type 3 reaches the plugin only if
  // no interstitial starts, and type 1 or an unknown 7 never does. True stands for a started
  // interstitial alone: the result is false even when the plugin has been asked.
  if (!startsWithPluginAd(type) && showFirstOpenInterstitial()) return true;
  if (startsWithPluginAd(type) || type == kInterstitialThenPlugin) GameHelperAndroid::showAppOpenAd(true);
  return false;
}

bool GameHelper::showFirstOpenInterstitial() {
  AdsHelper& ads = *AdsHelper::Instance;
  const bool lowFloorFirst = ads.isNewlogFirtOpen == 1 && ads.adsAdmobMyLower;
  if (lowFloorFirst && ads.showFullOf(*ads.adsAdmobMyLower, AdsBase::PLFullSplash, resumeGameAtEnd(false))) return true;
  return ads.showFull(AdsBase::PLFullSplash, kAnyLevel, 0, 0, false, false, resumeGameAtEnd(true), false, false);
}

}  // namespace zuvizi::sdk
