/*
 * Plays the Java side of the utility plug-in, the game services and the parts of Android that the
 * game calls. Each class or object is a function from a method name and its arguments to a value,
 * registered with hub.java. Plain questions are answered by the return value, while the country,
 * the advertising id and the consent come as messages or callbacks. The state of app-open ads is
 * in the hub's shared AppOpenStandIn, which both the plug-in calls and the pause listener use.
 */
#include "platform/standin/utility_standins.hpp"

#include <fmt/format.h>

#include "platform/android/utility_plugin.hpp"
#include "platform/standin/app_open_standin.hpp"
#include "platform/standin/hub.hpp"
#include "platform/text.hpp"

namespace platform::standin {
namespace {

using namespace zuvizi::plugin::Android;
using Methods = JavaStandIn::Methods;

constexpr double kLookUpSeconds = 0.1, kConsentSeconds = 0.5;
constexpr const char* kConsentText = "placeholder-consent";

// Marked noreturn so that a function returning a value, such as resources, may end with this call.
[[noreturn]] void throwNoMethod(const std::string& method) { throw JavaError("no method " + method); }

bool isOneOf(std::string_view method, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, method) != names.end();
}

// Has no state but the function; whatever an object must remember is in that function's captures.
struct PlainObject final : JavaObject {
  explicit PlainObject(Methods methods) : methods(std::move(methods)) {}
  JavaValue call(const std::string& method, const JavaArgs& args) override { return methods(method, args); }
  const Methods methods;
};

JavaRef makeObject(Methods methods) { return std::make_shared<PlainObject>(std::move(methods)); }

/// A class whose methods do nothing that the call log does not show.
Methods accepting(std::vector<std::string> names) {
  // With an empty list every call throws, which suits objects that are only passed around.
  return [names](const std::string& method, const JavaArgs&) -> JavaValue {
    if (std::ranges::find(names, method) == names.end()) throwNoMethod(method);
    return {};
  };
}

std::string country(const Hub& hub) { return upperCase(hub.settings.text("country", "us")); }

std::string language(const Hub& hub) { return hub.settings.text("language", "en"); }

/// The same for all the life of an install, and not the device id.
std::string advertisingId(const Hub& hub) {
  // The salts make the two halves differ although both come from the same device id.
  const auto scrambled = [&](const char* salt) { return std::hash<std::string>()(hub.device.uniqueId() + salt); };
  std::string id = fmt::format("{:016x}{:016x}", scrambled("high"), scrambled("low"));
  // Each position counts the dashes already put in, so they must go in ascending order. The 32
  // digits become groups of 8, 4, 4, 4 and 12.
  for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, "-");
  return id;
}

void sendAdvertisingId(Hub& hub) {
  // Goes to the game helper object for both callers, even for deviceUtil, which has a listener of
  // its own.
  hub.java.sendMessage(kGameHelperObject, "HandleGetAdsIdentify", advertisingId(hub), kLookUpSeconds);
}

JavaValue gameUtil(Hub& hub, const std::string& method, const JavaArgs& args) {
  auto& openAd = hub.shared<AppOpenStandIn>();
  if (method == "getLanguageCode") return language(hub);
  // Half of the device's memory, so 4096 MB in all reports 2048 free.
  if (method == "getFreeMem") return hub.device.memoryMegabytes() / 2;
  if (method == "isOpenAdLoaded") return openAd.isLoaded();

  if (method == "getCountryCode") {
    hub.java.sendMessage(kGameHelperObject, "HandleGetCountryCode", country(hub), kLookUpSeconds);
  } else if (method == "getAdsIdentify") {
    sendAdvertisingId(hub);
  } else if (method == "ShowconsentCMP") {
    // Two messages: that the form is shown, with no delay given, and the consent itself half a
    // second later.
    hub.java.sendMessage(kAdsBridgeObject, "AndroidCBOnShowCMP", "0");
    hub.java.sendMessage(kAdsBridgeObject, "AndroidCBCMP", kConsentText, kConsentSeconds);
  } else if (method == "configAppOpenAd") {
    // The arguments at 0 and 3 are not read.
    openAd.configure({argument<int>(args, 1), argument<int>(args, 2), argument<int>(args, 4)});
  } else if (method == "setRemoveAds4OpenAds") {
    openAd.adsRemoved = argument<int>(args, 1) != 0;
  } else if (method == "setAllowShowOpen") {
    openAd.allowedOnResume = argument<bool>(args, 0);
  } else if (method == "showAppOpenAd") {
    // These are known but do nothing and return an empty value. A name outside the list throws, so
    // a new plug-in method has to be added here or given a branch.
    openAd.show(argument<bool>(args, 0));
  } else if (!isOneOf(method, {"vibrate", "appReview", "setupEnviromentNotify", "setupPushNotify", "switchFlash",
                               "ScreenInfo", "fixBannerBug"})) {
    throwNoMethod(method);
  }
  return {};
}

