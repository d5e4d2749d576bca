/*
 * Runs the MAX banner view: creates it, places it, and follows its events. A load goes through
 * tryLoadBanner, which marks the record loaded as soon as the view is created, so a later
 * showBanner can reuse the view. `isShow` holds what the game wants and `isRealShow` what was last
 * applied; creation and each Loaded event bring the two together. `bnWidth` and `bnCurrPos` are
 * shared by all these steps and must be set before the view is shown.
 */
#include "engine/scene/input.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/networks/ads_max.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

using platform::MaxSdk;

constexpr float kFailureNoticeSeconds = 1;
constexpr int kNarrowestWidth = 10;
constexpr float kPhoneWidth = 320, kTabletWidth = 728, kBaseDpi = 160;

MaxSdk& maxSdk() { return engine::sdk<MaxSdk>(); }

// -2 is adaptive, whereas -1 is not and gets the device's default width from shownWidth.
bool isAdaptive(int width) { return width < -1; }

MaxSdk::BannerPosition positionOf(const AdPlacementBanner& record) {
  using enum MaxSdk::BannerPosition;
  // Any value other than TOP puts the banner at the bottom.
  return record.posBanner == static_cast<int>(AD_BANNER_POS::TOP) ? TopCenter : BottomCenter;
}

/// In density-independent pixels.
float shownWidth(int width) {
  // Pixels become density-independent: a screen 1080 pixels wide at 480 dpi gives 1080 * 160 / 480
  // = 360.
  if (isAdaptive(width)) return static_cast<float>(engine::Screen::width()) * kBaseDpi / SdkUtil::ScreenDpi();
  if (width >= kNarrowestWidth) return static_cast<float>(width);
  // Widths from -1 to 9 end here.
  return maxSdk().isTablet() ? kTabletWidth : kPhoneWidth;
}

}  // namespace

void AdsMax::tryLoadBanner(AdPlacementBanner& adpl) {
  const AdECPMItem* rung = adpl.adECPM.current();
  // An uninitialized SDK, used-up tries and an empty ladder are all answered as a failed load, so
  // the waiting callback is not left without a result.
  if (!isAdsInited || adpl.countLoad >= toTryLoad || !rung) return answerOnce(adpl.cbLoad, AD_LOAD_FAIL);

  if (isBnCreate) maxSdk().destroyBanner(rung->adsId);
  // The view counts as loaded from the start: the SDK fills it, and fills it again, by itself.
  adpl.isLoading = false;
  adpl.isloaded = true;
  bnCurrPos = positionOf(adpl);
  applyWidth(rung->adsId);
  createBannerAndShow(adpl, isAdaptive(bnWidth));
}

void AdsMax::createBannerAndShow(AdPlacementBanner& adpl, bool adaptivebn) {
  // Needs a current rung, which tryLoadBanner has checked.
  const std::string unitId = adpl.adECPM.current()->adsId;
  setAdaptive(unitId, adaptivebn);
  maxSdk().createBanner(unitId, bnCurrPos);
  adpl.countLoad = 0;
  isBnCreate = true;

  const bool wasShown = std::exchange(adpl.isRealShow, adpl.isShow);
  // The view has to exist even when no banner is wanted, so it is created first and then hidden.
  if (!adpl.isShow) return maxSdk().hideBanner(unitId);
  if (advhelper) advhelper->hideOtherBanner(adsType);
  applyWidth(unitId);
  if (wasShown) maxSdk().updateBannerPosition(unitId, bnCurrPos);
  maxSdk().showBanner(unitId);
}

