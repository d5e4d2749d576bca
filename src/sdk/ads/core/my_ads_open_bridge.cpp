/*
 * Passes load, open and close reports from the listener through the bridge's single instance to
 * one set of events per world.
 */
#include "sdk/ads/core/my_ads_open_bridge.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

namespace zuvizi::sdk {

MyAdsOpenBridge::Events& MyAdsOpenBridge::events() { return engine::perWorld<Events>(); }

void MyAdsOpenBridge::onCreate() {
  // The first component stays the instance; a later one changes nothing.
  if (Instance) return;
  Instance = this;
  object().name = "MyAdsOpenBridge";
}

void MyAdsOpenBridge::load(const std::string& path, bool /*isCache*/) {
  // Paths of four characters or fewer are reported as failed at once, before this call returns.
  if (path.size() <= 4) CBLoadFail("Path not correct");
}

void MyAdsOpenAndroid::onLoaded() {
  if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::Instance->CBLoaded();
}

void MyAdsOpenAndroid::onLoadFail(const std::string& err) {
  if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::Instance->CBLoadFail(err);
}

void MyAdsOpenAndroid::onStart() {
  if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::Instance->CBOpen();
}

void MyAdsOpenAndroid::onClose() {
  if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::Instance->CBClose();
}

}  // namespace zuvizi::sdk
