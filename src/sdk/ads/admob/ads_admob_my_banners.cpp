/*
 * Runs the three banner formats through one path for loads, shows and events, with banners()
 * choosing the table, flag and timer of a format. A load climbs a placement's ladder of ad ids:
 * startBannerLoad begins at rung 0, tryBannerRung sends one request, and the plug-in's event
 * either marks that rung loaded or moves to the next. A show asks the plug-in first and starts a
 * load when no rung has an ad. onFrame drives the reload timers and the change from a collapsible
 * to a normal banner; a negative timer is stopped.
 */
#include <algorithm>

#include "engine/scene/time.hpp"
#include "sdk/ads/admob/ads_admob_my.hpp"
#include "sdk/ads/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

using platform::AdFormat;

constexpr float kReloadPauseSeconds = 0.1f;
constexpr int kShortestTimerSeconds = 5;  ///< A configured time below it switches its timer off.
// Indexed by the number of the AdFormat, so the names must keep the order of the banner formats
// there.
constexpr const char* kPaidEvents[] = {"show_ads_bn_nm_0", "show_ads_bn_cl_0", "show_ads_bn_rect_0"};

/// Whether a running timer reached its limit in this frame.
bool advance(float& timer, int limitSeconds) {
  // A stopped timer or a switched-off limit returns before time is added. With a limit of 30, a
  // timer at 29.99 and a frame of 0.02 give 30.01 and true. The timer is not reset here, so the
  // caller must stop it or the next frame answers true again.
  if (timer < 0 || limitSeconds < kShortestTimerSeconds) return false;
  timer += engine::Time::delta() * engine::Time::scale();
  return timer >= static_cast<float>(limitSeconds);
}

}  // namespace

// The result holds references, so writing isNew or reloadTimer through it changes the adapter's
// own members. Any format other than the first two is taken for a rectangle.
AdsAdmobMy::BannerState AdsAdmobMy::banners(AdFormat format) {
  if (format == AdFormat::Banner) return {dicPLBanner, bnnmisnew, tShowBannerNm};
  if (format == AdFormat::BannerCl) return {dicPLCl, bnclisnew, tShowBannerCl};
  return {dicPLRect, bnrectisnew, tShowBannerRect};
}

AdPlacementBanner* AdsAdmobMy::findBanner(AdFormat format, const std::string& placement) {
  if (format == AdFormat::Banner) return getPlBanner(placement, kNormalBanner);
  return getPlBanner(placement, format == AdFormat::BannerCl ? kCollapsibleBanner : kRectBanner);
}

// Loading.

void AdsAdmobMy::loadBanner(const std::string& placement, bool isCollapse, AdCallBack cb) {
  AdPlacementBanner* record = findBanner(AdFormat::Banner, placement);
  if (!record) return;
  // Must be set before the load starts, because requestLoad reads it.
  bnIsCl = isCollapse;
  startBannerLoad(AdFormat::Banner, record, cb);
}

void AdsAdmobMy::loadCollapseBanner(const std::string& placement, AdCallBack cb) {
  startBannerLoad(AdFormat::BannerCl, findBanner(AdFormat::BannerCl, placement), cb);
}

void AdsAdmobMy::loadRectBanner(const std::string& placement, AdCallBack cb) {
  startBannerLoad(AdFormat::BannerRect, findBanner(AdFormat::BannerRect, placement), cb);
}

void AdsAdmobMy::startBannerLoad(AdFormat format, AdPlacementBanner* record, const AdCallBack& cb) {
  if (!record) return cb(AD_LOAD_FAIL);
  // Stored before the isLoading check, so a call during a load hears how that load ends. It takes
  // the place of the callback stored earlier.
  record->cbLoad = cb;
  if (record->isLoading) return;
  record->countLoad = record->adECPM.idxCurrEcpm = 0;
  if (format != AdFormat::Banner) banners(format).reloadTimer = kStopped;
  tryBannerRung(format, *record);
}

