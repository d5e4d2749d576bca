#include "platform/standin/ad_standins.hpp"
#include "platform/standin/analytics_standins.hpp"
#include "platform/standin/hub.hpp"
#include "platform/standin/server_standins.hpp"
#include "platform/standin/utility_standins.hpp"

namespace platform::standin {

void install(Hub& hub) {
  // The operating system.
  constexpr int kAndroidApiLevel = 34;
  hub.java.defineField("android.os.Build$VERSION", "SDK_INT", kAndroidApiLevel);
  installAndroidSystem(hub);

  // The utility plug-ins.
  installUtilityPlugins(hub);

  // The ad plug-ins and ad SDKs.
  installAdPlugins(hub);
  installMaxSdk(hub);
  installNativeAdSdk(hub);

  // Audio ads.
  installAudioAdSdks(hub);

  // Analytics, attribution and the servers.
  installAnalytics(hub);
  installAttribution(hub);
  installServers(hub);
}

}  // namespace platform::standin
