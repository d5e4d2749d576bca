#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "platform/attribution_sdks.hpp"

namespace zuvizi::sdk {

/// Starts the AppsFlyer SDK, and tells the shell and the event log where this install came from.
class AppsFlyerHelperScript : public engine::Component {
 public:
  static inline engine::Ref<AppsFlyerHelperScript> Instance;

  std::string devKey;
  std::string appID;
  std::string serviceHost;
  bool isDebug = false;
  bool getConversionData = false;
  int isLogCon = 1;  ///< How many more conversion records may go to the event log in this run.

  static void logEvent(const std::string& eventName, const platform::TextParams& dicPrams = {});

  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

  void onCreate() override;
  void onStart() override;
};

}  // namespace zuvizi::sdk
