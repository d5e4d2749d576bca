/*
 * Passes the adapters' calls on to the plug-in's Android objects and keeps no state of its own.
 * The template holds the calls that both objects take alike, and the two bridges add those whose
 * arguments differ. Methods use client_ without a check; AdsAdmobMy gets its bridge from
 * connected() and tests that for null before each use.
 */
#pragma once

#include "platform/android/ads_admob_my_android.hpp"
#include "sdk/ads/core/plugin_bridge.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

/// What the two roads to the AdMob plug-in have in common. It adds the tablet flag to banners.
template <class Self, class Client>
class AdmobBridge : public PluginBridge<Self, Client> {
 public:
  using Text = const std::string&;

  // client_ comes from a base that depends on the template's parameters, so the bare name compiles
  // only through the using declaration below.
  void Initialize() { client_->Initialize(); }

  bool showBanner(Text placement, bool isCollapse, int pos, int width, int orien, float dxCenter) {
    return client_->showBanner(placement, isCollapse, pos, width, orien, SdkUtil::isiPad(), dxCenter);
  }
  void loadBanner(Text placement, bool isCollapse, Text adsId) {
    client_->loadBanner(placement, isCollapse, adsId, SdkUtil::isiPad());
  }
  void hideBanner() { client_->hideBanner(); }
  void destroyBanner() { client_->destroyBanner(); }

  bool showBannerCl(Text placement, int pos, int width, int orien, float dxCenter) {
    return client_->showBannerCl(placement, pos, width, orien, SdkUtil::isiPad(), dxCenter);
  }
  void loadBannerCl(Text placement, Text adsId) { client_->loadBannerCl(placement, adsId, SdkUtil::isiPad()); }
  void hideBannerCl() { client_->hideBannerCl(); }
  void destroyBannerCl() { client_->destroyBannerCl(); }

  bool showBannerRect(Text placement, int pos, float width, float dxCenter, float dyVertical) {
    // Unlike the other two banners, the rectangle gets neither the tablet flag nor an orientation.
    return client_->showBannerRect(placement, pos, width, dxCenter, dyVertical);
  }
  void loadBannerRect(Text placement, Text adsId) { client_->loadBannerRect(placement, adsId); }
  void hideBannerRect() { client_->hideBannerRect(); }
  void destroyBannerRect() { client_->destroyBannerRect(); }

  // Only the load is shared. Each bridge has its own showNativeFull, because they take different
  // options.
  void loadNativeFull(Text placement, Text adsId, int orient) { client_->loadNativeFull(placement, adsId, orient); }

  // AdsAdmobMy clears app-open and full-screen native ads through this call too, not only
  // interstitials.
  void clearCurrFull(Text placement) { client_->clearCurrFull(placement); }
  void loadFull(Text placement, Text adsId) { client_->loadFull(placement, adsId); }

  void clearCurrGift(Text placement) { client_->clearCurrGift(placement); }
  void loadGift(Text placement, Text adsId) { client_->loadGift(placement, adsId); }
  bool showGift(Text placement) { return client_->showGift(placement); }

 protected:
  using PluginBridge<Self, Client>::client_;
};

/// The main adapter's. A delayed interstitial or app-open ad waits in the adapter, never in the plug-in.
class AdsAdmobMyBridge : public AdmobBridge<AdsAdmobMyBridge, plugin::Android::AdsAdmobMyAndroid> {
 public:
  static constexpr const char* kName = "AdsAdmobMyBridge";

  void setCfNtFull(const plugin::Android::NativeFullClickSettings& settings) { client_->setCfNtFull(settings); }
  void setTestDevices(Text testDevices) { client_->setTestDevices(testDevices); }
  void loadOpenAd(Text placement, Text adsId) { client_->loadOpenAd(placement, adsId); }
  bool showOpenAd(Text placement) { return client_->showOpenAd(placement, 0); }
  bool showNativeFull(Text placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick) {
    // The plug-in expects the close time before the delay. Both are plain ints, so swapping them
    // would still compile.
    return client_->showNativeFull(placement, timeClose, timeDelay, isAutoCloseWhenClick);
  }
  // The 0 stands where the low-floor bridge passes its timeDelay.
  bool showFull(Text placement) { return client_->showFull(placement, 0); }
};

/// The low-floor adapter's, over a second object of the plug-in. It has no app-open ads.
class AdsAdmobMyLowBridge : public AdmobBridge<AdsAdmobMyLowBridge, plugin::Android::AdsAdmobMyLowAndroid> {
 public:
  static constexpr const char* kName = "AdsAdmobMyLowBridge";

  bool showNativeFull(Text placement, int timeShowBtClose) {
    // No delay, and a click closes the ad: a timeShowBtClose of 5 goes out as 5, 0, true.
    return client_->showNativeFull(placement, timeShowBtClose, 0, true);
  }
  // Here the delay does go to the plug-in, so the caller need not wait before it calls.
  bool showFull(Text placement, int timeDelay) { return client_->showFull(placement, timeDelay); }
};

}  // namespace zuvizi::sdk