void AdsAdmobMy::tryBannerRung(AdFormat format, AdPlacementBanner& record) {
  AdECPMItem* rung = record.adECPM.current();
  // Only the record's mark is cleared. The rungs keep theirs, so presentBanner still finds an
  // older ad while this load runs.
  record.isloaded = false;
  // With no current rung, or with a request that was not sent, no event will come, so the callback
  // is answered right here.
  record.isLoading = rung && requestLoad(format, record.placement, rung->adsId);
  if (!record.isLoading) return answerOnce(record.cbLoad, AD_LOAD_FAIL);

  if (format == AdFormat::Banner) {
    // With idxHighPriority 1, rungs 0 and 1 count as high and rung 2 does not.
    record.isAdHigh = record.adECPM.idxCurrEcpm <= record.adECPM.idxHighPriority;
  } else {
    // Stays 0 until onBannerLoaded stamps it, which happens only for a banner that is being shown.
    rung->timeShow = 0;
  }
}

engine::Routine AdsAdmobMy::waitLoadNextBanner(AdFormat format, engine::Ref<AdPlacementBanner> record) {
  // Set before the pause, so a show or load that arrives meanwhile hands over its callback and
  // does not start a second load.
  record->isLoading = true;
  // Stopped so that countDownReload does not start another reload while this one runs.
  // onBannerLoaded sets it to 0 again if the banner is shown.
  banners(format).reloadTimer = kStopped;
  co_await engine::seconds(kReloadPauseSeconds);
  record->countLoad = record->adECPM.idxCurrEcpm = 0;
  tryBannerRung(format, *record);
}

// Showing and hiding.

bool AdsAdmobMy::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb,
                            float dxCenter, bool highP) {
  AdPlacementBanner* record = findBanner(AdFormat::Banner, placement);
  if (!record || !advhelper) return NetworkAdapter::showBanner(placement, isCollapse, pos, width, cb, dxCenter);
  bnIsCl = isCollapse;
  bnWidth = width;
  bnDxCenter = dxCenter;
  bnPlCurrShow = record->placement;
  isShowHighPriorityBanner = highP;
  return presentBanner(AdFormat::Banner, *record, pos, cb);
}

bool AdsAdmobMy::showCollapseBanner(const std::string& placement, const std::string& plBnReplace, int pos, int width,
                                    float dxCenter, AdCallBack cb) {
  AdPlacementBanner* record = findBanner(AdFormat::BannerCl, placement);
  if (!record || !advhelper) return AdsBase::showCollapseBanner(placement, plBnReplace, pos, width, dxCenter, cb);
  // Stored now because onFrame hands this name to changeToNormalBanner when the change timer runs
  // out.
  bnPlCurrShow = plBnReplace;
  clPlCurrShow = placement;
  bnClWidth = width;
  bnClDxCenter = dxCenter;
  const AdCfPlacement* rule = advhelper->getCfAdsPlacement(placement, kNoRule);
  // Without a rule the flag is -1, so closing the expansion neither restarts the reload timer nor
  // brings the normal banner.
  flagChangecl2Nm = rule ? rule->flagShow : kNoRule;
  return presentBanner(AdFormat::BannerCl, *record, pos, cb);
}

bool AdsAdmobMy::showRectBanner(const std::string& placement, int pos, float width, float dxCenter, float dyVertical,
                                AdCallBack cb) {
  AdPlacementBanner* record = findBanner(AdFormat::BannerRect, placement);
  if (!record || !advhelper) return AdsBase::showRectBanner(placement, pos, width, dxCenter, dyVertical, cb);
  rectPlCurrShow = placement;
  bnRectWidth = width;
  bnRectDxCenter = dxCenter;
  bnRectDyVertical = dyVertical;
  return presentBanner(AdFormat::BannerRect, *record, pos, cb);
}

