/*
 * Decides whether the game waits for a first-open ad, runs that wait, and then shows the ad or
 * lets the game go on. The end of the splash makes one attempt through checShowFirst, while
 * waitForFirstOpenAd polls for a loaded ad beside it; both lead to doShowFirst. They share
 * tcheckFirstShow, the seconds waited so far, and isAllowShowFirstOpen, which gates the polling.
 * An interstitial found by the polling first passes through stateShowFirstAds, which lets
 * holdBeforeFirstOpenAd keep a popup up for a second.
 */
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/platform/open_ad_type.hpp"
#include "sdk/shell/popups/language_and_age.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/shell_keys.hpp"
#include "sdk/shell/splash_loading_ctr.hpp"

namespace zuvizi::sdk {
namespace {

using platform::flagText;

/// As a time already waited, this ends the wait for good.
constexpr float kWaitOver = 10000;
constexpr float kCheckSeconds = 0.5f;
constexpr float kHoldSeconds = 1;
/// How long the plug-in's own ad has before an interstitial may take its place.
constexpr float kPluginHeadStartSeconds = 12;
// The first-open rule ("cf_open_ad_show_firstopen"), which `isShowOpenAds` answers for the first open once an
// open ad is due. The two tests below read it apart, though both turn on 2.
/// From this answer up, the shell waits for a first-open ad at all.
constexpr int kLeastRuleToWait = 2;
/// With this rule the wait goes on after the splash, until its time runs out.
constexpr int kRuleToWaitAfterSplash = 2;

bool isInterstitialLoaded() { return AdsHelper::Instance->isFull4Show(AdsBase::PLFullSplash, true, true); }

}  // namespace

void SDKManager::decideOnFirstOpenWait() {
  if (AdsHelper::isRemoveAds(0)) {
    engine::log("didaz: sdkmanager removeads not show first");
    tcheckFirstShow = kWaitOver;
  } else if (const int rule = AdsHelper::Instance ? AdsHelper::Instance->isShowOpenAds(true) : 0;
             rule < kLeastRuleToWait) {
    engine::log("didaz: ads open sdkmanager isshowopen={}", rule);
    tcheckFirstShow = kWaitOver;
  }
}

void SDKManager::startSplash() {
  // Leaves before the setAllowShowOpenAd(false) below: onSplashFinishLoding has just passed true,
  // and falling through would take that back with no later splash end to restore it.
  if (flagShowSplashLoading == 0) return onSplashFinishLoding(false);
  if (flagShowSplashLoading == 1) {
    engine::Object& splash = engine::instantiate(engine::findTemplate(SplashLoadingCtr::kResource), &*CanvasLoading);
    splashLoadingCtr = splash.require<SplashLoadingCtr>();
    splashLoadingCtr->showLoading(static_cast<float>(ShellKeys::kSplashSeconds()), 0, 2);
  } else {
    engine::log(
        "didaz: sdkmanager let call when finish loading onSplashFinishLoading "
        "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    isAllowShowFirstOpen = false;
  }
  GameHelper::Instance->setAllowShowOpenAd(false);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
  if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
  CBFinishloadDing()();
  GameHelper::Instance->setAllowShowOpenAd(true);
  checShowFirst();
  beginLanguageAgeStep();
}

void SDKManager::checShowFirst() {
  const int inFirstSession = ShellKeys::kOpenAdInFirstSession();
  engine::log("didaz: SdkManager checShowFirst onfn loading isfirst={}, counSessionGame={}", inFirstSession,
              counSessionGame);
  // From the second session on the stored setting no longer matters; in the first it has to be 1,
  // and a count of 0 makes no attempt.
  if (counSessionGame > 1 || (counSessionGame == 1 && inFirstSession == 1)) doShowFirst(false, false);
  if (AdsHelper::Instance && AdsHelper::Instance->currConfig.OpenAdIsShowFirstOpen != kRuleToWaitAfterSplash) {
    isAllowShowFirstOpen = false;
  }
}

// Returns true only when showAppOpenAdFirst took the ad up. isAdsShowFirsted is true while the
// first ad is still due; onFirstAdShow clears it. The early return leaves the game as it stands,
// whereas a failed attempt calls releaseGame, so a caller that has stopped the game must allow for
// both.
bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
  engine::log("didaz: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}",
              flagText(isSetAllowShowFirst), flagText(isAllow), flagText(isAdsShowFirsted));
  const bool adsRemoved = AdsHelper::isRemoveAds(0);
  if (adsRemoved) isAllowShowFirstOpen = false;
  if (adsRemoved || !isAdsShowFirsted) return false;

  if (AdsHelper::Instance && !AdsHelper::Instance->isShowFulled) {
    if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
    if (GameHelper::Instance->showAppOpenAdFirst()) {
      engine::log("didaz: doShowFirst show");
      tcheckFirstShow = kWaitOver;
      pauseForAd();
      return true;
    }
    engine::log("didaz: doShowFirst not show");
    flagTimeScale = 0;
  }
  releaseGame();
  return false;
}

void SDKManager::onFirstAdShow() {
  isAdsShowFirsted = false;
  tcheckFirstShow = kWaitOver;
}

// The order settles conflicts: a stored 1 asks for the splash even when ads are removed. Without
// an AdsHelper the answer is yes as well.
bool SDKManager::isShowSplash() const {
  if (engine::prefs().getInt(AdKeys::kOpenAdShowAt, -1) == 1) return true;
  if (AdsHelper::isRemoveAds(0)) return false;
  return !AdsHelper::Instance || AdsHelper::Instance->isShowOpenAds(true) <= 0;
}

void SDKManager::waitForFirstOpenAd() {
  if (!AdsHelper::Instance) return;
  const ObjectAdsCf& config = AdsHelper::Instance->currConfig;
  // Capped so that kWaitOver reaches the limit whatever is configured: 20000 becomes 10000, and
  // the test below then ends the wait.
  const float limit = std::min(static_cast<float>(config.OpenAdTimeWaitShowFirst), kWaitOver);
  if (tcheckFirstShow >= limit) return;

  // Counted before isAllowShowFirstOpen is looked at, so seconds spent under the splash use up the
  // wait too.
  tcheckFirstShow += isGameRunning() ? engine::Time::delta() : engine::Time::unscaledDelta();
  if (AdsHelper::Instance->isShowFulled) {
    tcheckFirstShow = kWaitOver;
    return;
  }
  // The frame that reaches the limit gets its check even within half a second of the previous one.
  // With a limit of 10 and a check at 9.8, the one at 10 still runs, and it is the last.
  const bool waitIsOver = tcheckFirstShow >= limit;
  if (tcheckFirstShow - tpreCheck < kCheckSeconds && !waitIsOver) return;
  tpreCheck = tcheckFirstShow;
  if (!isAllowShowFirstOpen) return;

  if (startsWithPluginAd(config.OpenAdShowtype)) return checkForPluginAd(config.OpenAdShowtype, waitIsOver);
  checkForInterstitial(config.OpenAdShowtype, waitIsOver);
}

void SDKManager::checkForInterstitial(int type, bool waitIsOver) {
  if (isInterstitialLoaded()) {
    // Starts the hold instead of the ad. The hold counts unscaled time because the time scale is
    // set to 0 here.
    stateShowFirstAds = 1;
    timeCount4ShowFirstAds = 0;
    tcheckFirstShow = kWaitOver;
    PopupShowFirstAds->show();
    engine::Time::setScale(0);
    engine::log("didaz: sdkmanager wait show first ok");
  } else if (waitIsOver && type == kInterstitialThenPlugin) {
    endWaitAndShow("Update4");
  }
}

// Both fallbacks need kPluginThenInterstitial. With a limit of 20 s, a loaded plug-in ad is taken
// at any check, a loaded interstitial from 12 s on, and at 20 s the attempt is made whatever is
// loaded. With a limit of 12 s or less the head start has no effect.
void SDKManager::checkForPluginAd(int type, bool waitIsOver) {
  if (GameHelper::Instance->isOpenAdLoaded()) {
    endWaitAndShow("Update1");
  } else if (type == kPluginThenInterstitial && waitIsOver) {
    endWaitAndShow("Update2");
  } else if (type == kPluginThenInterstitial && tcheckFirstShow >= kPluginHeadStartSeconds && isInterstitialLoaded()) {
    endWaitAndShow("Update3");
  }
}

void SDKManager::holdBeforeFirstOpenAd() {
  if (stateShowFirstAds != 1) return;
  timeCount4ShowFirstAds += engine::Time::unscaledDelta();
  // doShowFirst can return false without releasing the game, which checkForInterstitial has
  // frozen, so the release is repeated here.
  if (timeCount4ShowFirstAds >= kHoldSeconds && !endWaitAndShow("Update5")) releaseGame();
}

// Closes the wait and the hold before the attempt, so that neither starts another one on a later
// frame.
bool SDKManager::endWaitAndShow(std::string_view step) {
  tcheckFirstShow = kWaitOver;
  stateShowFirstAds = 0;
  engine::log("didaz: SdkManager doShowFirst {}", step);
  return doShowFirst(false, false);
}

}  // namespace zuvizi::sdk
