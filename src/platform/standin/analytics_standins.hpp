#pragma once

#include "platform/standin/hub.hpp"

namespace platform::standin {

/// The analytics service, messaging, the engine's analytics, and the remote configuration, which serves
/// remote_config.json of the data folder. The setting `analytics_available`, when false, fails the dependency check.
void installAnalytics(Hub& hub);

/// AppsFlyer and Adjust. The conversion data is the setting `conversion_data`, or else that of an organic install.
void installAttribution(Hub& hub);

}  // namespace platform::standin
