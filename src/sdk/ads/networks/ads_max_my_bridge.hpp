/*
 * Passes calls to the MAX plug-in through the inherited `client_`. The methods use it unchecked,
 * so callers take the bridge from connected() and skip the call if that is null. Load results are
 * not returned here; they arrive as events.
 */
#pragma once

#include "platform/android/ads_max_my_android.hpp"
#include "sdk/ads/core/plugin_bridge.hpp"

namespace zuvizi::sdk {

/// The road to the MAX plug-in, which has app-open and native full-screen ads.
class AdsMaxMyBridge : public PluginBridge<AdsMaxMyBridge, plugin::Android::AdsMaxMyAndroid> {
 public:
  using Text = const std::string&;
  static constexpr const char* kName = "AdsMaxMyBridge";

  void Initialize() { client_->Initialize(); }
  void setTestDevices(Text testDevices) { client_->setTestDevices(testDevices); }
  void setCfNtFull(const plugin::Android::NativeFullClickSettings& settings) { client_->setCfNtFull(settings); }
  void loadOpenAd(Text placement, Text adsId) { client_->loadOpenAd(placement, adsId); }
  // The plug-in's second argument is fixed at 0, so callers cannot choose it.
  bool showOpenAd(Text placement) { return client_->showOpenAd(placement, 0); }
  void loadNativeFull(Text placement, Text adsId, int orient) { client_->loadNativeFull(placement, adsId, orient); }
  bool showNativeFull(Text placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick) {
    return client_->showNativeFull(placement, timeClose, timeDelay, isAutoCloseWhenClick);
  }
};

}  // namespace zuvizi::sdk
