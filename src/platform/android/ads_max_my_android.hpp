#pragma once

#include "platform/android/plugin_client.hpp"

namespace zuvizi::plugin::Android {

/// What the MAX bridge asks of its plug-in. A show answers whether the plug-in took it up.
class AdsMaxMyIF {
 public:
  using Text = const std::string&;

  virtual ~AdsMaxMyIF() = default;

  virtual void Initialize() = 0;
  virtual void loadOpenAd(Text placement, Text adsId) = 0;
  virtual bool showOpenAd(Text placement, int timeDelay) = 0;
  virtual void setCfNtFull(const NativeFullClickSettings& settings) = 0;
  virtual void loadNativeFull(Text placement, Text adsId, int orient) = 0;
  virtual bool showNativeFull(Text placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick) = 0;
};

/// Each operation is the plug-in's method of the same name. The plug-in does not take the parameters left unnamed.
class AdsMaxMyAndroid final : public AdsMaxMyIF {
 public:
  static constexpr const char* AdsMaxMyName = "zuvizi.plugin.myads.adsmax.AdsMaxMy";
  static constexpr const char* IFAdsMaxMyName = "zuvizi.plugin.myads.adsmax.IFAdsMaxMy";

  AdsMaxMyAndroid(platform::JavaBridge& java, AdEventSink sink);

  void Initialize() override { adsMaxMy.call("Initialize"); }
  void setTestDevices(Text testDevices) { adsMaxMy.call("setTestDevices", testDevices); }
  void loadOpenAd(Text placement, Text adsId) override { adsMaxMy.call("loadOpenAd", placement, adsId); }
  bool showOpenAd(Text placement, int) override { return adsMaxMy.ask("showOpenAd", placement); }
  void setCfNtFull(const NativeFullClickSettings& settings) override { sendClickSettings(adsMaxMy, settings); }
  void loadNativeFull(Text placement, Text adsId, int) override { adsMaxMy.call("loadNativeFull", placement, adsId); }
  bool showNativeFull(Text placement, int timeClose, int timeDelay, bool) override {
    return adsMaxMy.ask("showNativeFull", placement, timeClose, timeDelay);
  }

 private:
  PluginObject adsMaxMy;
};

}  // namespace zuvizi::plugin::Android
