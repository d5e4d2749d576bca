/*
 * Pairs each shared key with its value type and, for some, a default, so that the code that writes
 * a setting and the code that reads it agree.
 */
#pragma once

#include <string>

#include "engine/stored.hpp"

/// The stored keys that several of the analytics classes share.
namespace zuvizi::sdk::AnalyticsKeys {

inline constexpr engine::Stored<std::string> kMessagingToken{"get_gcm_id"};
// Kept as a number, because the remote value is stored just as it arrives.
inline constexpr engine::Stored<int> kAdmobToAppsFlyer{"is_log_admob_va2af", 1};
inline constexpr engine::Stored<int> kMediatedAdmobToAppsFlyer{"is_log_admob_va2af_me", 1};
inline constexpr engine::Stored<int> kAdmobDivisor{"ad_va_divide", 1'000'000'000};
inline constexpr engine::Stored<int> kRevenuePercent{"mem_va_of_ad_postfir", 100};
inline constexpr engine::Stored<bool> kEventLogOn{"mem_flag_log", true};
inline constexpr engine::Stored<std::string> kEventLogAddress{"mem_url_log"};

}  // namespace zuvizi::sdk::AnalyticsKeys