// The common steps of the three shows. The plug-in is asked first, whatever follows: it remembers a show that comes
// before its ad.
bool AdsAdmobMy::presentBanner(AdFormat format, AdPlacementBanner& record, int pos, const AdCallBack& cb) {
  // isShow records that the game wants the banner, isRealShow that an ad is up. onBannerLoaded
  // turns the first into the second when the ad arrives later.
  record.isShow = true;
  record.shownFor = record.getPlacement;
  record.posBanner = pos;
  requestBannerShow(format, record);
  // Takes the first loaded rung, whatever the current index is. With marks false, true, true it is
  // rung 1.
  const auto rung = std::ranges::find(record.adECPM.list, true, &AdECPMItem::isLoaded);
  const bool hasAd = rung != record.adECPM.list.end();
  record.isRealShow = hasAd;
  if (hasAd) bannerOnScreen(format);

  // Even with an old ad on screen the answer is false here, and the callback hears AD_LOAD_OK or
  // AD_LOAD_FAIL instead of AD_SHOW.
  if (record.isLoading) {  // The load in flight answers.
    record.cbLoad = cb;
    return false;
  }
  // Nothing is in flight, so there is no climb that would have to restart on a replaced ladder.
  banners(format).isNew = false;
  if (!hasAd) {
    startBannerLoad(format, &record, cb);
    return false;
  }
  if (format != AdFormat::BannerRect) record.adECPM.idxCurrEcpm = 0;  // A rectangle keeps its place on the ladder.
  // An old ad stays on screen while a fresh one loads.
  if (ad_clock::nowSeconds() - rung->timeShow >= advhelper->currConfig.timeReloadBanner) {
    start(waitLoadNextBanner(format, record));
  }
  cb(AD_SHOW);
  return true;
}

void AdsAdmobMy::bannerOnScreen(AdFormat format) {
  if (format == AdFormat::Banner) advhelper->hideOtherBanner(adsType);
  if (format == AdFormat::BannerCl) {
    isShowingCollapse = true;
    // Restarts a running timer but leaves a stopped one stopped: 3.2 becomes 0, and -1 stays -1.
    tChangeCl2Nm = std::min(tChangeCl2Nm, 0.f);
  }
}

void AdsAdmobMy::requestBannerShow(AdFormat format, const AdPlacementBanner& record) {
  // The plug-in's own answer is not used; presentBanner judges by the isLoaded marks of the rungs.
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::connected();
  if (!bridge) return;
  if (format == AdFormat::Banner) {
    bridge->showBanner(record.placement, bnIsCl, record.posBanner, bnWidth, orientation(), bnDxCenter);
  } else if (format == AdFormat::BannerCl) {
    bridge->showBannerCl(record.placement, record.posBanner, bnClWidth, orientation(), bnClDxCenter);
  } else {
    bridge->showBannerRect(record.placement, record.posBanner, bnRectWidth, bnRectDxCenter, bnRectDyVertical);
  }
}

void AdsAdmobMy::hideBanner() { withdrawBanners(AdFormat::Banner, false); }
void AdsAdmobMy::destroyBanner() { withdrawBanners(AdFormat::Banner, true); }
void AdsAdmobMy::hideCollapseBanner() { withdrawBanners(AdFormat::BannerCl, false); }
void AdsAdmobMy::destroyCollapseBanner() { withdrawBanners(AdFormat::BannerCl, true); }
void AdsAdmobMy::hideRectBanner() { withdrawBanners(AdFormat::BannerRect, false); }
void AdsAdmobMy::destroyRectBanner() { withdrawBanners(AdFormat::BannerRect, true); }

void AdsAdmobMy::withdrawBanners(AdFormat format, bool destroy) {
  // Only a collapsible banner is really destroyed. The others are hidden, and their ads can be shown again.
  const bool collapsible = format == AdFormat::BannerCl;
  // Covers every record of the format, because the plug-in's hide and destroy calls name no
  // placement.
  for (AdPlacementBanner& record : banners(format).records) {
    // A load in flight goes on. With isShow false, onBannerLoaded marks its rung but starts no
    // timer and does not take the banner place.
    record.isShow = record.isRealShow = false;
    if (destroy) record.isloaded = false;
    if (!destroy || !collapsible) continue;
    for (AdECPMItem& rung : record.adECPM.list) rung.isLoaded = false;
  }
  if (collapsible) isShowingCollapse = false;

  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::connected();
  if (!bridge) return;
  if (collapsible) return destroy ? bridge->destroyBannerCl() : bridge->hideBannerCl();
  format == AdFormat::Banner ? bridge->hideBanner() : bridge->hideBannerRect();
}

// Events.

