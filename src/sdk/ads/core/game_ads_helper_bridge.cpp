/*
 * Turns text messages from the Java side into calls on the ads, analytics and consent code.
 * `onCreate` registers for them, each one is passed on to the main thread, and `receive` looks its
 * name up in a table and runs the handler, at once or behind the queued ad events. The app-open
 * handlers choose between an app-open ad, an interstitial and the plug-in's own ad, while the
 * consent handlers raise `CBRequestGDPR`. Leaving the app and coming back share two watchdog
 * fields of `AdsHelper`: the first marks them, the second acts on the marks.
 */
#include "sdk/ads/core/game_ads_helper_bridge.hpp"

#include "engine/engine.hpp"
#include "platform/android/utility_plugin.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/network_keys.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/platform/game_helper_android.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {

using plugin::Android::kAdsBridgeObject;

namespace {

constexpr int kAppOpenRevenueType = 10;
constexpr int kAnyLevel = 99;

/// Values of `OpenAdShowtype`.
enum OpenAdType { kSplashFirst = 0, kSplashFirstAndOnReturn = 2, kPluginAsLastResort = 3 };

struct Consent {
  engine::Event<int, std::string> event;
};

// The callback captures nothing and looks `SDKManager` up when it runs. At a state that ends the
// show it undoes the `pauseForAd` made by `showOpenAd`.
bool showOpenInterstitial(AdsHelper& ads) {
  const auto resume = [](AD_State state) {
    if (endsShow(state) && SDKManager::Instance) SDKManager::Instance->resumeAfterAd();
  };
  return ads.showFull(AdsBase::PLFullSplash, kAnyLevel, 0, 0, true, false, engine::unowned(resume), false, false);
}

}  // namespace

engine::Event<int, std::string>& GameAdsHelperBridge::CBRequestGDPR() { return engine::perWorld<Consent>().event; }

void GameAdsHelperBridge::onCreate() {
  // The first component wins. A second one leaves before it registers, so no message is handled
  // twice.
  if (Instance) return;
  Instance = this;
  object().name = kAdsBridgeObject;

  const engine::Callback<const std::string&, const std::string&> deliver = owned(&GameAdsHelperBridge::receive);
  registration_ = engine::host().java.receiveMessages(
      kAdsBridgeObject, [deliver](const std::string& message, const platform::JavaArgs& args) {
        const std::string* text = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
        // The text is copied into the closure, because `text` points into `args`, which need not
        // outlive this call.
        engine::postToMainThread(
            engine::unowned([deliver, message, description = text ? *text : ""] { deliver(message, description); }));
      });
}

void GameAdsHelperBridge::receive(const std::string& message, const std::string& description) {
  using Bridge = GameAdsHelperBridge;
  struct Route {
    std::string_view message;
    void (Bridge::*handler)(const std::string&);
    bool queued;  ///< It goes behind the ad events that are already waiting.
  };
  // A null handler marks a message that is known but needs no action, so it causes no warning. The
  // Android and iOS names for consent share their handlers.
  static constexpr Route kRoutes[] = {
      {"showOpenAd", &Bridge::showOpenAd, true},
      {"showOpenAdsRe", &Bridge::showOpenAdsRe, true},
      {"onShowOpenNative", &Bridge::onShowOpenNative, true},
      {"onAdImpressionOpenNative", nullptr},
      {"onOpenAdPaidEvent", &Bridge::onOpenAdPaidEvent, true},
      {"requestIDFACallBack", &Bridge::requestIDFACallBack},
      {"gameIsBecomeActive", &Bridge::gameIsBecomeActive},
      {"gameIsResignActive", &Bridge::gameIsResignActive},
      {"AndroidCBOnShowCMP", &Bridge::AndroidCBOnShowCMP},
      {"iOSCBOnShowCMP", &Bridge::AndroidCBOnShowCMP},
      {"AndroidCBCMP", &Bridge::AndroidCBCMP},
      {"iOSCBCMP", &Bridge::AndroidCBCMP},
  };

  const Route* route = std::ranges::find(kRoutes, message, &Route::message);
  if (route == std::end(kRoutes)) return engine::logWarning("{} has no message {}", kAdsBridgeObject, message);
  if (!route->handler) return;
  // `description` is captured by value because a queued handler runs after `receive` has returned.
  // `route` points into the static table and stays valid.
  const auto handle = [this, route, description] { (this->*route->handler)(description); };
  route->queued ? AdsProcessCB::Instance().Enqueue(owned(handle)) : handle();
}

