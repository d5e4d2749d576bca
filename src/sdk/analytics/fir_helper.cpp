/*
 * Brings up Firebase and passes events on to it. onCreate loads the stored settings, onStart has
 * the dependencies checked, and only when they are available does InitializeFirebase mark the
 * service ready, subscribe to messaging, start the fetch and send the waiting events. Until then
 * logEvent queues events for Firebase, while EngineAnalytics gets them at once.
 */
#include "sdk/analytics/fir_helper.hpp"

#include "engine/engine.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/analytics_keys.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

using platform::FirebaseAnalytics;

constexpr float kCountryCheckSeconds = 30;
constexpr float kTokenUpdateSeconds = 5;
// Compared exactly, so the country code has to be in lower case to match.
constexpr std::string_view kCountryWithoutAds = "cn";

struct QueueLogFir {
  std::string nameevent;
  EventParams memdic;
};

std::vector<QueueLogFir>& listWaitLog() { return engine::perWorld<std::vector<QueueLogFir>>(); }

// A bool picks this overload over the template below, and so gets its text from flagText.
std::string textOf(bool value) { return std::string(platform::flagText(value)); }
std::string textOf(const auto& value) { return fmt::to_string(value); }

// Takes the parameters by value, because it overwrites them with text and the caller's own must
// keep their types.
void sendAsText(const std::string& name, EventParams params) {
  for (auto& [key, value] : params) value = std::visit([](const auto& held) { return textOf(held); }, value);
  engine::sdk<FirebaseAnalytics>().logEvent(name, params);
}

}  // namespace

FIRhelper::Shared& FIRhelper::shared() { return engine::perWorld<Shared>(); }

void FIRhelper::onCreate() {
  if (Instance) return;
  Instance = this;
  gcm_id = AnalyticsKeys::kMessagingToken();
  shared().isLogAdmobRevenueAppsFlyer = AnalyticsKeys::kAdmobToAppsFlyer();
  shared().isLogAdmobRevenueAppsFlyerinMe = AnalyticsKeys::kMediatedAdmobToAppsFlyer();
  // A stored divisor that is not above zero is ignored, and the shared default of 1'000'000'000
  // stays.
  if (const int divisor = AnalyticsKeys::kAdmobDivisor(); divisor > 0) shared().AdmobRevenewDivide = divisor;
  engine::sdk<platform::EngineAnalytics>().customEvent("Login", {{"Login", 1}});
  checkOvertimePromoClick();
  listWaitLog().clear();
}

void FIRhelper::onStart() {
  engine::log("didaz: fir Start 0");
  after(kCountryCheckSeconds, [this] { checkand(); });
  checkcounty();
  checkUpdate();
  statusInitFir_ = false;
  shared().isFetchConfig = false;
  shared().perPostAdVa = AnalyticsKeys::kRevenuePercent();

  engine::sdk<platform::FirebaseApp>().checkAndFixDependencies(owned([this](const auto& dependencies) {
    if (!dependencies.available) {
      // The service stays not ready: events go on queueing, and user properties are dropped.
      return engine::log("didaz: fir Could not resolve all Firebase dependencies: {}", dependencies.statusName);
    }
    engine::sdk<platform::FirebaseApp>().createDefaultApp();
    InitializeFirebase();
  }));
}

void FIRhelper::InitializeFirebase() {
  engine::log("didaz: fir InitializeFirebase");
  statusInitFir_ = true;
  subscribeToMessaging();
  startFetch();
  sendAsText(FirebaseAnalytics::kEventLogin, {});
  // The queue is emptied before the first event is sent, so each one goes out once. The ready flag
  // is already set, so new events no longer join it.
  for (const QueueLogFir& event : std::exchange(listWaitLog(), {})) sendAsText(event.nameevent, event.memdic);
}

void FIRhelper::subscribeToMessaging() {
  const auto takeToken = [this](const std::string& token) {
    engine::log("didaz: fir Token: ");  // The token is a secret.
    // An empty token does not replace the one loaded from the store.
    if (token.empty()) return;
    gcm_id = token;
    AnalyticsKeys::kMessagingToken.set(token);
  };

  auto& messaging = engine::sdk<platform::Messaging>();
  messaging.setTokenRegistrationOnInit(true);
  messaging_ = messaging.subscribe({
      .tokenReceived =
          [take = owned(takeToken)](const std::string& token) {
            // The token is handled on the main thread, whichever thread the callback comes on.
            engine::postToMainThread(engine::unowned([take, token] { take(token); }));
          },
      .messageReceived =
          [](const std::string& from, const std::string& body) {
            engine::postToMainThread(engine::unowned([=] { SdkUtil::logd("fir message from {}: {}", from, body); }));
          },
  });
}

void FIRhelper::callUpdateGcm() {
  engine::postToMainThread(owned([this] { after(kTokenUpdateSeconds, [] {}); }));
}

void FIRhelper::logEvent(const std::string& name, const EventParams& params) {
  if (isInstanceReady()) {
    sendAsText(name, params);
  } else {
    // Also taken when no instance exists yet, since the queue belongs to the world and not to a
    // component.
    listWaitLog().push_back({name, params});
    engine::log("didaz: fir memlog={}", name);
  }
  engine::sdk<platform::EngineAnalytics>().customEvent(name, params);
}

void FIRhelper::setUserProperty(const std::string& name, const std::string& value) {
  if (isInstanceReady()) engine::sdk<FirebaseAnalytics>().setUserProperty(name, value);
}

void FIRhelper::checkcounty() {
  after(kCountryCheckSeconds, [this] { checkCoty(); });
}

void FIRhelper::checkCoty() {
  // Clears the shared reference for everyone, so code that uses the facade has to test it each
  // time, as AdsParse::config does.
  if (GameHelper::Instance && GameHelper::Instance->countryCode == kCountryWithoutAds) AdsHelper::Instance = nullptr;
}

}  // namespace zuvizi::sdk