void AdsAdmobMy::onBannerEvent(const AdEvent& event) {
  using enum AdEvent::Kind;
  // The handlers called from here use advhelper without looking again, so this check must stay in
  // front of them.
  if (!advhelper) return;
  const bool collapsible = event.format == AdFormat::BannerCl;
  // Requests carry record.placement, so the event's name is looked up directly in the table.
  AdPlacementBanner* record = banners(event.format).records.find(event.placement);

  if (event.kind == Loaded && record) onBannerLoaded(event.format, *record);
  // A failure counts only during a load, so a repeated event cannot push the ladder further.
  if (event.kind == LoadFail && record && record->isLoading) onBannerLoadFailed(event.format, *record);
  if (event.kind == Showed && collapsible) onCollapsibleOpened();
  if (event.kind == Dismissed && collapsible && record) onCollapsibleClosed(*record);
  if (event.kind == Click) {
    if (SDKManager::Instance) SDKManager::Instance->onClickAd();
    if (collapsible) statusShowCl = CollapseStatus::Clicked;
  }
  if (event.kind == Paid) {
    FIRhelper::logEvent("show_ads_bn");
    FIRhelper::logEvent(kPaidEvents[static_cast<int>(event.format)]);
  }
}

void AdsAdmobMy::onBannerLoaded(AdFormat format, AdPlacementBanner& record) {
  const bool collapsible = format == AdFormat::BannerCl;
  if (collapsible) statusShowCl = CollapseStatus::Loaded;

  // The current rung is the one last requested. Without a load in flight no rung is marked.
  if (AdECPMItem* rung = record.adECPM.current(); rung && record.isLoading) {
    banners(format).isNew = false;
    rung->isLoaded = true;
    if (record.isShow) {
      record.isRealShow = true;
      rung->timeShow = ad_clock::nowSeconds();
      banners(format).reloadTimer = 0;
    }
    if (record.isShow && collapsible) {
      isShowingCollapse = true;
      // Starts a stopped timer but does not disturb a running one: -1 becomes 0, and 3.2 stays. A
      // reload therefore does not delay the change to the normal banner.
      tChangeCl2Nm = std::max(tChangeCl2Nm, 0.f);
    }
  }
  record.countLoad = 0;
  record.isLoading = false;
  record.isloaded = true;

  if (format == AdFormat::Banner && record.isShow) takeBannerPlace();
  // Answered after the load state is settled, so a callback that loads or shows again finds no
  // load in flight.
  answerOnce(record.cbLoad, AD_LOAD_OK);
  if (format != AdFormat::BannerRect) advhelper->onBannerLoadOk(adsType);
}

void AdsAdmobMy::onBannerLoadFailed(AdFormat format, AdPlacementBanner& record) {
  AdECPMs& ladder = record.adECPM;
  // With three rungs, a failure at index 2 ends the climb, while one at index 1 goes on to 2.
  if (ladder.idxCurrEcpm + 1 >= std::ssize(ladder.list)) {
    record.isLoading = false;
    return AdsProcessCB::Post(owned([this, format, &record] { giveUpBanner(format, record); }));
  }

  // If the ladders were replaced during the load, the climb restarts once at rung 0, and the
  // exchange clears the flag.
  ladder.idxCurrEcpm = std::exchange(banners(format).isNew, false) ? 0 : ladder.idxCurrEcpm + 1;
  // With idxHighPriority 0, a failure of rung 0 moves the index to 1 and ends the load here. Only
  // the callback is answered; giveUpBanner does not run.
  if (format == AdFormat::Banner && isShowHighPriorityBanner && ladder.idxCurrEcpm > ladder.idxHighPriority) {
    ladder.idxCurrEcpm = 0;
    record.isLoading = false;
    return AdsProcessCB::Post(record.owned([&record] { answerOnce(record.cbLoad, AD_LOAD_FAIL); }));
  }
  tryBannerRung(format, record);
}