void GameAdsHelperBridge::showOpenAd(const std::string& description) {
  engine::log("didaz: ads open call _showOpenAds={}", description);
  AdsHelper* ads = AdsHelper::Instance.get();
  const bool isAdsShowing = ads && ads->count4AdShowing > 0;
  // A false flag holds back one message: it is read and set to true again in the same step, even
  // when an ad on the screen ends this call below. With no `GameHelper` the message is allowed.
  const bool allowed = !GameHelper::Instance || std::exchange(GameHelper::Instance->isAlowShowOpen, true);
  engine::log("didaz: ads open _showOpenAds isAdsShowing={}", platform::flagText(isAdsShowing));
  if (isAdsShowing || !allowed || !ads || ads->isShowOpenAds(false) <= 0) return;

  // Types 0 and 2 ask for the app-open ad first, other types for the interstitial. `||` asks for
  // the second only when the first is refused, so one message shows at most one of them.
  const int type = ads->currConfig.OpenAdShowtype;
  const bool shown = type == kSplashFirst || type == kSplashFirstAndOnReturn
                         ? ads->showOpenAds() || showOpenInterstitial(*ads)
                         : showOpenInterstitial(*ads) || ads->showOpenAds();
  if (shown && SDKManager::Instance) SDKManager::Instance->pauseForAd();
  if (!shown && type == kPluginAsLastResort) plugin::Android::GameHelperAndroid::showAppOpenAd(false);
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string& description) {
  const AdsHelper* ads = AdsHelper::Instance.get();
  // With a helper, only type 2 goes on. With none, `showOpenAd` shows nothing but still sets
  // `isAlowShowOpen` back to true.
  if (!ads || ads->currConfig.OpenAdShowtype == kSplashFirstAndOnReturn) showOpenAd(description);
}

void GameAdsHelperBridge::onShowOpenNative(const std::string& description) {
  if (description == "onFirstAdOpen" && SDKManager::Instance) SDKManager::Instance->onFirstAdShow();
}

// "precision;currency;micros"
void GameAdsHelperBridge::onOpenAdPaidEvent(const std::string& description) {
  // "1;USD;2500" gives precision 1, currency USD and 2500 micros. A text without exactly three
  // parts is dropped whole, while an unreadable number counts as 0. Micros are read as 64 bits,
  // since 32 would end near 2,147 units of the currency.
  const auto parts = platform::split(description, ';');
  if (parts.size() != 3) return;
  FIRhelper::logEventAdsPaidAdmob(kAppOpenRevenueType, AdsHelper::openAdUnitId(),
                                  platform::parseNumber(parts[0]).value_or(0), parts[1],
                                  platform::parseNumber<std::int64_t>(parts[2]).value_or(0));
  for (const char* event : {"show_ads_full_open", "show_ads_full_resume", "show_ads_full_imp_0_oad"}) {
    FIRhelper::logEvent(event);
  }
}

void GameAdsHelperBridge::requestIDFACallBack(const std::string& description) {
  engine::log("didaz: GameAdsHelperBridge requestIDFACallBack={}", description);
  // An answer that contains 3 is stored as 1, and any other as -1. `initAds` follows in both
  // cases, once the answer is stored.
  const bool allowed = rule_text::contains(description, "3");
  NetworkKeys::kTrackingAnswer.set(allowed ? 1 : -1);
  if (allowed && GameHelper::Instance) GameHelper::Instance->getAdsIdentify();
  if (AdsHelper::Instance) AdsHelper::Instance->initAds();
}

void GameAdsHelperBridge::gameIsResignActive(const std::string&) {
  engine::log("GameAdsHelperBridge gameIsResignActive");
  AdsHelper* ads = AdsHelper::Instance.get();
  if (!ads) return;
  // These are pointers so that the mark lands in the helper's own fields. A watchdog that is not
  // at 1 keeps its value.
  for (int* watchdog : {&ads->statuschekAdsFullErr, &ads->statuschekAdsGiftErr}) {
    if (*watchdog == 1) *watchdog = 2;
  }
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string&) {
  engine::log("GameAdsHelperBridge gameIsBecomeActive");
  const AdsHelper* ads = AdsHelper::Instance.get();
  if (!ads) return;
  for (const int watchdog : {ads->statuschekAdsFullErr, ads->statuschekAdsGiftErr}) {
    // A 2 is the mark left by `gameIsResignActive`. The check runs 2 seconds after the return, not
    // at once.
    if (watchdog == 2) after(2, [this] { waitCheckAdsCloseErr(); });
  }
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
  engine::log("GameAdsHelperBridge waitCheckAdsCloseErr");
  if (AdsHelper::Instance) AdsHelper::Instance->waitStatusAdsCloseErr();
}

void GameAdsHelperBridge::onshowCmp() { NetworkKeys::kConsentShown.set(1); }
void GameAdsHelperBridge::onNotShowCMP() { CBRequestGDPR()(kConsentFormShown, "0"); }

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& description) {
  engine::log("didaz: GameAdsHelperBridge AndroidCBOnShowCMP");
  // Stored before the event is raised, so a listener that reads the key already finds 1.
  onshowCmp();
  CBRequestGDPR()(kConsentFormShown, description);
}

void GameAdsHelperBridge::AndroidCBCMP(const std::string& description) {
  engine::log("didaz: GameAdsHelperBridge AndroidCBCMP={}", description);
  CBRequestGDPR()(kConsentAnswered, description);
}

}  // namespace zuvizi::sdk
