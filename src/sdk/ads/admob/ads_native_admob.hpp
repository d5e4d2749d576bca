#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/native_ad_sdk.hpp"

namespace zuvizi::sdk {

/// One loaded native ad, shared by the adapter and the views that show it.
struct AdsNativeAdmob {
  platform::NativeAdPtr nativeAd;
  std::string adUnitId;
  bool isLoaded = false;
  bool isLoading = false;
  std::int64_t tLoaded = 0;  ///< Milliseconds of the ads' clock (ad_clock.hpp).
};
using AdsNativeAdmobPtr = std::shared_ptr<AdsNativeAdmob>;

}  // namespace zuvizi::sdk
