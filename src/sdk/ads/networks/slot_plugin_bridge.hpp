/*
 * Gives the myTarget and Yandex plug-ins one interface, so that an adapter can serve either. Calls
 * go straight to the inherited `client_`, and incoming messages are decoded and posted to the
 * event hub of the concrete bridge `Self`. onCreate connects the base before it listens for
 * messages, and onDestroy undoes this in reverse order.
 */
#pragma once

#include "platform/android/slot_plugin_android.hpp"
#include "sdk/ads/core/plugin_bridge.hpp"

namespace zuvizi::sdk {

/// The road to the myTarget or the Yandex plug-in. Besides the listener's calls it takes the `iOSCB` messages that are
/// sent to its name.
template <class Self, class Client>
class SlotPluginBridge : public PluginBridge<Self, Client>, public plugin::Android::SlotPluginIF {
 public:
  /// The connected bridge, or null, for an adapter that serves either network.
  static SlotPluginIF* plugin() { return Self::connected(); }

  // This and the calls below use `client_` unchecked, so they need a connected bridge, such as
  // plugin() returns.
  void Initialize() override { client_->Initialize(); }
  void addTestDevice(Text deviceId) override { client_->addTestDevice(deviceId); }
  void setTestMode(bool isTestMode) override { client_->setTestMode(isTestMode); }
  void setBannerPos(int pos, int width, float dxCenter) override { client_->setBannerPos(pos, width, dxCenter); }
  void showBanner(Text adsId, int pos, int width, int orien, bool iPad, float dxCenter) override {
    client_->showBanner(adsId, pos, width, orien, iPad, dxCenter);
  }
  void hideBanner() override { client_->hideBanner(); }
  void clearCurrFull() override { client_->clearCurrFull(); }
  void loadFull(Text adsId) override { client_->loadFull(adsId); }
  bool showFull() override { return client_->showFull(); }
  void clearCurrGift() override { client_->clearCurrGift(); }
  void loadGift(Text adsId) override { client_->loadGift(adsId); }
  bool showGift() override { return client_->showGift(); }

  void onCreate() override {
    PluginBridge<Self, Client>::onCreate();
    // Without a client there is nothing to listen for, so no receiver is registered.
    if (!client_) return;
    messages_ = engine::host().java.receiveMessages(
        Self::kName, [&events = Self::events()](const std::string& method, const platform::JavaArgs& args) {
          // Messages that the client cannot decode are dropped.
          if (const auto event = Client::decodeMessage(method, args)) events.post(*event);
        });
  }

  void onDestroy() override {
    // The receiver goes first, so no message comes in while the base is being taken down.
    messages_.reset();
    PluginBridge<Self, Client>::onDestroy();
  }

 private:
  using PluginBridge<Self, Client>::client_;

  platform::JavaBridge::Registration messages_;
};

class AdsMyTargetBridge : public SlotPluginBridge<AdsMyTargetBridge, plugin::Android::AdsMyTargetAndroid> {
 public:
  // Messages are received under this name, so it has to match the one the sender uses.
  static constexpr const char* kName = "AdsMyTargetBridge";
};

class AdsMyYandexBridge : public SlotPluginBridge<AdsMyYandexBridge, plugin::Android::AdsMyYandexAndroid> {
 public:
  static constexpr const char* kName = "AdsMyYandexBridge";
};

}  // namespace zuvizi::sdk
