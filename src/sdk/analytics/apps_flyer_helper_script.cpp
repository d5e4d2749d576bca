#include "sdk/analytics/apps_flyer_helper_script.hpp"

#include "engine/engine.hpp"

namespace zuvizi::sdk {
namespace {

using platform::AppsFlyer;

AppsFlyer& appsFlyer() { return engine::sdk<AppsFlyer>(); }

}  // namespace

void AppsFlyerHelperScript::onCreate() {
  if (!Instance) Instance = this;
}

void AppsFlyerHelperScript::onStart() {
  AppsFlyer::ConversionListener listener;
  if (getConversionData) {
    listener = {owned(&AppsFlyerHelperScript::onConversionDataSuccess),
                owned(&AppsFlyerHelperScript::onConversionDataFail),
                owned(&AppsFlyerHelperScript::onAppOpenAttribution),
                owned(&AppsFlyerHelperScript::onAppOpenAttributionFailure)};
  }
  appsFlyer().setHost("", serviceHost);
  appsFlyer().startAdRevenue(isDebug);
  appsFlyer().initSDK(devKey, appID, std::move(listener));
  appsFlyer().setIsDebug(isDebug);
  appsFlyer().startSDK();
}

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const platform::TextParams& dicPrams) {
  appsFlyer().sendEvent(eventName, dicPrams);
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string&) {}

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