JavaValue deviceUtil(Hub& hub, const JavaRef& listener, const std::string& method) {
  if (method == "getLanguageCode") return language(hub);
  if (method == "getCountryCode") {
    hub.java.callBack(listener, "ongetCountry", {country(hub)}, kLookUpSeconds);
  } else if (method == "getAdsIdentify") {
    sendAdvertisingId(hub);
  } else {
    throwNoMethod(method);
  }
  return {};
}

JavaValue resources(const std::string& method, const JavaArgs& args) {
  constexpr int kNavigationBarId = 1, kNavigationBarPixels = 72;
  // As in Android, identifier 0 means that there is no such resource. Only the navigation bar's
  // height is known: its name gives 1, and 1 gives 72 pixels. A size asked for any other
  // identifier ends in the throw below.
  if (method == "getIdentifier")
    return argument<std::string>(args, 0) == "navigation_bar_height" ? kNavigationBarId : 0;
  if (method == "getDimensionPixelSize" && argument<int>(args, 0) == kNavigationBarId) return kNavigationBarPixels;
  throwNoMethod(method);
}

}  // namespace

void installUtilityPlugins(Hub& hub) {
  // bind_front stores copies of its arguments, so std::ref is needed to reach the hub itself.
  hub.java.defineStatics(kGameUtilClass, std::bind_front(gameUtil, std::ref(hub)));
  hub.pauseListeners.push_back([&hub](bool paused) { hub.shared<AppOpenStandIn>().onPause(paused); });

  hub.java.defineStatics(kTimeUtilClass, [&hub](const std::string& method, const JavaArgs&) -> JavaValue {
    if (method != "getTimeLocal") throwNoMethod(method);
    return hub.clock.localMillis();
  });
  hub.java.defineClass(kDeviceUtilClass, [&hub](const JavaArgs& args) {
    // The second constructor argument is the listener. Each object keeps its own, because the
    // arguments last only for the constructor call.
    return makeObject([&hub, listener = argument<JavaRef>(args, 1)](const std::string& method, const JavaArgs&) {
      return deviceUtil(hub, listener, method);
    });
  });
  hub.java.defineStatics(kGameServicesClass, accepting({"login", "submitScore", "showLeaderBoard"}));
}

void installAndroidSystem(Hub& hub) {
  // Unlike the classes above, the activity answers a method it does not know with an empty value
  // instead of throwing.
  hub.java.defineActivity([&hub](const std::string& method, const JavaArgs& args) -> JavaValue {
    if (method == "getResources") return makeObject(resources);
    if (method == "getWindow") return makeObject(accepting({}));
    if (method == "runOnUiThread") hub.java.callBack(argument<JavaRef>(args, 0), "run");
    return {};
  });

  hub.java.defineClass(kIntentClass, [](auto&) { return makeObject(accepting({"setAction", "setType", "putExtra"})); });
  // The chooser is the very intent that was passed in, so whatever then starts it sees the
  // original object.
  hub.java.defineStatics(kIntentClass, [](const std::string& method, const JavaArgs& args) -> JavaValue {
    if (method != "createChooser") throwNoMethod(method);
    return argument<JavaRef>(args, 0);
  });
  hub.java.defineField(kIntentClass, "ACTION_SEND", "android.intent.action.SEND");
  // SUBJECT, for example, defines EXTRA_SUBJECT as android.intent.extra.SUBJECT.
  for (const std::string extra : {"SUBJECT", "TEXT", "STREAM"}) {
    hub.java.defineField(kIntentClass, "EXTRA_" + extra, "android.intent.extra." + extra);
  }
  hub.java.defineStatics(kUriClass, [](const std::string& method, const JavaArgs&) -> JavaValue {
    if (method != "parse") throwNoMethod(method);
    return makeObject(accepting({}));
  });
}

}  // namespace platform::standin
