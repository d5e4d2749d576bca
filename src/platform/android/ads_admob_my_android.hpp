/*
 * Carries the game's AdMob requests to the Java plug-in and its reports back. Callers work through
 * the interface; the shared client forwards each operation by method name to the one plug-in
 * object it owns. A show returns the plug-in's answer at once, while what becomes of the ad
 * arrives later through the `AdEventSink`, on the plug-in's thread. The two final classes differ
 * in the decoder that filters those reports and in whether click settings are passed on.
 */
#pragma once

#include "platform/android/plugin_client.hpp"

namespace zuvizi::plugin::Android {

/// What the two AdMob bridges ask of their plug-in. A show answers whether the plug-in took it up.
class AdsAdmobMyIF {
 public:
  using Text = const std::string&;

  // Lets a client be destroyed through a pointer to the interface, which also releases its plug-in
  // object.
  virtual ~AdsAdmobMyIF() = default;

  virtual void Initialize() = 0;
  virtual void loadOpenAd(Text placement, Text adsId) = 0;
  virtual bool showOpenAd(Text placement, int timeDelay) = 0;
  virtual bool showBanner(Text placement, bool isCollapse, int pos, int width, int orien, bool iPad,
                          float dxCenter) = 0;
  virtual void loadBanner(Text placement, bool isCollapse, Text adsId, bool iPad) = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;
  virtual bool showBannerCl(Text placement, int pos, int width, int orien, bool iPad, float dxCenter) = 0;
  virtual void loadBannerCl(Text placement, Text adsId, bool iPad) = 0;
  virtual void hideBannerCl() = 0;
  virtual void destroyBannerCl() = 0;
  virtual bool showBannerRect(Text placement, int pos, float width, float dxCenter, float dyVertical) = 0;
  virtual void loadBannerRect(Text placement, Text adsId) = 0;
  virtual void hideBannerRect() = 0;
  virtual void destroyBannerRect() = 0;
  virtual void setCfNtFull(const NativeFullClickSettings& settings) = 0;
  virtual void loadNativeFull(Text placement, Text adsId, int orient) = 0;
  virtual bool showNativeFull(Text placement, int timeShowBtClose, int timeDelay, bool isAutoCloseWhenClick) = 0;
  virtual void clearCurrFull(Text placement) = 0;
  virtual void loadFull(Text placement, Text adsId) = 0;
  virtual bool showFull(Text placement, int timeDelay) = 0;
  virtual void clearCurrGift(Text placement) = 0;
  virtual void loadGift(Text placement, Text adsId) = 0;
  virtual bool showGift(Text placement) = 0;
};

/// Each operation is the plug-in's method of the same name. The plug-in does not take the parameters left unnamed.
class AdmobPluginClient : public AdsAdmobMyIF {
 public:
  // Both names are looked up on the Java side as text, so they must match the plug-in's class and
  // listener interface exactly.
  static constexpr const char* AdsAdmobMyName = "zuvizi.plugin.myads.adsmob.AdsAdmobMy";
  static constexpr const char* IFAdsAdmobMyName = "zuvizi.plugin.myads.adsmob.IFAdsAdmobMy";

  void Initialize() override { adsAdmobMy.call("Initialize"); }
  void setLog(bool isLog) { adsAdmobMy.call("Initialize", isLog); }

  void loadOpenAd(Text placement, Text adsId) override { adsAdmobMy.call("loadOpenAd", placement, adsId); }
  // The delay is dropped here, whereas `showFull` and `showNativeFull` send theirs.
  bool showOpenAd(Text placement, int) override { return adsAdmobMy.ask("showOpenAd", placement); }

  // `isCollapse` is not sent. Collapsible banners have their own methods, ending in `Cl`.
  bool showBanner(Text placement, bool, int pos, int width, int orien, bool iPad, float dxCenter) override {
    return adsAdmobMy.ask("showBanner", placement, pos, width, orien, iPad, dxCenter);
  }
  void loadBanner(Text placement, bool, Text adsId, bool iPad) override {
    adsAdmobMy.call("loadBanner", placement, adsId, iPad);
  }
  void hideBanner() override { adsAdmobMy.call("hideBanner"); }
  void destroyBanner() override { adsAdmobMy.call("destroyBanner"); }

