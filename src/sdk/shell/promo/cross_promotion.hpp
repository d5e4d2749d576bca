#pragma once

#include "platform/attribution_sdks.hpp"
#include "sdk/shell/app_config.hpp"

// How taps and impressions of our other games are reported to the attribution service.
namespace zuvizi::sdk {

inline constexpr const char* kCrossPromoCampaign = "cross_promo_campaign";

inline platform::TextParams crossPromoParams() { return {{"af_promo_appid", AppConfig::appid}}; }

}  // namespace zuvizi::sdk
