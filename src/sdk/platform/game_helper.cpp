/*
 * Keeps the device's identity in fields and storage, and passes device requests to the Java
 * plug-in through `GameHelperAndroid`. `onCreate` loads the stored values and registers the
 * receiver for plug-in messages; `onStart` then asks for whatever is still unknown. Answers come
 * in through the two `Handle` methods, which hand them to the main thread before a field or a
 * stored value changes. Links, vibration, review and consent are separate calls that do not depend
 * on that exchange.
 */
#include "sdk/platform/game_helper.hpp"

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "platform/android/utility_plugin.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/ads/core/network_keys.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper_android.hpp"
#include "sdk/shell/app_config.hpp"
#include "sdk/shell/localisation/mutil_language.hpp"

namespace zuvizi::sdk {
namespace {

using engine::Stored;
using plugin::Android::GameHelperAndroid;

constexpr Stored<std::string> kCountry{"mem_countryCode"};
constexpr Stored<std::string> kLanguage{"mem_languageCode"};
constexpr Stored<std::string> kAdvertisingId{"key_ads_identify"};
constexpr Stored<int> kVibration{GameHelper::KeyConfigVibrate, 1};
constexpr Stored<int> kTrackingRequestLevel{"lv_show_request_idfa"};

/// How the id of a device with limited tracking begins.
constexpr std::string_view kNoAdvertisingId = "0000000";

constexpr const char* kSocialAppPackage = "invalid.social.app";
constexpr const char* kFanpageAppLink = "social://page/{0}";
constexpr const char* kFanpageAddress = "https://social.invalid/{0}";

struct Vibration {
  int amplitude, millis;
};
constexpr int kDefaultAmplitude = -1;
/// In the order of `Type_vibreate`.
constexpr Vibration kVibrations[] = {{100, 200},
                                     {kDefaultAmplitude, 70},
                                     {kDefaultAmplitude, 60},
                                     {kDefaultAmplitude, 50},
                                     {70, 40},
                                     {85, 55},
                                     {100, 70},
                                     {60, 35}};

struct Consent {
  bool isShowCMP = false;  ///< The form has been asked for in this run.
};

}  // namespace

void GameHelper::onCreate() {
  // A second component stops here, and the same test in `onStart` keeps it from sending requests.
  if (Instance) return;
  Instance = this;
  deviceid = engine::host().device.uniqueId();
  countryCode = kCountry();
  AdsIdentify = kAdvertisingId();
  // Clearing the field makes the length test in `onStart` ask for the id anew.
  if (AdsIdentify.starts_with(kNoAdvertisingId)) AdsIdentify.clear();

  const auto receive = [this](const std::string& method, const platform::JavaArgs& args) {
    // Read before the name is looked at, so every message needs a first argument that converts to
    // text. Messages with other names have no effect.
    const auto text = plugin::Android::resultAs<std::string>(args.at(0));
    if (method == "HandleGetCountryCode") HandleGetCountryCode(text);
    if (method == "HandleGetAdsIdentify") HandleGetAdsIdentify(text);
  };
  // The receiver captures `this`, so the registration is held in `messages_` and given up in
  // `onDestroy`. It is in place before `onStart` asks anything, so the answers find it.
  messages_ = engine::host().java.receiveMessages(plugin::Android::kGameHelperObject, receive);

  getLanguageCode();
  // The fallback is for this field only; `getLanguageCode` has already stored the empty text. The
  // language is settled before `initRes` runs.
  if (languageCode.empty()) languageCode = CountryDefault;
  MutilLanguage::Instance().initRes();
}

void GameHelper::onStart() {
  if (Instance != this) return;
  // Uses the country remembered from an earlier run, if any. When a different one arrives,
  // `takeCountryCode` configures the ads again.
  if (AdsHelper::Instance) AdsHelper::Instance->configWithRegion(false);
  // A stored country such as "us" is kept without asking again.
  if (countryCode.empty() || countryCode == CountryDefault) getCountryCode();
  if (AdsIdentify.size() < 2) getAdsIdentify();
}

void GameHelper::getLanguageCode() {
  languageCode = platform::lowerCase(GameHelperAndroid::getLanguageCode());
  kLanguage.set(languageCode);
  engine::log("didaz: getLanguageCode={}", languageCode);
}

// The returned text is dropped; the code that counts arrives later in `HandleGetCountryCode`.
void GameHelper::getCountryCode() { GameHelperAndroid::getCountryCode(false); }

void GameHelper::getAdsIdentify() {
  engine::log("didaz: call getAdsIdentify");
  GameHelperAndroid::getAdsIdentify();
}

void GameHelper::HandleGetCountryCode(std::string description) {
  // May run off the main thread, so it works only on its own copy of the text and leaves the
  // fields to the posted task.
  engine::postToMainThread(owned([this, code = platform::lowerCase(description)] { takeCountryCode(code); }));
}

void GameHelper::takeCountryCode(const std::string& code) {
  // Sets the new code and compares the old one in a single step, before the services below are
  // called. From "us" to "us" gives false: the code is stored and `checkcounty` runs, but the ads
  // are not configured again.
  const bool changed = std::exchange(countryCode, code) != code;
  engine::log("didaz: countryCode={}", code);
  kCountry.set(code);
  if (FIRhelper::Instance) FIRhelper::Instance->checkcounty();
  if (changed && AdsHelper::Instance) AdsHelper::Instance->configWithRegion(false);
}

void GameHelper::HandleGetAdsIdentify(std::string description) {
  engine::postToMainThread(owned([this, id = std::move(description)] {
    AdsIdentify = id;
    engine::log("didaz: AdsIdentify={}", id);
    kAdvertisingId.set(id);
  }));
}

void GameHelper::gotoStore(const std::string& idapp) {
  // Encoded so that characters with a meaning in a link, such as "&" or "?", remain part of the
  // id.
  gotoLink(fmt::format(AppConfig::urlstore, platform::percentEncode(idapp)));
}

void GameHelper::gotoLink(const std::string& url) { engine::host().device.openUrl(url); }

std::string GameHelper::getlinkStore() const { return fmt::format(AppConfig::urlstore, AppConfig::appid); }

std::string GameHelper::getlinkHttpStore() const { return fmt::format(AppConfig::urlstorehttp, AppConfig::appid); }

void GameHelper::openFanpage(const std::string& pageid) {
  const std::string page = platform::percentEncode(pageid);
  // `GameHelperAndroid` answers false for every package, so on Android the web address is opened.
  const bool hasApp = checkPackageAppIsPresent(kSocialAppPackage);
  gotoLink(hasApp ? fmt::format(kFanpageAppLink, page) : fmt::format(kFanpageAddress, page));
}

bool GameHelper::checkPackageAppIsPresent(const std::string& package) const {
  return GameHelperAndroid::checkPackageAppIsPresent(package);
}

bool GameHelper::appReview() {
  try {
    GameHelperAndroid::appReview();
    // True means that the call into Java went through, not that the user left a review. Exceptions
    // other than `JavaError` still reach the caller.
    return true;
  } catch (const platform::JavaError&) {
    return false;
  }
}

void GameHelper::Vibrate(Type_vibreate type) {
  if (kVibration() == 0) return;
  // The enum value is the index: `Vib_Success` is 2 and gives the default amplitude for 60 ms. A
  // value past the end takes the last entry, and so does a negative one, which the cast makes very
  // large.
  const Vibration vibration = kVibrations[std::min(static_cast<std::size_t>(type), std::size(kVibrations) - 1)];
  try {
    GameHelperAndroid::Vibrate(vibration.amplitude, vibration.millis);
  } catch (const platform::JavaError&) {
    // A device that cannot vibrate plays on in silence.
  }
}

void GameHelper::ChangeSettingVibrate(bool value) { kVibration.set(value ? 1 : 0); }

bool GameHelper::showCMP() {
  // A reference into the kept state, so that setting it below lasts beyond this call.
  bool& requested = engine::perWorld<Consent>().isShowCMP;
  if (requested || NetworkKeys::kConsentShown() > 0) {
    // Returning false goes together with this notice, so the bridge hears at once that no form is
    // coming.
    GameAdsHelperBridge::onNotShowCMP();
    return false;
  }
  // Set before the call into Java: if that throws, the form still counts as asked for and the next
  // call takes the branch above.
  requested = true;
  GameHelperAndroid::showCMP(false);
  return true;
}

bool GameHelper::isRequestIDFA() {
  // The stored level is only logged; the answer does not depend on it.
  engine::log("didaz: requestIDFA lvshowrequest={}", kTrackingRequestLevel());
  return false;
}

void GameHelper::requestIDFA() { kTrackingRequestLevel.set(-1); }

std::int64_t GameHelper::CurrentTimeMilisReal() { return GameHelperAndroid::CurrentTimeMilisReal(); }

int GameHelper::getFreeMem() { return GameHelperAndroid::getFreeMem(); }

void GameHelper::switchFlash(bool isOn) { GameHelperAndroid::switchFlash(isOn); }

float GameHelper::getScreenWidth() { return engine::Screen::size().x; }

void GameHelper::pushNotify(int when, const std::string& title, const std::string& msg) {
  // Leaves a log line and schedules nothing.
  engine::log("didaz: pushNotify when={}, title={}, msg={}", when, title, msg);
}

}  // namespace zuvizi::sdk
