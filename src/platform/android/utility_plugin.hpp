#pragma once

#include "platform/java_bridge.hpp"

// The names that the game and the Android utility plug-in know each other by.
namespace zuvizi::plugin::Android {

inline constexpr const char* kGameUtilClass = "zuvizi.plugin.util.GameUtil";
inline constexpr const char* kTimeUtilClass = "zuvizi.plugin.util.TimeUtil";
inline constexpr const char* kDeviceUtilClass = "zuvizi.plugin.util.DeviceUtil";
inline constexpr const char* kCountryListenerInterface = "zuvizi.plugin.util.IFGetCountry";
inline constexpr const char* kGameServicesClass = "com.helper.game.GGHelper";
inline constexpr const char* kIntentClass = "android.content.Intent";
inline constexpr const char* kUriClass = "android.net.Uri";
inline constexpr const char* kHostActivityClass = "com.zuvizi.pourhouse.GameActivity";

/// The objects that the plug-in sends its messages to.
inline constexpr const char* kGameHelperObject = "GameHelper";
inline constexpr const char* kShellObject = "SDKManager";
inline constexpr const char* kAdsBridgeObject = "GameAdsHelperBridge";

/// A plug-in's class is constructed for each call of a static method, and released after it.
inline platform::JavaValue callPluginStatic(platform::JavaBridge& java, const std::string& className,
                                            const std::string& method, const platform::JavaArgs& args = {}) {
  const platform::JavaRef plugin = java.construct(className);
  return java.callStatic(className, method, args);
}

/// Null reads as the type's empty value.
template <class T>
T resultAs(const platform::JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return T{};
  if (const T* result = std::get_if<T>(&value)) return *result;
  throw platform::JavaError("the plug-in answered with a value of another type");
}

}  // namespace zuvizi::plugin::Android
