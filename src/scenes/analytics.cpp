/*
 * Adds the analytics components to one services object and fills in the attribution keys from the
 * host's settings, each with a fallback in code. The two `configure` overloads are told apart by
 * the component they take.
 */
#include "scenes/analytics.hpp"

#include "engine/engine.hpp"
#include "sdk/analytics/adjust_helper.hpp"
#include "sdk/analytics/analytic_common_param.hpp"
#include "sdk/analytics/apps_flyer_helper_script.hpp"
#include "sdk/analytics/fb_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/app_config.hpp"

namespace scenes {
namespace {

using namespace zuvizi::sdk;

// By the numbers of `AdjustEventName`, which has no 3.
constexpr const char* kAdjustEvents[] = {"AdsFull",   "AdsGift", "AdsTotal", "Unused",    "LevelFail",
                                         "LevelPass", "ResGet",  "ResSpend", "Retention", "LevelPlay"};

void configure(AppsFlyerHelperScript& appsFlyer, const platform::Settings& settings) {
  appsFlyer.devKey = settings.text("appsflyer_dev_key", "placeholder-dev-key");
  appsFlyer.appID = settings.text("appsflyer_app_id", AppConfig::appid);
  appsFlyer.serviceHost = settings.text("appsflyer_host", "attribution.pourhouse.invalid");
  appsFlyer.getConversionData = true;
}

void configure(AdjustHelper& adjust, const platform::Settings& settings) {
  adjust.appTokenAndroid = settings.text("adjust_app_token", "placeholder-app-token");
  // Starts from empty, so that a place in the list equals the place in the table. "LevelPass", at
  // 5, reads "adjust_token_LevelPass" and falls back on its own name. The entry at 3 must stay, or
  // all later ones would shift.
  adjust.listEvent.clear();
  for (const std::string name : kAdjustEvents) {
    adjust.listEvent.push_back({name, settings.text("adjust_token_" + name, name)});
  }
}

}  // namespace

void addAnalytics(engine::Object& services) {
  const platform::Settings& settings = engine::host().settings;
  services.add<AnalyticCommonParam>();
  configure(services.add<AdjustHelper>(), settings);
  configure(services.add<AppsFlyerHelperScript>(), settings);
  services.add<FIRhelper>();
  services.add<FBHelper>();
}

}  // namespace scenes
