/*
 * Turns the facade's public calls for showing, loading and hiding ads into requests to the parts
 * that carry them out. Interstitials and rewarded ads get their full placement name here and go to
 * `fullScreen_`, while questions about loaded ads go to the networks' lists. Banner requests go to
 * `banners_`, but collapsible and rectangular banners are hidden on the AdMob adapter itself.
 * Native ads have no part of their own, so their removal and rule checks are made here before the
 * adapter is called.
 */
#include "engine/engine.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_native_object.hpp"
#include "sdk/ads/core/banner_ads.hpp"
#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {
namespace {

// Loading, showing and asking have to use the same full name, or an ad loaded for a placement
// would not be found when it is to be shown. Public methods therefore pass the caller's name
// through one of these helpers before it reaches a part or an adapter.
std::string fullName(const std::string& placement) { return rule_text::withPrefix("full_", placement); }
std::string giftName(const std::string& placement) { return rule_text::withPrefix("gift_", placement); }
std::string nativeName(const std::string& placement) { return rule_text::withPrefix("nt_", placement); }

}  // namespace

// Interstitials.

// The placement's rule decides which kind of ad is shown, so the caller's wish for one is not passed on.
bool AdsHelper::showFull(const std::string& placement, int level, int /*typeShowImg*/, int typeShowOnPlaying,
                         bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime,
                         bool isAllowShow2) {
  return fullScreen_->showFull({.placement = fullName(placement),
                                .level = level,
                                .cb = std::move(cb),
                                .isAllowShow2 = isAllowShow2,
                                .isShowLoad = isShowLoad,
                                .ischecknumover = ischecknumover,
                                .typeShowOnPlaying = typeShowOnPlaying},
                               isCheckDeltaTime);
}

bool AdsHelper::showFullOf(AdsBase& adapter, const std::string& placement, AdCallBack cb) {
  // Level and flags keep their defaults, since the gates that would read them are passed over.
  return fullScreen_->showFullOf(adapter, {.placement = fullName(placement), .cb = std::move(cb)});
}

void AdsHelper::loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg,
                                  bool ischecknumover, AdCallBack cb) {
  fullScreen_->loadFull4ThisTurn(fullName(placement), isSplash, level, typeImg, ischecknumover, std::move(cb));
}

bool AdsHelper::isFull4Show(const std::string& placement, bool /*isOpenAds*/, bool isAll) {
  // Tells only whether an ad is loaded. Whether one may be shown now is for `isFullDue` to say,
  // and `checkFullWillShow` asks both.
  return networks_->anyLoaded(networks_->interstitials(), isAll, &AdsBase::getFullLoaded, fullName(placement));
}

bool AdsHelper::isFull24Show(const std::string& placement) {
  return networks_->anyLoaded(networks_->secondInterstitials(), true, &AdsBase::getFullLoaded, fullName(placement));
}

bool AdsHelper::hasFullLoaded(const std::string& placement, bool incluseImg) {
  int fromStart = 0;
  NetworkList ids = networks_->interstitials().order(fromStart);
  // Works on a copy of the order, so leaving the low-floor network out of this answer does not
  // take it out of the waterfall.
  if (!incluseImg) std::erase(ids, NetworkId::kAdmobLow);
  return networks_->firstLoaded(ids, &AdsBase::getFullLoaded, fullName(placement));
}

bool AdsHelper::checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool ischecknumover) {
  // The gates are asked first, and the loaded ads only if an interstitial is due. `isFull4Show`
  // gets the caller's name because it adds the prefix itself.
  return fullScreen_->isFullDue(fullName(placement), isSplash, level, isShowOnPlaying, ischecknumover) &&
         isFull4Show(placement, false, true);
}

void AdsHelper::setTimeShowFull() { fullScreen_->setTimeShowFull(); }

// Rewarded ads.

int AdsHelper::showGift(const std::string& placement, int level, AdCallBack cb, bool isAllowShow2,
                        bool isautoClosentfullwhenClick) {
  // Clearing `isFull` marks the request as one for a rewarded ad; the interstitial calls leave the
  // field at its default.
  return fullScreen_->showGift({.placement = giftName(placement),
                                .level = level,
                                .cb = std::move(cb),
                                .isFull = false,
                                .isAllowShow2 = isAllowShow2,
                                .isautoClosentfullwhenClick = isautoClosentfullwhenClick});
}

void AdsHelper::loadGift4ThisTurn(const std::string& placement, int level, AdCallBack cb) {
  fullScreen_->loadGift4ThisTurn(giftName(placement), level, std::move(cb));
}

bool AdsHelper::isGift4Show(const std::string& placement, bool isAll) {
  // A loaded ad does not count while the configuration switches rewarded ads off. `isFull4Show`
  // makes no such check for interstitials.
  return !isDisableAds(kRewarded) &&
         networks_->anyLoaded(networks_->rewarded(), isAll, &AdsBase::getGiftLoaded, giftName(placement));
}

void AdsHelper::waitStatusAdsShowErr() { fullScreen_->checkCloseWatchdogs(1, "waitStatusAdsShowErr"); }
void AdsHelper::waitStatusAdsCloseErr() { fullScreen_->checkCloseWatchdogs(2, "waitStatusAdsCloseErr"); }

