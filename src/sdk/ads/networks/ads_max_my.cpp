/*
 * Offers app-open and native full-screen ads through the MAX plug-in. onStart subscribes to both
 * formats before InitAds fills their ladders. Loads and shows go through the connected bridge and
 * return false without one, and the results come back to onEvent, which adds revenue and click
 * reports before handleFullScreen takes over.
 */
#include "sdk/ads/networks/ads_max_my.hpp"

#include "sdk/ads/core/ad_unit_ids.hpp"
#include "sdk/ads/networks/ads_max.hpp"
#include "sdk/ads/networks/ads_max_my_bridge.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace zuvizi::sdk {
namespace {

constexpr plugin::Android::NativeFullClickSettings kDefaultClickSettings{30, 50, 60, 2, 10};

}  // namespace

AdsMaxMy::AdsMaxMy() {
  serve({AdFormat::Open, "show_ads_full_imp_6_oad", &openadisnew});
  serve({AdFormat::NativeFull, "show_ads_full_imp_6_nt", &nativefullisnew});
}

void AdsMaxMy::onStart() {
  for (const AdFormat format : {AdFormat::Open, AdFormat::NativeFull}) {
    AdsMaxMyBridge::events().subscribe(format, owned(&AdsMaxMy::onEvent));
  }
  InitAds();
  if (AdsMaxMyBridge* bridge = AdsMaxMyBridge::connected()) bridge->setTestDevices(AdUnitIds::kMaxTestDevice.value());
}

void AdsMaxMy::InitAds() {
  isEnable = true;
  // Later calls only enable the adapter; ladders, click settings and network names stay as they
  // are.
  if (!takeFirstInit<AdsMaxMy>()) return;
  tryInit("didaz: maxmy init open ex=", [this] { dicPLOpenAd.add(PLOpenDefault).adECPM.listFromDstring(nativeId); });
  tryInit("didaz: maxmy init full nt ex=", [this] {
    dicPLNtFull.add(PLFullDefault).adECPM.listFromDstring(nativeFullId);
    // The stored settings come as text, so they pass through the same parser as those handed in
    // later.
    setCfNtFull(storedClickSettings(kDefaultClickSettings));
  });
  // A provisional name: the Loaded event of an app-open ad replaces it in `fullAdNetwork`.
  fullAdNetwork = giftAdNetwork = "max";
}

void AdsMaxMy::setCfNtFull(const std::string& scfntfullClick) {
  const auto settings = parseClickSettings(scfntfullClick, kDefaultClickSettings);
  AdsMaxMyBridge* bridge = AdsMaxMyBridge::connected();
  // If the text yields no settings, nothing is sent and the plug-in keeps what it has.
  if (settings && bridge) bridge->setCfNtFull(*settings);
}

bool AdsMaxMy::requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) {
  AdsMaxMyBridge* bridge = AdsMaxMyBridge::connected();
  if (!bridge) return false;
  format == AdFormat::Open ? bridge->loadOpenAd(placement, adsId)
                           : bridge->loadNativeFull(placement, adsId, orientation());
  // True means that the request was handed over; whether an ad loaded is told by a later event.
  return true;
}

bool AdsMaxMy::requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) {
  AdsMaxMyBridge* bridge = AdsMaxMyBridge::connected();
  if (!bridge) return false;
  // The show options apply to native ads alone.
  if (format == AdFormat::Open) return bridge->showOpenAd(record.placement);
  return bridge->showNativeFull(record.placement, options.timeClose, options.timeDelay, options.isAutoCloseWhenClick);
}

void AdsMaxMy::onEvent(const AdEvent& event) {
  using enum AdEvent::Kind;
  const bool isOpenAd = event.format == AdFormat::Open;
  // The plug-in's road has no country code to give, hence the empty text.
  if (event.kind == Paid) reportMaxRevenue(event, "");
  // Only an app-open load for a known placement renames the network; native loads leave it alone.
  if (event.kind == Loaded && isOpenAd && dicPLOpenAd.find(event.placement)) fullAdNetwork = event.netName;
  if (event.kind == Click && !isOpenAd) {
    FIRhelper::logEvent(isFullNt2 ? "show_ads_full2_nt6_click" : "show_ads_full_nt6_click");
  }
  handleFullScreen(event);
}

}  // namespace zuvizi::sdk
