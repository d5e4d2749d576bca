#pragma once

#include "engine/stored.hpp"

/// What other services store for the adapters to read.
namespace zuvizi::sdk::NetworkKeys {

inline constexpr engine::Stored<int> kConsentShown{"mem_show_CMP"};
/// 1 when the player allowed tracking, -1 when they refused it.
inline constexpr engine::Stored<int> kTrackingAnswer{"user_allow_track_ads"};

// From the remote configuration. Each reader has a default of its own.
inline constexpr const char* kNativeFullClickSettings = "mem_cf_ntfull_lic";
inline constexpr const char* kLowFloorPlacements = "mem_ad_placement_low";

}  // namespace zuvizi::sdk::NetworkKeys
