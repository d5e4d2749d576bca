/*
 * Brings the app shell up and ties its parts to the engine's callbacks. onCreate claims the single
 * Instance and loads the session's state from stored values; onStart relies on that state as it
 * starts the splash, the logs, the notifications and the consent step. From then on onFrame counts
 * level time and steps the first-ad and overlay guards, while onPause settles the overlay and the
 * taps on ads. Delayed work runs as routines.
 */
#include "sdk/shell/sdk_manager.hpp"

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/render/screen_capture.hpp"
#include "platform/android/utility_plugin.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/analytics/adjust_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/notify_object.hpp"
#include "sdk/shell/popups/language_and_age.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

using engine::Stored;

constexpr Stored<int> kInstallVersion{"mem_ver_app_ins", -1};
constexpr Stored<int> kLastDay{"mem_day_4new", -1}, kLastMonth{"mem_month_4new", -1}, kLastYear{"mem_year_4new", -1};

constexpr const char* kNotificationTable = "LocalNotify/Android/dataNotify.json";
constexpr float kNotificationSeconds = 10;
constexpr float kNativePreloadSeconds = 3;

// Kept once per world, so those who raise an event and those who listen reach the same object
// through the static accessors.
struct ShellEvents {
  engine::Event<> splashEnded;
  engine::Event<int> languageAndAgeEnded;
};

/// A clock that was set back makes no new day.
bool isNewDay() {
  const platform::DateTime today = engine::host().clock.localNow();
  // Compared by year, then month, then day, so the 31st of March comes before the 1st of April.
  // The defaults of -1 make the first run a new day.
  if (std::tuple(kLastYear(), kLastMonth(), kLastDay()) >= std::tuple(today.year, today.month, today.day)) return false;
  engine::log("didaz: SdkManager new day");
  kLastDay.set(today.day);
  kLastMonth.set(today.month);
  kLastYear.set(today.year);
  return true;
}

void preloadLanguagePopupAd() {
  if (AdsHelper::Instance) AdsHelper::Instance->loadNative(WrapperChoiseLang::kNativePlacement, true);
}

}  // namespace

engine::Event<>& SDKManager::CBFinishloadDing() { return engine::perWorld<ShellEvents>().splashEnded; }

engine::Event<int>& SDKManager::CBFinishShowLanAge() { return engine::perWorld<ShellEvents>().languageAndAgeEnded; }

void SDKManager::onCreate() {
  platform::setLogThreshold(isDisableLog ? platform::LogLevel::Exception : platform::LogLevel::Info);
  // A second manager leaves before countSession, so it neither counts another session nor replaces
  // the Instance.
  if (Instance) {
    setEnabled(false);
    return object().destroy();
  }
  Instance = this;
  object().keepAcrossScenes();

  countSession();
  mediaType = static_cast<MediaSourceType>(ShellKeys::kMediaType());
  mediaCampain = ShellKeys::kMediaCampaign();
  totalTimePlayGame = ShellKeys::kTotalPlaySeconds();
  GameRes::transLevelOld2New();
  // isNewDay stores today's date as it answers, and a second call would give false. Later steps
  // must read the flag instead.
  flagNewDay = isNewDay();
  // A stored 1 means that the last process ended inside a level; onStart then closes that level as
  // terminated.
  statusCheckFollowPlay = ShellKeys::kLevelRunning();

  // The low-memory work is posted to the main thread and not run inside the receiver. Messages
  // with other names are ignored.
  const auto receive = [lowMemory = owned(&SDKManager::OnLowMemory)](const std::string& method, const auto&) {
    if (method == "OnLowMemory") engine::postToMainThread(lowMemory);
  };
  messages_ = engine::host().java.receiveMessages(plugin::Android::kShellObject, receive);
}

void SDKManager::countSession() {
  // The cap comes before the addition, so a count at the int maximum stays there and does not
  // overflow.
  counSessionGame = std::min(ShellKeys::kSessionCount(), std::numeric_limits<int>::max() - 1) + 1;
  ShellKeys::kSessionCount.set(counSessionGame);
  // Written in the first session only, so later updates leave the installed version as it was.
  if (counSessionGame == 1) kInstallVersion.set(AppConfig::verapp);
  engine::log("didaz: ver app install={}", kInstallVersion());
}

void SDKManager::onStart() {
  engine::log("didaz: sdkmanager Start deviceUniqueIdentifier={}", engine::host().device.uniqueId());
  decideOnFirstOpenWait();
  startSplash();
  start(logLogin());
  loadMoreGame();
  downMoreGame();
  logRetention();
  start(scheduleNotifications());
  if (statusCheckFollowPlay == 1) onEndGame(LevelPassStatus::EndOther, "terminate");
  checkShowCMP();
  if (isLanguageAgeStepOn()) AdsProcessCB::Instance().Enqueue(owned(preloadLanguagePopupAd), kNativePreloadSeconds);
}

void SDKManager::onFrame() {
  // Unscaled time keeps slow motion from shortening the count, and the check leaves out frames in
  // which the game stands still.
  if (statusCheckFollowPlay == 1 && isGameRunning()) duarationPlayLv += engine::Time::unscaledDelta();
  waitForFirstOpenAd();
  holdBeforeFirstOpenAd();
  releaseStuckAd();
  // Only the frame that brings the count to 0 hides the overlay. One raised by showWaitCommon,
  // which sets no count, is not taken away here.
  if (isShowWaitShowfull > 0 && --isShowWaitShowfull == 0) PopupShowFirstAds->hide();
}

void SDKManager::onPause(bool paused) {
  engine::log("didaz: sdkmanager OnApplicationPause={}", platform::flagText(paused));
  closeWaitShowFull();
  guardAdClickAcrossPause(paused);
}

// The login is logged after waits of 2.05 seconds in all, and pushMemLog follows 5 seconds later.
engine::Routine SDKManager::logLogin() {
  co_await engine::seconds(0.05f);
  co_await engine::seconds(2);
  Myapi::LogEventApi::Instance().logLogin();
  co_await engine::seconds(5);
  Myapi::LogEventApi::Instance().pushMemLog();
}

void SDKManager::logRetention() {
  // The flag is set only on a new day, since the exchange is not reached otherwise, and it limits
  // this manager to one retention event.
  if (!flagNewDay || std::exchange(isLogRetenrion, true)) return;
  engine::log("didaz: Adjust Helper log retention");
  AdjustHelper::LogEvent(AdjustEventName::Retention);
}

engine::Routine SDKManager::scheduleNotifications() {
  co_await engine::seconds(kNotificationSeconds);
  setUpNotifications(engine::findText(kNotificationTable));
}

void SDKManager::checkShowCMP() {
  engine::log("didaz: sdkmanager ShowCMP");
  GameHelper::showCMP();
}

void SDKManager::ShowCMPiOS() { GameHelper::showCMP(); }

void SDKManager::OnLowMemory() {
  FIRhelper::logEvent("app_low_mem");
  // The event above is logged either way; the stored setting decides only whether assets are
  // released.
  if (ShellKeys::kUnloadOnLowMemory()) engine::releaseUnusedAssets();
}

void SDKManager::Screenshot(TakeScreenShootCallback cb) {
  engine::log("didaz: Sdkmanager Screenshot");
  _cb = std::move(cb);
  engine::captureScreen(owned([this](engine::TexturePtr picture) { _cb(std::move(picture)); }));
}

}  // namespace zuvizi::sdk
