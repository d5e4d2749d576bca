#pragma once

#include "platform/android/plugin_client.hpp"

namespace zuvizi::plugin::Android {

/// What a bridge asks of the myTarget or the Yandex plug-in. Each has one slot for a format and knows no placements.
class SlotPluginIF {
 public:
  using Text = const std::string&;

  virtual ~SlotPluginIF() = default;

  virtual void Initialize() = 0;
  virtual void addTestDevice(Text deviceId) = 0;
  virtual void setTestMode(bool isTestMode) = 0;
  virtual void setBannerPos(int pos, int width, float dxCenter) = 0;
  /// Loads the unit, and shows it when it arrives.
  virtual void showBanner(Text adsId, int pos, int width, int orien, bool iPad, float dxCenter) = 0;
  virtual void hideBanner() = 0;
  virtual void clearCurrFull() = 0;
  virtual void loadFull(Text adsId) = 0;
  virtual bool showFull() = 0;
  virtual void clearCurrGift() = 0;
  virtual void loadGift(Text adsId) = 0;
  virtual bool showGift() = 0;
};
using AdsMyTargetIF = SlotPluginIF;
using AdsMyYandexIF = SlotPluginIF;

/// Each operation is the plug-in's method of the same name.
class SlotPluginAndroid : public SlotPluginIF {
 public:
  /// The event for one of the `iOSCB` messages, by which these plug-ins report where they have no listener.
  static std::optional<platform::AdEvent> decodeMessage(std::string_view method, const platform::JavaArgs& args);

  void Initialize() override { plugin_.call("Initialize"); }
  void addTestDevice(Text deviceId) override { plugin_.call("addTestDevice", deviceId); }
  void setTestMode(bool isTestMode) override { plugin_.call("setTestMode", isTestMode); }
  void setBannerPos(int pos, int width, float dxCenter) override { plugin_.call("setBannerPos", pos, width, dxCenter); }
  void showBanner(Text adsId, int pos, int width, int orien, bool iPad, float dxCenter) override {
    plugin_.call("showBanner", adsId, pos, width, orien, iPad, dxCenter);
  }
  void hideBanner() override { plugin_.call("hideBanner"); }
  void clearCurrFull() override { plugin_.call("clearCurrFull"); }
  void loadFull(Text adsId) override { plugin_.call("loadFull", adsId); }
  bool showFull() override { return plugin_.ask("showFull"); }
  void clearCurrGift() override { plugin_.call("clearCurrGift"); }
  void loadGift(Text adsId) override { plugin_.call("loadGift", adsId); }
  bool showGift() override { return plugin_.ask("showGift"); }

 protected:
  SlotPluginAndroid(platform::JavaBridge& java, const char* className, const char* listenerName, AdEventSink sink);

 private:
  PluginObject plugin_;
};

class AdsMyTargetAndroid final : public SlotPluginAndroid {
 public:
  static constexpr const char* AdsMyTargetName = "zuvizi.plugin.myads.mytarget.AdsMyTarget";
  static constexpr const char* IFAdsMyTargetName = "zuvizi.plugin.myads.mytarget.IFAdsMyTarget";

  AdsMyTargetAndroid(platform::JavaBridge& java, AdEventSink sink)
      : SlotPluginAndroid(java, AdsMyTargetName, IFAdsMyTargetName, std::move(sink)) {}
};

class AdsMyYandexAndroid final : public SlotPluginAndroid {
 public:
  static constexpr const char* AdsMyYandexName = "zuvizi.plugin.myads.myyandex.AdsMyYandex";
  static constexpr const char* IFAdsMyYandexName = "zuvizi.plugin.myads.myyandex.IFAdsMyYandex";

  AdsMyYandexAndroid(platform::JavaBridge& java, AdEventSink sink)
      : SlotPluginAndroid(java, AdsMyYandexName, IFAdsMyYandexName, std::move(sink)) {}
};

}  // namespace zuvizi::plugin::Android
