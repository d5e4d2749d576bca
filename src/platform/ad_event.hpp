#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The values are the `typeAds` codes that the plug-ins send.
enum class AdFormat { Banner, BannerCl, BannerRect, NativeFull, Full, Gift, NativeCl, Open };
inline constexpr int kAdFormatCount = 8;

constexpr bool isBanner(AdFormat format) { return format <= AdFormat::BannerRect; }
constexpr bool isFullScreen(AdFormat format) { return !isBanner(format) && format != AdFormat::NativeCl; }

/// What AdMob, myTarget and Yandex paid for an impression.
struct PaidValue {
  int precisionType = 0;
  std::string currencyCode;
  std::int64_t valueMicros = 0;
};

/// What MAX paid for an impression.
struct MaxRevenue {
  std::string adUnitIdentifier, format, adPlacement, netPlacement;
  double value = 0;  ///< US dollars.
};

/// One report of an ad network. What the network or the kind does not tell stays empty.
struct AdEvent {
  /// For a banner, `Showed` and `Dismissed` are the opening and closing of what it expands into.
  enum class Kind { Loaded, LoadFail, FailedToShow, Showed, Click, Impression, Dismissed, FinishShow, Reward, Paid };
  static constexpr int kKindCount = 10;

  AdFormat format = AdFormat::Banner;
  Kind kind = Kind::Loaded;
  std::string placement, adsId;
  std::string err;
  std::string netName;  ///< The network that a mediator took the ad from.
  PaidValue paid;
  MaxRevenue revenue;
};

}  // namespace platform
