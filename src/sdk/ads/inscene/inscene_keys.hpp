#pragma once

#include "engine/stored.hpp"
#include "sdk/ads/core/ad_unit_ids.hpp"

/// What the in-scene and audio ads share with each other and with the remote configuration.
namespace zuvizi::sdk::InSceneKeys {

/// A bit for each network whose billboards open links. 0 or less switches clicks off.
inline constexpr engine::Stored<int> kClickMask{"cf_adcanvas_click", 255};
inline constexpr std::string_view kImmersiveIds = "mem_list_ids_low";

inline constexpr AdSetting kAdvertyAndroidKey{"adverty_android_key", "placeholder-adverty-android-key"};
inline constexpr AdSetting kAdvertyIosKey{"adverty_ios_key", "placeholder-adverty-ios-key"};

}  // namespace zuvizi::sdk::InSceneKeys
