#pragma once

// The ads that can come second after an interstitial or a rewarded ad, as one table: showing them is in
// full_screen_ads_full.cpp, loading and choosing them in full_screen_ads_load.cpp.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk::second_ads {

/// One of the ads that can come second.
struct SecondAd {
  enum Format { kInterstitial, kNative, kAppOpen };

  int id;
  engine::Ref<AdsBase> AdsHelper::*adapter;
  Format format;
  AdNetworks::LoadedQuery loaded;
  void (AdsBase::*load)(const std::string&, AdCallBack);
  const char* event;
};

inline constexpr SecondAd kSecondAds[] = {
    {NetworkId::kAdmobLow, &AdsHelper::adsAdmobMyLower, SecondAd::kInterstitial, &AdsBase::getFullLoaded,
     &AdsBase::loadFull, "show_ads_full2_10"},
    {NetworkId::kAdmobNativeFull, &AdsHelper::adsAdmobMy, SecondAd::kNative, &AdsBase::getNativeFullLoaded,
     &AdsBase::loadNativeFull, "show_ads_full2_nt"},
    {NetworkId::kAdmobOpenAd, &AdsHelper::adsAdmobMy, SecondAd::kAppOpen, &AdsBase::getOpenAdLoaded,
     &AdsBase::loadOpenAd, "show_ads_full2_open"},
    {NetworkId::kMaxNativeFull, &AdsHelper::adsApplovinMaxMy, SecondAd::kNative, &AdsBase::getNativeFullLoaded,
     &AdsBase::loadNativeFull, "show_ads_full2_nt6"},
    {NetworkId::kMaxOpenAd, &AdsHelper::adsApplovinMaxMy, SecondAd::kAppOpen, &AdsBase::getOpenAdLoaded,
     &AdsBase::loadOpenAd, "show_ads_full2_open6"},
};

inline const SecondAd* secondAdOf(int id) {
  const auto found = std::ranges::find(kSecondAds, id, &SecondAd::id);
  return found == std::end(kSecondAds) ? nullptr : found;
}

/// The facade's adapter that holds this second ad, if it has one.
inline AdsBase* adapterOf(const AdsHelper& ads, const SecondAd* ad) { return ad ? (ads.*ad->adapter).get() : nullptr; }

/// "win", "full_win" and "gift_win" all become full_2_win.
inline std::string secondPlacement(std::string_view first) {
  constexpr std::string_view kPrefix = "full_2_";
  if (!first.starts_with(kPrefix) && (first.starts_with("gift_") || first.starts_with("full_"))) {
    return fmt::format("{}{}", kPrefix, first.substr(first.find('_') + 1));
  }
  return rule_text::withPrefix(kPrefix, first);
}

}  // namespace zuvizi::sdk::second_ads
