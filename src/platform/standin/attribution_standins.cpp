/*
 * Stands in for AppsFlyer and Adjust by writing their calls to the hub's call log. The one answer
 * that comes back is AppsFlyer's conversion data: initSDK stores the listener, startSDK schedules
 * the answer, and answerConversion delivers it a second later. initSDK therefore has to come
 * before startSDK, or there is no listener to answer.
 */
#include "platform/attribution_sdks.hpp"
#include "platform/standin/analytics_standins.hpp"

namespace platform::standin {
namespace {

constexpr double kConversionSeconds = 1;
constexpr const char* kOrganicInstall = R"({"af_status":"Organic"})";

// Unlike event parameters, these values are all text, so they go into the object as JSON strings.
Json toJson(const TextParams& params) {
  Json object = Json::object();
  for (const auto& [name, value] : params) object[name] = value;
  return object;
}

// Account keys stay out of the call log.
class AppsFlyerStandIn final : public AppsFlyer {
 public:
  explicit AppsFlyerStandIn(Hub& hub) : hub_(hub) {}

  void setHost(const std::string& prefix, const std::string& host) override { record("setHost", {prefix, host}); }
  void startAdRevenue(bool debug) override { record("startAdRevenue", {debug}); }
  void setIsDebug(bool debug) override { record("setIsDebug", {debug}); }
  void debugLog(const std::string& tag, const std::string& text) override { record("debugLog", {tag, text}); }

  // The first parameter is left unnamed and out of the record, which holds just the app id and
  // whether a success handler was given.
  void initSDK(const std::string&, const std::string& appId, ConversionListener listener) override {
    listener_ = std::move(listener);
    record("initSDK", {appId, listener_.conversionDataSuccess != nullptr});
  }

  void startSDK() override {
    record("startSDK");
    // Without a success handler nothing is scheduled, so the failure handler is not called either.
    if (listener_.conversionDataSuccess) hub_.onMainThread([this] { answerConversion(); }, kConversionSeconds);
  }

  void sendEvent(const std::string& name, const TextParams& params) override {
    record("sendEvent", {name, toJson(params)});
  }

  void logAdRevenue(const std::string& network, Mediation mediation, double revenue, const std::string& currency,
                    const TextParams& params) override {
    // Indexed by the enumerator's number, so the names must stay in the order of Mediation, and a
    // new enumerator needs a name here.
    constexpr const char* kMediations[] = {"GoogleAdMob", "ApplovinMax", "IronSource"};
    record("logAdRevenue", {network, kMediations[static_cast<int>(mediation)], revenue, currency, toJson(params)});
  }

  void attributeAndOpenStore(const std::string& appId, const std::string& campaign, const TextParams& params) override {
    record("attributeAndOpenStore", {appId, campaign, toJson(params)});
  }

  void recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                    const TextParams& params) override {
    record("recordCrossPromoteImpression", {appId, campaign, toJson(params)});
  }

 private:
  void record(std::string_view method, std::vector<Json> args = {}) {
    hub_.calls.record("appsflyer", method, std::move(args));
  }

  void answerConversion() const {
    // The connection is checked when the answer is due, not when startSDK was called, so a device
    // that goes offline within that second gets the failure.
    if (!hub_.device.isOnline()) return listener_.conversionDataFail("The device is offline");
    // The setting is passed on as raw text, so it should hold JSON of the same form as the organic
    // default.
    listener_.conversionDataSuccess(hub_.settings.text("conversion_data", kOrganicInstall));
  }

  Hub& hub_;
  ConversionListener listener_;
};

class AdjustStandIn final : public Adjust {
 public:
  // Keeps only the call log, since nothing here is answered later or depends on the device.
  explicit AdjustStandIn(Hub& hub) : calls_(hub.calls) {}

  void start(const Config& config) override {
    calls_.record(
        "adjust", "start",
        {config.environment == Environment::Sandbox ? "sandbox" : "production", static_cast<int>(config.logLevel),
         config.allowSuppressLogLevel, config.sendInBackground, config.eventBuffering, config.launchDeferredDeeplink});
  }
  void onPause() override { calls_.record("adjust", "onPause"); }
  void onResume() override { calls_.record("adjust", "onResume"); }
  void trackEvent(const std::string& token, const TextParams& partnerParams) override {
    calls_.record("adjust", "trackEvent", {token, toJson(partnerParams)});
  }

 private:
  CallLog& calls_;
};

}  // namespace

// Both objects keep references into the hub, so it has to outlive them.
void installAttribution(Hub& hub) {
  hub.sdks.provide<AppsFlyer>(std::make_shared<AppsFlyerStandIn>(hub));
  hub.sdks.provide<Adjust>(std::make_shared<AdjustStandIn>(hub));
}

}  // namespace platform::standin
