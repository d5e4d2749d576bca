#pragma once

#include <functional>
#include <string>

#include "platform/ad_event.hpp"

namespace platform {

/// The AppLovin MAX SDK. Everything here, the handlers included, runs on the main thread.
class MaxSdk {
 public:
  enum class BannerPosition { TopCenter, BottomCenter };
  /// Density-independent pixels, from the top left.
  struct Layout {
    float x = 0, y = 0, width = 0, height = 0;
  };

  virtual ~MaxSdk() = default;

  virtual void onInitialized(std::function<void()> handler) = 0;
  /// Takes the events of every unit id. They name no placement.
  virtual void onAdEvent(std::function<void(const AdEvent&)> handler) = 0;
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initialize() = 0;

  virtual std::string countryCode() const = 0;
  virtual bool isTablet() const = 0;

  /// Creating a banner loads it.
  virtual void createBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void destroyBanner(const std::string& unitId) = 0;
  virtual void showBanner(const std::string& unitId) = 0;
  virtual void hideBanner(const std::string& unitId) = 0;
  virtual void updateBannerPosition(const std::string& unitId, BannerPosition position) = 0;
  virtual void setBannerWidth(const std::string& unitId, float width) = 0;
  virtual void setBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
  virtual Layout bannerLayout(const std::string& unitId) const = 0;

  /// A show that cannot be done ends in a `FailedToShow` event.
  virtual void loadInterstitial(const std::string& unitId) = 0;
  virtual void showInterstitial(const std::string& unitId) = 0;
  virtual void loadRewardedAd(const std::string& unitId) = 0;
  virtual bool isRewardedAdReady(const std::string& unitId) const = 0;
  virtual void showRewardedAd(const std::string& unitId) = 0;
};

}  // namespace platform
