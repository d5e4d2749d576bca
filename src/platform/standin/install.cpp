#include "platform/standin/ad_networks.hpp"
#include "platform/standin/analytics_standins.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {

void install(Hub& hub) {
  // The operating system.
  constexpr int kAndroidApiLevel = 34;
  hub.java.defineField("android.os.Build$VERSION", "SDK_INT", kAndroidApiLevel);

  // The utility plug-ins.

  // The ad plug-ins and ad SDKs.
  installAdPlugins(hub);
  installMaxSdk(hub);
  installNativeAdSdk(hub);

  // In-scene and audio ads.

  // Analytics, attribution and the servers.
  installAnalytics(hub);
  installAttribution(hub);
}

}  // namespace platform::standin
