#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.hpp"

namespace zuvizi::sdk {

/// A key or unit id of the operator's: its name in settings.json, and the placeholder that serves while that is unset.
struct AdSetting {
  std::string_view name;
  std::string_view placeholder;

  std::string value() const { return engine::host().settings.text(name, placeholder); }
  /// The entry of a placement string that gives a placement this id, with no high priority.
  std::string entryFor(std::string_view placement) const { return std::string(placement) + ",-1," + value(); }
};

/// One network's ids for both stores.
struct AdsId {
  std::string andAppId, andBannerId, andFullId, andRewardId, iosAppId, iosBannerId, iosFullId, iosRewardId;
};

namespace AdUnitIds {

inline constexpr AdSetting kAdmobOpen{"admob_open_id", "ca-app-pub-0000000000000000/1000000001"};
inline constexpr AdSetting kAdmobBanner{"admob_banner_id", "ca-app-pub-0000000000000000/1000000002"};
inline constexpr AdSetting kAdmobNative{"admob_native_id", "ca-app-pub-0000000000000000/1000000003"};
inline constexpr AdSetting kAdmobNativeFull{"admob_native_full_id", "ca-app-pub-0000000000000000/1000000004"};
inline constexpr AdSetting kAdmobFull{"admob_full_id", "ca-app-pub-0000000000000000/1000000005"};
inline constexpr AdSetting kAdmobGift{"admob_gift_id", "ca-app-pub-0000000000000000/1000000006"};
inline constexpr AdSetting kAdmobLowFull{"admob_low_full_id", "ca-app-pub-0000000000000000/1000000007"};

inline constexpr AdSetting kMaxSdkKey{"max_sdk_key", "placeholder-max-sdk-key"};
inline constexpr AdSetting kMaxBanner{"max_banner_id", "max-banner"};
inline constexpr AdSetting kMaxFull{"max_full_id", "max-full"};
inline constexpr AdSetting kMaxGift{"max_gift_id", "max-gift"};
inline constexpr AdSetting kMaxLowBanner{"max_low_banner_id", "max-low-banner"};
inline constexpr AdSetting kMaxLowFull{"max_low_full_id", "max-low-full"};
inline constexpr AdSetting kMaxLowGift{"max_low_gift_id", "max-low-gift"};
inline constexpr AdSetting kMaxOpen{"max_open_id", "max-open"};
inline constexpr AdSetting kMaxNativeFull{"max_native_full_id", "max-native-full"};
inline constexpr AdSetting kMaxTestDevice{"max_test_device", "00000000000000000000000000000000"};

// Ladders, from the highest price floor down.
inline constexpr AdSetting kMyTargetBanner{"mytarget_banner_ids", "100011;100012;100013"};
inline constexpr AdSetting kMyTargetFull{"mytarget_full_ids", "100021;100022;100023"};
inline constexpr AdSetting kMyTargetGift{"mytarget_gift_ids", "100031;100032;100033"};
inline constexpr AdSetting kYandexBanner{"yandex_banner_ids", "R-M-000000-1;R-M-000000-2;R-M-000000-3"};
inline constexpr AdSetting kYandexFull{"yandex_full_ids", "R-M-000000-4;R-M-000000-5;R-M-000000-6"};
inline constexpr AdSetting kYandexGift{"yandex_gift_ids", "R-M-000000-7;R-M-000000-8;R-M-000000-9"};

}  // namespace AdUnitIds
}  // namespace zuvizi::sdk
