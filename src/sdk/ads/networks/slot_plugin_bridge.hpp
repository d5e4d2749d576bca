#pragma once

#include "platform/android/slot_plugin_android.hpp"
#include "sdk/ads/core/plugin_bridge.hpp"

namespace zuvizi::sdk {

/// The road to the myTarget or the Yandex plug-in. Besides the listener's calls it takes the `iOSCB` messages that are
/// sent to its name.
template <class Self, class Client>
class SlotPluginBridge : public PluginBridge<Self, Client> {
 public:
  /// Requests need nothing added, so they are made on the client itself. Null while no bridge is connected.
  static plugin::Android::SlotPluginIF* plugin() {
    SlotPluginBridge* bridge = Self::connected();
    return bridge ? bridge->client_.get() : nullptr;
  }

  void onCreate() override {
    PluginBridge<Self, Client>::onCreate();
    if (!this->client_) return;
    messages_ = engine::host().java.receiveMessages(
        Self::kName, [&events = Self::events()](const std::string& method, const platform::JavaArgs& args) {
          if (const auto event = Client::decodeMessage(method, args)) events.post(*event);
        });
  }

  void onDestroy() override {
    messages_.reset();
    PluginBridge<Self, Client>::onDestroy();
  }

 private:
  platform::JavaBridge::Registration messages_;
};

class AdsMyTargetBridge : public SlotPluginBridge<AdsMyTargetBridge, plugin::Android::AdsMyTargetAndroid> {
 public:
  static constexpr const char* kName = "AdsMyTargetBridge";
};

class AdsMyYandexBridge : public SlotPluginBridge<AdsMyYandexBridge, plugin::Android::AdsMyYandexAndroid> {
 public:
  static constexpr const char* kName = "AdsMyYandexBridge";
};

}  // namespace zuvizi::sdk
