/*
 * Starts Adjust from the first helper created and sends events to it with shared counters and the
 * messaging token. LogEvent does nothing until onCreate has set `Instance` and `isInit_`.
 */
#include "sdk/analytics/adjust_helper.hpp"

#include "engine/scene/world.hpp"
#include "sdk/analytics/analytic_common_param.hpp"
#include "sdk/analytics/analytics_keys.hpp"

namespace zuvizi::sdk {

using platform::Adjust;

void AdjustHelper::onCreate() {
  if (Instance) return;
  Instance = this;
  engine::sdk<Adjust>().start({
      .appToken = appTokenAndroid,
      .environment = environment,
      .allowSuppressLogLevel = logLevel == Adjust::LogLevel::Suppress,
      .logLevel = logLevel,
      .sendInBackground = sendInBackground,
      .eventBuffering = eventBuffering,
      .launchDeferredDeeplink = launchDeferredDeeplink,
  });
  isInit_ = true;
}

void AdjustHelper::onPause(bool paused) {
  auto& adjust = engine::sdk<Adjust>();
  paused ? adjust.onPause() : adjust.onResume();
}

void AdjustHelper::LogEvent(AdjustEventName nameEvent, const TextParams& dicparam) {
  // The enum value is the index into `listEvent`, so both must keep the same order. With three
  // entries, a value of 3 is ignored.
  const auto place = static_cast<std::size_t>(nameEvent);
  if (!Instance || !Instance->isInit_ || place >= Instance->listEvent.size()) return;

  TextParams params = {
      {"Count_show_full", std::to_string(AnalyticCommonParam::countShowAdsFull())},
      {"Count_show_gift", std::to_string(AnalyticCommonParam::countShowAdsGift())},
      {"gcm_key", AnalyticsKeys::kMessagingToken()},
  };
  // The caller's parameters follow the shared three; a repeated key is not merged here.
  params.insert(params.end(), dicparam.begin(), dicparam.end());
  engine::sdk<Adjust>().trackEvent(Instance->listEvent[place].getEventToken(), params);
}

}  // namespace zuvizi::sdk
