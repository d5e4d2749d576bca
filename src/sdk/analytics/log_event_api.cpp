#include "sdk/analytics/log_event_api.hpp"

#include "engine/scene/world.hpp"

namespace Myapi {

class RetryQueue {};

LogEventApi& LogEventApi::Instance() { return engine::perWorld<LogEventApi>(); }
LogEventApi::LogEventApi() = default;
LogEventApi::~LogEventApi() = default;
void LogEventApi::LogEvent(MyEventLog, const std::string&, bool) {}
void LogEventApi::pushMemLog() {}

}  // namespace Myapi