void AdsAdmobMy::giveUpBanner(AdFormat format, AdPlacementBanner& record) {
  answerOnce(record.cbLoad, AD_LOAD_FAIL);
  if (!advhelper) return;
  if (format == AdFormat::Banner) advhelper->onBannerLoadFail(adsType);
  // When a reload fails while an older collapsible ad is up, that ad stays.
  if (format != AdFormat::BannerCl || isShowingCollapse) return;

  const bool wanted = record.isShow;  // Hiding clears it.
  advhelper->hideBannerCollapse(false);
  // The facade knows whether the game still waits for this banner, and which normal banner it named to replace it. A
  // preload since the show may have served the record under another name.
  if (wanted) advhelper->onBannerCollapseFail(record.shownFor);
}

void AdsAdmobMy::onCollapsibleOpened() {
  advhelper->isBannerClExpand = true;
  // After a click the status is Clicked, so further openings are not counted until a new ad loads.
  if (statusShowCl != CollapseStatus::Loaded) return;
  ++StatusClViewShow;
  if (advhelper->currConfig.typeAutoReloadBannerCl == 0) tShowBannerCl = kStopped;
  FIRhelper::logEvent("show_ads_banner_cletr");
}

void AdsAdmobMy::onCollapsibleClosed(const AdPlacementBanner& record) {
  advhelper->isBannerClExpand = false;
  // Openings after a click are not counted but their closings arrive here, so the count is held at
  // 0.
  StatusClViewShow = std::max(0, StatusClViewShow - 1);
  const bool reloadWasStopped = advhelper->currConfig.typeAutoReloadBannerCl == 0;
  // Only the last closing restarts the timer: a count going from 2 to 1 does not, from 1 to 0
  // does.
  if (flagChangecl2Nm == kRestartReload && reloadWasStopped && StatusClViewShow == 0) tShowBannerCl = 0;
  if (flagChangecl2Nm == kChangeToNormal) changeToNormalBanner(record.getPlacement, record.posBanner);
}

// The name is taken by value because onFrame passes bnPlCurrShow, which showBanner overwrites.
void AdsAdmobMy::changeToNormalBanner(std::string placement, int pos) {
  tShowBannerCl = tChangeCl2Nm = kStopped;
  advhelper->hideBannerCollapse(false);
  // Any position other than TOP becomes BOTTOM.
  const bool atTop = pos == static_cast<int>(AD_BANNER_POS::TOP);
  advhelper->showBanner(placement, atTop ? AD_BANNER_POS::TOP : AD_BANNER_POS::BOTTOM, advhelper->bnOrien, false,
                        bnClWidth, bnClDxCenter);
}

// Timers.

void AdsAdmobMy::onFrame() {
  if (!advhelper) return;
  const ObjectAdsCf& config = advhelper->currConfig;
  countDownReload(AdFormat::Banner, bnPlCurrShow, config.timeAutoReloadBanner);
  if (flagChangecl2Nm == kChangeToNormal && tChangeCl2Nm >= 0) {
    const AdPlacementBanner* shown = findBanner(AdFormat::BannerCl, clPlCurrShow);
    // advance comes last, so the time stands still while the banner is not really on screen.
    if (shown && shown->isRealShow && advance(tChangeCl2Nm, config.timeChangeCl2Banner)) {
      changeToNormalBanner(bnPlCurrShow, shown->posBanner);
    }
  }
  // Comes after the change above, which stops this timer, so a banner just replaced is not
  // reloaded in the same frame.
  countDownReload(AdFormat::BannerCl, clPlCurrShow, config.timeAutoReloadBannerCl);
  countDownReload(AdFormat::BannerRect, rectPlCurrShow, config.timeAutoReloadBanner);
}

void AdsAdmobMy::countDownReload(AdFormat format, const std::string& placement, int seconds) {
  float& timer = banners(format).reloadTimer;
  if (timer < 0 || seconds < kShortestTimerSeconds) return;
  // The collapsible banner is kept fresh even while it is hidden.
  AdPlacementBanner* record = findBanner(format, placement);
  const bool counts = record && (record->isRealShow || format == AdFormat::BannerCl);
  // A hidden normal or rectangle banner pauses its timer and goes on from the same value when it
  // is back.
  if (counts && advance(timer, seconds)) start(waitLoadNextBanner(format, record));
}

}  // namespace zuvizi::sdk