void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                                     bool isfullImgrebytime) {
  fullScreen_->onclickCloseFullGift({isFull, isFull2, isSetTimeFull, isfullImgrebytime});
  // Comes after the spacings have been restarted, so a caller that asks for another ad from its
  // callback already meets the new ones.
  if (isCallCb) fullScreen_->failLastShow();
}

// Banners.

void AdsHelper::showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                           bool isCollapse, int width, float dxCenter) {
  // A request made while banners are off must not change the orientation, which stays that of the
  // last request let through.
  if (!banners_->areBannersOff()) bnOrien = orien;
  banners_->showBanner({placement, location, static_cast<float>(width), dxCenter, 0, isCollapse});
}

void AdsHelper::hideBanner(int /*type*/) { banners_->hideBanner(false); }
void AdsHelper::destroyBanner() { banners_->hideBanner(true); }

void AdsHelper::hideOtherBanner(int typeAdsShow) {
  // Goes to the adapters directly, past `banners_`, because one network's banner has to stay while
  // the others' are hidden.
  for (AdsBase* adapter : networks_->all()) {
    if (adapter->adsType != typeAdsShow) adapter->hideBanner();
  }
}

bool AdsHelper::showBannerCollapse(const std::string& placement, const std::string& bnPlReplace, AD_BANNER_POS location,
                                   App_Open_ad_Orien orien, int width, float dxCenter, int dfFlagShow, int lvShow) {
  if (!banners_->areBannersOff()) bnOrien = orien;
  return banners_->showBannerCollapse({placement, location, static_cast<float>(width), dxCenter}, bnPlReplace,
                                      dfFlagShow, lvShow);
}

// The network lays the banner out when it is shown, so a preload needs nothing of its shape.
void AdsHelper::loadBannerCollapse(const std::string& placement, App_Open_ad_Orien, int, float, int dfFlagShow,
                                   int lvShow) {
  banners_->loadBannerCollapse(placement, dfFlagShow, lvShow);
}

void AdsHelper::hideBannerCollapse(bool isDestroy) {
  // Collapsible banners are hidden on this adapter alone, so without it there is nothing to do.
  // `setRemoveAds` calls this whatever adapters the scene has.
  if (!adsAdmobMy) return;
  isDestroy ? adsAdmobMy->destroyCollapseBanner() : adsAdmobMy->hideCollapseBanner();
}

void AdsHelper::showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, float dxCenter,
                               float dyVertical, int dfFlagShow) {
  banners_->showBannerRect({placement, location, width, dxCenter, dyVertical}, dfFlagShow);
}

void AdsHelper::hideBannerRect() {
  if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

void AdsHelper::onBannerLoadOk(int /*adsType*/) { banners_->onBannerLoadOk(); }
void AdsHelper::onBannerLoadFail(int /*adsType*/) { banners_->onBannerLoadFail(); }
void AdsHelper::onBannerCollapseFail(const std::string& placement) { banners_->onCollapsibleFailed(placement); }
void AdsHelper::onGetBanner(int adType, const engine::Rect& r) { CBGetHighBanner()(adType, r); }
// A unit is one pixel at 160 dpi, so 50 units at 320 dpi are 50 * 320 / 160 = 100 pixels.
float AdsHelper::getBannerSize(int bannersize) { return engine::Screen::dpi() * static_cast<float>(bannersize) / 160; }

// Native ads, which only AdMob serves.

void AdsHelper::showNative(const std::string& placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                           AdCallBack cb, int dfShow) {
  const std::string name = nativeName(placement);
  // Kept as a lambda so that the rule is looked up only after the removal check has passed, since
  // the lookup can create a rule. A negative `dfShow` for a placement without a rule gives null,
  // which does not refuse the ad; a `dfShow` of 0 does refuse it.
  const auto isRuledOut = [&] {
    const AdCfPlacement* rule = getCfAdsPlacement(name, dfShow);
    return rule && rule->flagShow == 0;
  };
  if ((!stillShowWhenRmAd && isRemoveAds(0)) || isRuledOut()) {
    // The object is hidden so that its frame does not stay on the screen without an ad. The
    // callback is not called on this path.
    if (obAds) obAds->object().hide();
    return;
  }
  // Fills the list on demand, in case a native ad is asked for before `onStart` has built it.
  if (networks_->natives().empty()) networks_->initListNative();
  if (adsAdmobMy) adsAdmobMy->showNative(name, obAds, isRefresh, std::move(cb));
}

// Checks the removal but not the placement's rule, which is first asked when the ad is to be
// shown. No object and an empty callback are passed, as a preload has no place on the screen yet.
void AdsHelper::loadNative(const std::string& placement, bool stillShowWhenRmAd) {
  if (!stillShowWhenRmAd && isRemoveAds(0)) return;
  if (networks_->natives().empty()) networks_->initListNative();
  if (adsAdmobMy) adsAdmobMy->loadNative(nativeName(placement), nullptr, {});
}

void AdsHelper::loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd) {
  // The suffix joins the caller's name before the prefix is added: "shop" is loaded as
  // "nt_shop_more", apart from the "nt_shop" that may be on the screen.
  loadNative(placement + "_more", stillShowWhenRmAd);
}

void AdsHelper::freeNative(AdsNativeObject* ad) {
  if (adsAdmobMy) adsAdmobMy->freeNative(ad);
}

}  // namespace zuvizi::sdk
