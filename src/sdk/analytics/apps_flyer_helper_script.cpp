/*
 * Starts the AppsFlyer SDK and turns its conversion report into the install's media source and
 * campaign. onStart registers the callbacks, and the SDK later calls onConversionDataSuccess with
 * JSON text. That parses the text, updates and stores the shell's attribution if there is a shell,
 * and forwards the record to the event log while isLogCon allows. The other callbacks write only
 * to the SDK's debug log.
 */
#include "sdk/analytics/apps_flyer_helper_script.hpp"

#include "engine/engine.hpp"
#include "platform/json.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

using platform::AppsFlyer;
using platform::dumpJson;
using platform::Json;

// By the numbers of `MediaSourceType`.
constexpr const char* kSourceNames[] = {
    "googleadwords_int", "mintegral_int",      "applovin_int",   "Facebook_Ads",
    "unityads_int",      "af_cross_promotion", "ironsource_int", "bytedanceglobal_int",
    "restricted",        "Apple_Search_Ads",   "UnKnown"};

// The first ending that matches decides.
constexpr std::pair<const char*, MediaSourceType> kSourceEndings[] = {
    {"googleadwords_int", MediaSourceType::googleadwords_int},
    {"mintegral_int", MediaSourceType::mintegral_int},
    {"applovin_int", MediaSourceType::applovin_int},
    {"Facebook Ads", MediaSourceType::Facebook_Ads},
    {"unityads_int", MediaSourceType::unityads_int},
    {"af_cross_promotion", MediaSourceType::af_cross_promotion},
    {"ironsource_int", MediaSourceType::ironsource_int},
    {"bytedanceglobal_int", MediaSourceType::bytedanceglobal_int},
    {"restricted", MediaSourceType::googleadwords_int},
    {"Apple Search Ads", MediaSourceType::Apple_Search_Ads},
};

AppsFlyer& appsFlyer() { return engine::sdk<AppsFlyer>(); }

// A number outside the table is shown as digits: 6 gives "ironsource_int", while 42 gives "42".
std::string nameOf(MediaSourceType type) {
  const auto number = static_cast<int>(type);
  return number >= 0 && number < std::ssize(kSourceNames) ? kSourceNames[number] : std::to_string(number);
}

// Only the end of the name has to match, with the same letter case. The texts differ in places
// from those of nameOf: "Facebook Ads" is recognised with its space, but not "Facebook_Ads".
MediaSourceType sourceOf(const std::string& name) {
  for (const auto& [ending, type] : kSourceEndings) {
    if (name.ends_with(ending)) return type;
  }
  return MediaSourceType::UnKnown;
}

std::string textOf(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return std::string(platform::flagText(value.get<bool>()));
  // A string is taken out directly, since dumping it as JSON would put quotes around it.
  return value.is_string() ? value.get<std::string>() : dumpJson(value);
}

void attributeInstall(const Json& data, SDKManager& shell) {
  // Only the name starts afresh. Without a "media_source" member, mediaType keeps the value it
  // had.
  shell.mediaName = nameOf(MediaSourceType::UnKnown);
  if (const auto source = data.find("media_source"); source != data.end()) {
    // A source that is not a string leaves the name "UnKnown", which matches no ending, so the
    // type becomes UnKnown as well.
    if (source->is_string()) shell.mediaName = textOf(*source);
    shell.mediaType = sourceOf(shell.mediaName);
    ShellKeys::kMediaType.set(static_cast<int>(shell.mediaType));
  }
  if (const auto campaign = data.find("campaign"); campaign != data.end()) {
    shell.mediaCampain = textOf(*campaign);
    ShellKeys::kMediaCampaign.set(shell.mediaCampain);
  }
  // The remote configuration may have been parsed before this report came, so the ironSource logic
  // is switched off here too once another source is known.
  if (shell.mediaType != MediaSourceType::ironsource_int && AdsHelper::Instance) {
    AdsHelper::Instance->statusLogicIron = 0;
  }
}

void sendToEventLog(const Json& data) {
  Json record = Json::object();
  for (const auto& [name, value] : data.items()) {
    engine::log("didaz: AF data conversion key={}, value={}", name, textOf(value));
    // Every value is sent as text: null becomes an empty one, and nested data becomes its JSON.
    record[name + ' '] = textOf(value);  // The server knows each name with this space.
  }
  Myapi::LogEventApi::Instance().LogEvent(MyEventLog::AdsMaxConversionData, dumpJson(record), true);
}

}  // namespace

void AppsFlyerHelperScript::onCreate() {
  if (!Instance) Instance = this;
}

void AppsFlyerHelperScript::onStart() {
  AppsFlyer::ConversionListener listener;
  // Otherwise the listener stays empty, and no conversion report reaches this class.
  if (getConversionData) {
    listener = {owned(&AppsFlyerHelperScript::onConversionDataSuccess),
                owned(&AppsFlyerHelperScript::onConversionDataFail),
                owned(&AppsFlyerHelperScript::onAppOpenAttribution),
                owned(&AppsFlyerHelperScript::onAppOpenAttributionFailure)};
  }
  // The host and the listener are handed over before startSDK, so that they are in place when the
  // SDK begins to work.
  appsFlyer().setHost("", serviceHost);
  appsFlyer().startAdRevenue(isDebug);
  appsFlyer().initSDK(devKey, appID, std::move(listener));
  appsFlyer().setIsDebug(isDebug);
  appsFlyer().startSDK();
}

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const platform::TextParams& dicPrams) {
  appsFlyer().sendEvent(eventName, dicPrams);
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
  Json data = platform::parseJson(conversionData);
  // Anything but an object is treated as an empty one, so the member lookups below simply find
  // nothing.
  if (!data.is_object()) data = Json::object();

  SDKManager* shell = SDKManager::Instance.get();
  if (shell) attributeInstall(data, *shell);
  // Independent of the shell. With the initial 1, the first report is sent and later ones are not.
  if (isLogCon > 0) {
    sendToEventLog(data);
    --isLogCon;
  }
  if (shell) engine::log("didaz: AF mediaType={}, meiaCampain={}", nameOf(shell->mediaType), shell->mediaCampain);
}

void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
  appsFlyer().debugLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& attributionData) {
  appsFlyer().debugLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
  appsFlyer().debugLog("onAppOpenAttributionFailure", error);
}

}  // namespace zuvizi::sdk
