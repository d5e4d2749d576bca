#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_event.hpp"

namespace platform {

/// What a native ad consists of. Pictures are PNG or JPEG bytes, empty when the ad has none. Many ads come without the
/// optional parts, and a view shows what it was built with there; an empty text or a rating of 0 is still a part.
struct NativeAdAssets {
  std::string headline, body, callToAction;
  std::optional<std::string> advertiser, store, price;
  std::optional<double> starRating;  ///< Out of 5.
  std::string adChoicesLogo, icon;
  std::vector<std::string> images;
};

/// An ad that the game draws itself.
class NativeAd {
 public:
  virtual ~NativeAd() = default;

  virtual const NativeAdAssets& assets() const = 0;
  virtual void onPaid(std::function<void(const PaidValue&)> handler) = 0;
  /// Says that a view now shows it; the first time counts as its impression. False once it is destroyed.
  virtual bool registerView() = 0;
  /// The player tapped a view that shows it.
  virtual void click() = 0;
  virtual void destroy() = 0;
};
using NativeAdPtr = std::shared_ptr<NativeAd>;

/// AdMob's native-ad loader. Everything here, the handlers included, runs on the main thread.
class NativeAdSdk {
 public:
  /// Any may be left empty. The last four report on the ad that was loaded.
  struct Handlers {
    std::function<void(NativeAdPtr)> loaded;
    std::function<void(const std::string& message)> failed;
    std::function<void()> impression, opening, clicked, closed;
  };

  virtual ~NativeAdSdk() = default;

  /// Ends in `loaded` or `failed`, in a later frame.
  virtual void load(const std::string& unitId, Handlers handlers) = 0;
};

}  // namespace platform
