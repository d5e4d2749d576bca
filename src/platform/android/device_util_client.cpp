/*
 * Wraps the Java device utility: language and country codes are returned directly, and a country
 * can also arrive through the listener.
 */
#include "platform/android/device_util_client.hpp"

#include "platform/android/utility_plugin.hpp"

namespace zuvizi::plugin::Android {

DeviceUtilClient::DeviceUtilClient(platform::JavaBridge& java, CountryHandler onGetCountryCode) {
  // The handler is copied into the listener, and an empty one is skipped.
  listener_ = java.listen(kCountryListenerInterface, [=](const std::string& method, const platform::JavaArgs& args) {
    if (method == "ongetCountry" && onGetCountryCode) onGetCountryCode({resultAs<std::string>(args.at(0))});
  });
  // The listener must exist first, because its Java object is passed to the constructor.
  deviceUtil_ = java.construct(kDeviceUtilClass, {java.activity(), listener_.object});
}

std::string DeviceUtilClient::getCountryCode(bool isRequestPermission) {
  return resultAs<std::string>(deviceUtil_->call("getCountryCode", {isRequestPermission}));
}

std::string DeviceUtilClient::getLanguageCode() { return resultAs<std::string>(deviceUtil_->call("getLanguageCode")); }

void DeviceUtilClient::getAdsIdentify() { deviceUtil_->call("getAdsIdentify"); }

}  // namespace zuvizi::plugin::Android
