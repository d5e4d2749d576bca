/*
 * Turns typed C++ calls into static calls on the Java plug-in and converts the answers with
 * `resultAs`. Most go through `gameUtilWithActivity`, which puts the activity in front of the
 * arguments and passes them to `gameUtil`. `CurrentTimeMilisReal` addresses another Java class,
 * and `Share` builds an Android intent directly over the bridge. Nothing is caught on the way, so
 * callers that can do without a feature must handle the Java error themselves.
 */
#include "sdk/platform/game_helper_android.hpp"

#include "engine/scene/world.hpp"
#include "platform/android/utility_plugin.hpp"

namespace zuvizi::plugin::Android {
namespace {

using platform::JavaArgs;
using platform::JavaRef;
using platform::JavaValue;

// Looked up at each use, so no reference to the bridge is kept between calls.
platform::JavaBridge& java() { return engine::host().java; }

// The method is found by its name as text, so a name that does not match the Java side shows up
// only at run time.
JavaValue gameUtil(const std::string& method, const JavaArgs& args = {}) {
  return callPluginStatic(java(), kGameUtilClass, method, args);
}

JavaValue gameUtilWithActivity(const std::string& method, JavaArgs args = {}) {
  // The activity becomes the first Java parameter: `Vibrate(70, 40)` arrives as activity, 70, 40.
  // `args` is taken by value because it is changed here.
  args.insert(args.begin(), java().activity());
  return gameUtil(method, args);
}

}  // namespace

std::string GameHelperAndroid::getLanguageCode() {
  return resultAs<std::string>(gameUtilWithActivity("getLanguageCode"));
}

std::string GameHelperAndroid::getCountryCode(bool isRequestPermission) {
  return resultAs<std::string>(gameUtilWithActivity("getCountryCode", {isRequestPermission}));
}

void GameHelperAndroid::getAdsIdentify() { gameUtilWithActivity("getAdsIdentify"); }

void GameHelperAndroid::Vibrate(int amply, int lenght) { gameUtilWithActivity("vibrate", {amply, lenght}); }

void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) { gameUtilWithActivity("setRemoveAds4OpenAds", {isRemove}); }

void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                        const std::string& aid) {
  // Four integers in a row are told apart by position alone, so the compiler would not notice two
  // of them swapped.
  gameUtilWithActivity("configAppOpenAd", {typeShow, showAtOpen, isShowFirst, deltaTimeShow, aid});
}

// Sent without the activity, like `isOpenAdLoaded`, `setAllowShowOpen` and `fixbugBanner`. Adding
// it would change the parameters that the Java method receives.
void GameHelperAndroid::showAppOpenAd(bool isShowFirst) { gameUtil("showAppOpenAd", {isShowFirst}); }

bool GameHelperAndroid::isOpenAdLoaded() { return resultAs<bool>(gameUtil("isOpenAdLoaded")); }

void GameHelperAndroid::setAllowShowOpen(bool allowed) { gameUtil("setAllowShowOpen", {allowed}); }

void GameHelperAndroid::appReview() { gameUtilWithActivity("appReview"); }

// The Java name differs from the C++ one and is case-sensitive; the same goes for
// "setupPushNotify" and "fixBannerBug" below.
void GameHelperAndroid::showCMP(bool istest) { gameUtilWithActivity("ShowconsentCMP", {istest}); }

void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
  gameUtilWithActivity("setupEnviromentNotify", {nameAc, nameIcon});
}

void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) {
  gameUtilWithActivity("setupPushNotify", {dataNoti});
}

int GameHelperAndroid::getFreeMem() { return resultAs<int>(gameUtilWithActivity("getFreeMem")); }

void GameHelperAndroid::switchFlash(bool isOn) { gameUtilWithActivity("switchFlash", {isOn}); }

void GameHelperAndroid::ScreenInfo() { gameUtilWithActivity("ScreenInfo"); }

void GameHelperAndroid::fixbugBanner() { gameUtil("fixBannerBug"); }

std::int64_t GameHelperAndroid::CurrentTimeMilisReal() {
  // `gameUtilWithActivity` is tied to `kGameUtilClass`, so the activity is passed by hand here.
  // Milliseconds since 1970 do not fit in 32 bits, hence the wide result.
  return resultAs<std::int64_t>(callPluginStatic(java(), kTimeUtilClass, "getTimeLocal", {java().activity()}));
}

void GameHelperAndroid::Share(const std::string& body, const std::string& subject, const std::string& url,
                              const std::vector<std::string>& /*filePaths*/, const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
  // Reads the names of actions and extras from the Intent class itself, so their text is not
  // repeated here.
  const auto constant = [](const std::string& name) { return java().staticField(kIntentClass, name); };
  const JavaRef intent = java().construct(kIntentClass);
  intent->call("setAction", {constant("ACTION_SEND")});
  intent->call("setType", {mimeType});
  intent->call("putExtra", {constant("EXTRA_SUBJECT"), subject});
  intent->call("putExtra", {constant("EXTRA_TEXT"), body});
  // Android expects a Uri object under this extra, not a text, so the address is parsed first.
  // With an empty `url` the extra is left out and only subject and body are shared.
  if (!url.empty()) intent->call("putExtra", {constant("EXTRA_STREAM"), java().callStatic(kUriClass, "parse", {url})});

  // `createChooser` wraps the intent in a second one that shows the app list under `chooserText`.
  // Without it the plain intent is started, and Android decides how to resolve it.
  const JavaValue started = chooser ? java().callStatic(kIntentClass, "createChooser", {intent, chooserText}) : intent;
  java().activity()->call("startActivity", {started});
}

}  // namespace zuvizi::plugin::Android