bool AdsMax::showBanner(const std::string& placement, bool, int pos, int width, AdCallBack cb, float, bool) {
  AdPlacementBanner* record = getPlBanner(placement, kNormalBanner);
  // The wishes are stored before the load check, because a view created by loadBanner reads its
  // position, width and visibility from them.
  if (record) {
    record->posBanner = pos;
    record->isShow = true;
    bnWidth = width;
  }
  if (!record || !record->isloaded) {
    loadBanner(placement, false, std::move(cb));
    return false;
  }

  const std::string unitId = record->adECPM.current()->adsId;
  bnCurrPos = positionOf(*record);
  // Adaptive sizing is switched off before a fixed width is set, and switched on only after the
  // screen's width has been set.
  if (!isAdaptive(bnWidth)) setAdaptive(unitId, false);
  maxSdk().setBannerWidth(unitId, shownWidth(bnWidth));
  if (isAdaptive(bnWidth)) setAdaptive(unitId, true);
  maxSdk().updateBannerPosition(unitId, bnCurrPos);
  maxSdk().showBanner(unitId);
  return true;
}

void AdsMax::hideBanner() {
  for (AdPlacementBanner& record : dicPLBanner) {
    // With the wish withdrawn, a Loaded event that comes later hides the view instead of showing
    // it.
    record.isShow = false;
    if (const AdECPMItem* rung = record.adECPM.current()) maxSdk().hideBanner(rung->adsId);
  }
}

void AdsMax::destroyBanner() {
  hideBanner();
  for (AdPlacementBanner& record : dicPLBanner) {
    // Clearing `isloaded` sends the next showBanner through loadBanner, since the view it would
    // reuse is being destroyed.
    record.isLoading = record.isloaded = false;
    if (const AdECPMItem* rung = record.adECPM.current()) maxSdk().destroyBanner(rung->adsId);
  }
}

void AdsMax::setAdaptive(const std::string& unitId, bool adaptive) {
  maxSdk().setBannerExtraParameter(unitId, "adaptive_banner", adaptive ? "true" : "false");
}

void AdsMax::applyWidth(const std::string& unitId) {
  // A width of 0 or less, adaptive ones included, leaves the SDK's setting as it is.
  if (bnWidth > 0) maxSdk().setBannerWidth(unitId, static_cast<float>(bnWidth));
}

void AdsMax::onBannerEvent(const AdEvent& event, AdPlacementBanner& record) {
  using enum AdEvent::Kind;
  // The load handlers below use the helper without a check of their own.
  if (!advhelper) return;
  switch (event.kind) {
    case Loaded: return onBannerLoaded(event.adsId, record);
    case LoadFail: return onBannerLoadFailed(record);
    case Click:
      if (SDKManager::Instance) SDKManager::Instance->onClickAd();
      return;
    case Paid:
      // onEvent has already reported the revenue, so only the two counting events are added.
      FIRhelper::logEvent("show_ads_bn");
      FIRhelper::logEvent("show_ads_bn_nm_6");
      return;
    default: return;
  }
}

// The failed banner is withdrawn before the answer, which may ask this adapter for a new one at once.
void AdsMax::onBannerLoadFailed(AdPlacementBanner& record) {
  record.isloaded = false;
  hideBanner();
  answerOnce(record.cbLoad, AD_LOAD_FAIL);
  // The helper hears of the failure one second after the callback was answered, which gives a
  // retry started by that callback time to get under way.
  AdsProcessCB::Post(advhelper->owned([ads = advhelper.get(), type = adsType] { ads->onBannerLoadFail(type); }),
                     kFailureNoticeSeconds);
}

void AdsMax::onBannerLoaded(const std::string& unitId, AdPlacementBanner& record) {
  const MaxSdk::Layout layout = maxSdk().bannerLayout(unitId);
  advhelper->onGetBanner(adsType, {layout.x, layout.y, layout.width, layout.height});
  // The answer comes before `isShow` is read, so a callback that shows or hides the banner decides
  // what happens below.
  answerOnce(record.cbLoad, AD_LOAD_OK);
  advhelper->onBannerLoadOk(adsType);

  const bool wasShown = std::exchange(record.isRealShow, record.isShow);
  if (!record.isShow) return maxSdk().hideBanner(unitId);
  applyWidth(unitId);
  // A banner that was already up is only put back in place; one that was hidden is shown.
  wasShown ? maxSdk().updateBannerPosition(unitId, bnCurrPos) : maxSdk().showBanner(unitId);
  takeBannerPlace();
}

}  // namespace zuvizi::sdk
