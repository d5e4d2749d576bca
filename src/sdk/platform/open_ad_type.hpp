#pragma once

namespace zuvizi::sdk {

/// Who serves the app-open ad, as the ads configuration numbers it. Any other number means the interstitial alone.
enum OpenAdType : int {
  kPluginOpenAd = 0,
  kInterstitialOpenAd = 1,
  kPluginThenInterstitial = 2,
  kInterstitialThenPlugin = 3,
  kPluginOpenAdOnly = 4,
};

constexpr bool startsWithPluginAd(int type) {
  return type == kPluginOpenAd || type == kPluginThenInterstitial || type == kPluginOpenAdOnly;
}

}  // namespace zuvizi::sdk
