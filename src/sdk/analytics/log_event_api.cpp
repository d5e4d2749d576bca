/*
 * Sends the game's events to its log server and keeps those that fail for another try. LogEvent
 * builds the address, posts the body, and on failure saves both in the retry queue. A delivered
 * event starts pushMemLog, which works through the queue one record at a time.
 */
#include "sdk/analytics/log_event_api.hpp"

#include <fmt/format.h>

#include "engine/scene/world.hpp"
#include "net/api/api_manager.hpp"
#include "sdk/analytics/analytics_keys.hpp"
#include "sdk/analytics/retry_queue.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/app_config.hpp"

namespace Myapi {
namespace {

using namespace zuvizi::sdk;
using platform::percentEncode;

constexpr const char* kPlatform = "ANDROID";
constexpr std::size_t kShortestAdvertisingId = 3;

// A request that went through still counts as failed when the reply lacks this text, and its
// record is kept for a retry.
bool isDelivered(bool ok, const std::string& reply) { return ok && reply.find(R"("status":1)") != reply.npos; }

std::string deviceIdentity() {
  const GameHelper* device = GameHelper::Instance.get();
  if (!device) return {};
  // An advertising id shorter than three characters, an empty one included, gives way to the
  // device id.
  return device->AdsIdentify.size() >= kShortestAdvertisingId ? device->AdsIdentify : device->deviceid;
}

}  // namespace

LogEventApi& LogEventApi::Instance() { return engine::perWorld<LogEventApi>(); }

LogEventApi::LogEventApi()
    : listQueueLog_(std::make_unique<RetryQueue>(engine::host().device.dataFolder() / "log.dat",
                                                 GameHelper::CurrentTimeMilisReal())) {}

// Defined here because the header only declares RetryQueue, and the unique_ptr needs the complete
// type to delete it.
LogEventApi::~LogEventApi() = default;

std::string LogEventApi::country() { return GameHelper::Instance ? GameHelper::Instance->countryCode : ""; }

std::string LogEventApi::getbaseParam(MyEventLog eventlog) const {
  const std::string base = engine::prefs().getString(AnalyticsKeys::kEventLogAddress.key,
                                                     AppConfig::urlLogEvent.address(engine::host().settings));
  // The identity and the country are encoded because they may hold characters that would break the
  // query. The time is cut to whole seconds.
  return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}", base,
                     nameOf(eventlog), AppConfig::gameID, percentEncode(deviceIdentity()), AppConfig::verapp, kPlatform,
                     percentEncode(country()), GameHelper::CurrentTimeMilisReal() / 1000);
}

void LogEventApi::LogEvent(MyEventLog eventLog, const std::string& jsonData, bool /*isFoceLog*/) {
  if (!AnalyticsKeys::kEventLogOn()) return;
  const std::string url = getbaseParam(eventLog);
  ApiManager::postRequest(url, jsonData, owned([=, this](bool ok, const std::string& reply) {
                            if (isDelivered(ok, reply)) return pushMemLog();
                            // The finished address is saved with the body, so a retry carries the
                            // creation time of the event and not that of the retry.
                            listQueueLog_->saveLog({GameHelper::CurrentTimeMilisReal(), 0, url, jsonData});
                          }));
}

// Only the one retry in flight takes a record out, so the oldest is still the one that it was sent for.
void LogEventApi::pushMemLog() {
  if (retrying_ || listQueueLog_->empty()) return;
  retrying_ = true;
  const ObjectLog& record = listQueueLog_->beginRetry();
  ApiManager::postRequest(record.url, record.jsonData, owned([this](bool ok, const std::string& reply) {
                            // Cleared before anything else; otherwise the call below would return
                            // at once, and after a failure no later event could start a retry. If
                            // the second of three records fails, the first is gone and two wait
                            // for the next delivered event.
                            retrying_ = false;
                            if (!isDelivered(ok, reply)) return;
                            listQueueLog_->removeOldest();
                            pushMemLog();
                          }));
}

}  // namespace Myapi
