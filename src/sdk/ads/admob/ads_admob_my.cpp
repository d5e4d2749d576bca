/*
 * Connects the adapter to the plug-in: requests go out through the connected bridge, and every
 * answer comes back as an event to onEvent. The constructor registers the full-screen formats, and
 * onStart subscribes before it reads the placements. Events are then sorted by format, banners to
 * onBannerEvent and full-screen ads to handleFullScreen.
 */
#include "sdk/ads/admob/ads_admob_my.hpp"

#include "sdk/ads/admob/admob_common.hpp"
#include "sdk/ads/admob/ads_admob_my_bridge.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace zuvizi::sdk {

AdsAdmobMy::AdsAdmobMy() {
  serve({AdFormat::Open, "show_ads_full_imp_0_oad", &openadisnew, admob::kIdMark});
  serve({AdFormat::NativeFull, "show_ads_full_imp_0_nt", &nativefullisnew, admob::kIdMark});
  serve({AdFormat::Full, "show_ads_full_imp_0", &fullisnew, admob::kIdMark});
  serve({AdFormat::Gift, "show_ads_reward_imp_0", &giftisnew});
}

void AdsAdmobMy::onStart() {
  // One handler listens to every format, so onEvent must look at event.format itself.
  for (int format = 0; format < platform::kAdFormatCount; ++format) {
    AdsAdmobMyBridge::events().subscribe(static_cast<AdFormat>(format), owned(&AdsAdmobMy::onEvent));
  }
  InitAds();
}

bool AdsAdmobMy::requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) {
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::connected();
  // False means that nothing was sent and no event will follow. tryBannerRung then answers the
  // load as failed at once.
  if (!bridge) return false;
  switch (format) {
    // Only the normal banner passes bnIsCl, so loadBanner and showBanner set it before they ask
    // for a load.
    case AdFormat::Banner: bridge->loadBanner(placement, bnIsCl, adsId); break;
    case AdFormat::BannerCl: bridge->loadBannerCl(placement, adsId); break;
    case AdFormat::BannerRect: bridge->loadBannerRect(placement, adsId); break;
    case AdFormat::NativeFull: bridge->loadNativeFull(placement, adsId, orientation()); break;
    case AdFormat::Full: bridge->loadFull(placement, adsId); break;
    case AdFormat::Gift: bridge->loadGift(placement, adsId); break;
    case AdFormat::Open: bridge->loadOpenAd(placement, adsId); break;
    case AdFormat::NativeCl: return false;
  }
  return true;
}

bool AdsAdmobMy::requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) {
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::connected();
  if (!bridge) return false;
  switch (format) {
    case AdFormat::Full: return bridge->showFull(record.placement);
    case AdFormat::Gift: return bridge->showGift(record.placement);
    case AdFormat::Open: return bridge->showOpenAd(record.placement);
    // Any other format would be shown as a full-screen native. Banners must go through
    // requestBannerShow instead.
    default:
      return bridge->showNativeFull(record.placement, options.timeClose, options.timeDelay,
                                    options.isAutoCloseWhenClick);
  }
}

void AdsAdmobMy::requestClear(AdFormat format, const std::string& placement) {
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::connected();
  // Gift has its own clear call; every other format shares the one for full ads.
  if (bridge) format == AdFormat::Gift ? bridge->clearCurrGift(placement) : bridge->clearCurrFull(placement);
}

void AdsAdmobMy::onEvent(const AdEvent& event) {
  const bool isPaid = event.kind == AdEvent::Kind::Paid;
  // Revenue is reported before the sorting, so it counts even when no record matches the
  // placement.
  if (isPaid) admob::reportRevenue(event);

  if (isBanner(event.format)) {
    onBannerEvent(event);
  } else if (isFullScreen(event.format)) {
    handleFullScreen(event);
    if (event.format == AdFormat::NativeFull) logNativeFullEvent(event);
  } else if (isPaid) {
    // We never ask for a native collapsible ad, but what one earns is counted.
    FIRhelper::logEvent("show_ads_nt");
    FIRhelper::logEvent("show_ads_nt_cl");
  }
}

void AdsAdmobMy::logNativeFullEvent(const AdEvent& event) {
  using enum AdEvent::Kind;
  if (event.kind == Loaded) FIRhelper::logEvent(dicPLNtFull.find(event.placement) ? "admob_nt_rq1" : "admob_nt_rq2");
  if (event.kind == Impression) FIRhelper::logEvent("admob_nt_imp");
  if (event.kind == Click) FIRhelper::logEvent(isFullNt2 ? "show_ads_full2_nt_click" : "show_ads_full_nt_click");
}

}  // namespace zuvizi::sdk
