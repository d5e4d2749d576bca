#pragma once

#include "platform/java_bridge.hpp"

namespace zuvizi::plugin::Android {

struct GetCountryCodeArgs {
  std::string CountryCode;
};

/// The plug-in's device utility, which answers through a listener where `GameUtil` sends messages.
class DeviceUtilClient {
 public:
  using CountryHandler = std::function<void(const GetCountryCodeArgs&)>;

  /// `onGetCountryCode` is called on the plug-in's thread, and never once the client is gone.
  DeviceUtilClient(platform::JavaBridge& java, CountryHandler onGetCountryCode);

  std::string getCountryCode(bool isRequestPermission);
  std::string getLanguageCode();
  void getAdsIdentify();

 private:
  platform::JavaBridge::Listener listener_;
  platform::JavaRef deviceUtil_;
};

}  // namespace zuvizi::plugin::Android