  bool showBannerCl(Text placement, int pos, int width, int orien, bool iPad, float dxCenter) override {
    return adsAdmobMy.ask("showBannerCl", placement, pos, width, orien, iPad, dxCenter);
  }
  void loadBannerCl(Text placement, Text adsId, bool iPad) override {
    adsAdmobMy.call("loadBannerCl", placement, adsId, iPad);
  }
  void hideBannerCl() override { adsAdmobMy.call("hideBannerCl"); }
  void destroyBannerCl() override { adsAdmobMy.call("destroyBannerCl"); }

  // The width is a float here but an int in the other two banner shows. Each argument is wrapped
  // as a `JavaValue` of its C++ type, so changing a parameter's type changes what the plug-in is
  // given.
  bool showBannerRect(Text placement, int pos, float width, float dxCenter, float dyVertical) override {
    return adsAdmobMy.ask("showBannerRect", placement, pos, width, dxCenter, dyVertical);
  }
  void loadBannerRect(Text placement, Text adsId) override { adsAdmobMy.call("loadBannerRect", placement, adsId); }
  void hideBannerRect() override { adsAdmobMy.call("hideBannerRect"); }
  void destroyBannerRect() override { adsAdmobMy.call("destroyBannerRect"); }

  void loadNativeFull(Text placement, Text adsId, int) override { adsAdmobMy.call("loadNativeFull", placement, adsId); }
  // The close-button time goes before the delay. Both are ints, so swapping them would still
  // compile.
  bool showNativeFull(Text placement, int timeShowBtClose, int timeDelay, bool) override {
    return adsAdmobMy.ask("showNativeFull", placement, timeShowBtClose, timeDelay);
  }

  void clearCurrFull(Text placement) override { adsAdmobMy.call("clearCurrFull", placement); }
  void loadFull(Text placement, Text adsId) override { adsAdmobMy.call("loadFull", placement, adsId); }
  bool showFull(Text placement, int timeDelay) override { return adsAdmobMy.ask("showFull", placement, timeDelay); }

  void clearCurrGift(Text placement) override { adsAdmobMy.call("clearCurrGift", placement); }
  void loadGift(Text placement, Text adsId) override { adsAdmobMy.call("loadGift", placement, adsId); }
  bool showGift(Text placement) override { return adsAdmobMy.ask("showGift", placement); }

 protected:
  // Each client constructs its own Java object and listener. `decode` is a plain function pointer
  // and can hold no state. `setCfNtFull` is still pure virtual at this level, so only a derived
  // class can be created.
  AdmobPluginClient(platform::JavaBridge& java, PluginObject::Decoder decode, AdEventSink sink)
      : adsAdmobMy(java, AdsAdmobMyName, IFAdsAdmobMyName, decode, std::move(sink)) {}

  // Open to derived classes so that they can send calls of their own, as `AdsAdmobMyAndroid` does.
  PluginObject adsAdmobMy;
};

// The client that accepts reports of every `AdFormat` and passes on the click settings.
class AdsAdmobMyAndroid final : public AdmobPluginClient {
 public:
  AdsAdmobMyAndroid(platform::JavaBridge& java, AdEventSink sink);

  // The five numbers travel as five separate int arguments, in array order.
  void setCfNtFull(const NativeFullClickSettings& settings) override { sendClickSettings(adsAdmobMy, settings); }
  // Not part of `AdsAdmobMyIF`, so a caller needs this concrete type.
  void setTestDevices(Text testDevices) { adsAdmobMy.call("setTestDevices", testDevices); }
};

/// Drives a second, independent object of the plug-in. It hears nothing of native collapsible and app-open ads.
class AdsAdmobMyLowAndroid final : public AdmobPluginClient {
 public:
  AdsAdmobMyLowAndroid(platform::JavaBridge& java, AdEventSink sink);

  // Does nothing, so the settings given to this client never reach its plug-in object.
  void setCfNtFull(const NativeFullClickSettings&) override {}
};

}  // namespace zuvizi::plugin::Android
