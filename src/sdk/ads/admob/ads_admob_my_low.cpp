/*
 * Connects one plug-in bridge to the adapter interface for ads of the Full format. At start it
 * subscribes to the bridge's events and reads the placements; load, show and clear requests then
 * go out through the bridge, and events come back through onEvent. The bridge is looked up anew
 * for each request, so none is held while it is disconnected.
 */
#include "sdk/ads/admob/ads_admob_my_low.hpp"

#include "engine/log.hpp"
#include "sdk/ads/admob/admob_common.hpp"
#include "sdk/ads/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/core/ad_ids_config.hpp"
#include "sdk/ads/core/network_keys.hpp"

namespace zuvizi::sdk {

AdsAdmobMyLow::AdsAdmobMyLow() {
  serve({.format = AdFormat::Full, .impressionEvent = "show_ads_full_imp_10", .idMark = admob::kIdMark});
}

void AdsAdmobMyLow::onStart() {
  // The subscription stands outside the first-init check, so a start that skips reading the
  // placements still receives events.
  AdsAdmobMyLowBridge::events().subscribe(AdFormat::Full, owned(&AdsAdmobMyLow::onEvent));
  if (takeFirstInit<AdsAdmobMyLow>()) {
    initIdLow(engine::prefs().getString(NetworkKeys::kLowFloorPlacements, AdIdsConfig::AdmobPlFullImg()));
  }
  fullAdNetwork = giftAdNetwork = admob::kNetworkName;
}

void AdsAdmobMyLow::initIdLow(const std::string& slid) {
  tryInit("didaz: ads full admobmyLow initFull ex=", [&] {
    engine::log("didaz: ads full admobmyLow init ids={}", slid);
    admob::readPlacements(dicPLFull, slid, AdIdsConfig::AdmobPlFullImg());
    const std::size_t leftOver = admob::mirrorSecondDefault(dicPLFull, slid);
    if (leftOver > 0) engine::log("ads full admobmy init pl=2.count={}", leftOver);
  });
}

bool AdsAdmobMyLow::requestLoad(AdFormat, const std::string& placement, const std::string& adsId) {
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::connected();
  if (bridge) bridge->loadFull(placement, adsId);
  // True means only that a bridge took the request, not that an ad was loaded.
  return bridge != nullptr;
}

bool AdsAdmobMyLow::requestShow(AdFormat, AdPlacementFull& record, const ShowOptions&) {
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::connected();
  return bridge && bridge->showFull(record.placement, 0);
}

void AdsAdmobMyLow::requestClear(AdFormat, const std::string& placement) {
  if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::connected()) bridge->clearCurrFull(placement);
}

void AdsAdmobMyLow::onEvent(const AdEvent& event) {
  // A Paid event is reported as revenue and still passes on to the common handling below.
  if (event.kind == AdEvent::Kind::Paid) admob::reportRevenue(event);
  handleFullScreen(event);
}

}  // namespace zuvizi::sdk
