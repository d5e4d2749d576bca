#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.hpp"
#include "engine/math.hpp"
#include "engine/scene/component.hpp"
#include "sdk/ads/core/ad_cf_placement.hpp"
#include "sdk/ads/core/ad_types.hpp"
#include "sdk/ads/core/object_ads_cf.hpp"

namespace zuvizi::sdk {

class AdsBase;
class AdsNativeObject;
class AdNetworks;
class BannerAds;
class FullScreenAds;

/// The one door to all ads: it applies the gates, walks the waterfalls and tells the caller how the ad went. A
/// placement may be named without its format's prefix. `Instance` can be empty, and callers then go on without ads.
class AdsHelper : public engine::Component {
 public:
  static inline engine::Ref<AdsHelper> Instance;

  /// A network id, and where its banner is.
  static engine::Event<int, engine::Rect>& CBGetHighBanner();
  /// 1 as an interstitial starts, 2 as a rewarded ad starts.
  static engine::Event<int>& CBShowFullGift();

  // Set by the scene. `adsAdmob` serves nothing itself, but `adsAdmobMy` is registered only beside it.
  engine::Ref<AdsBase> adsAdmob, adsAdmobLower, adsAdmobMy, adsAdmobMyLower, adsIron, adsApplovinMax, adsApplovinMaxMy,
      adsApplovinMaxLow, adsMyTarget, adsMyYandex, adsToponMe;
  engine::Ref<engine::Object> bgFullGift, ImgBgBanner;
  std::string OpenAdIdAndroid;
  bool isFullLoadStart = false, isGiftLoadStart = false;
  bool isFullLoadWhenClose = false, isGiftLoadWhenClose = false;
  int LowPoint4LogVipAds = 15, StepPoint4LogVipAds = 5;

  ObjectAdsCf currConfig;
  PlacementRules listAdCf;
  int statusLogicIron = 0;  ///< Above 0, a high-priority AdMob rewarded ad goes before the waterfall.
  int isNewlogFirtOpen = 1;
  int cfStatusRemoveAdsInterval = 1;

  // What the shell and the adapters read of the requests under way.
  /// The full-screen requests whose ads are on the screen, each once (`FullScreenAds` keeps them), and never below 0,
  /// since `setIsAdsShowing` with false floors it there. A request takes its place when a network takes its first ad
  /// (`whenShowFullOk` for an interstitial, `offerGift` for a rewarded ad, `showFullOf` for one asked of an adapter
  /// directly): up by one. A second ad keeps the first one's place, so that a pair counts once, or takes one anew, up
  /// by one, when the first one's was given up before (`showFull2Circle`). A request gives its place up, down by one,
  /// when its last open ad ends (`finishOneAd`, or in `showFullOf`), when a forced close fails it as the last request
  /// shown (`failLastShow`), and when a request finds the count above 0 more than 30 s after the last ad began and
  /// writes off every ad on the screen (`isAnotherAdShowing`); a place given up is given up once, so an ad written off
  /// or failed takes nothing off when it ends. The walks of `showFull` and `showGift` take one off as they begin, which
  /// finds 0 there; the facade's creation sets 0. While it is above 0 no full-screen or app-open ad opens. It is 0 or
  /// 1, but for a second ad that opens after its first, once that one's place was given up, over another request's ad:
  /// then both count.
  int count4AdShowing = 0;
  bool isShowFulled = false;  ///< An interstitial has been shown in this run.
  int levelCurr4Full = 0, levelCurr4Gift = 0, level4ApplovinFull = 0, level4ApplovinGift = 0;
  /// The close watchdogs: 1 is armed, 2 is armed and sent to the background since. No show arms them.
  int statuschekAdsFullErr = 0, statuschekAdsGiftErr = 0;
  bool isShowBanner = false;
  bool isBannerClExpand = false;
  int bnCurrShow = -1;
  App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;

  AdsHelper();
  ~AdsHelper() override;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  // Networks and configuration.
  /// The enabled adapter that serves a network id or a pseudo id, or null.
  AdsBase* getAdsFromId(int id) const;
  void wrapperInitAds();
  /// The same half a second later, as an iOS host needs it.
  static engine::Routine waitIosInitAds();
  void initAds();
  /// From now on banners are shown; those asked for earlier are shown now.
  void onAdsInitSuc();
  /// Saves `currConfig` and puts it into force.
  void configWithRegion(bool iSFromFir);
  void initECPMFloorAdMobMy(bool iSFromFir);
  void initECPMFloorMytarget();
  void checkChangeSpecialCon();
  void reinit();
  void clearCurrAds(const std::string& placement);
  void parserConfigAdsPlacement(const std::string& json);
  /// A placement without a rule gets one with this flag, unless the flag is negative: then the answer is null.
  AdCfPlacement* getCfAdsPlacement(const std::string& placement, int dfValue);
  void resetCfAdsPlacement();

  // Interstitials.
  /// After true, `cb` hears exactly one state for which `endsShow` holds. After false it hears nothing.
  bool showFull(const std::string& placement, int level, int typeShowImg, int typeShowOnPlaying, bool isShowLoad,
                bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime = true, bool isAllowShow2 = true);
  /// The interstitial of `adapter` at once, past the gates, the waterfall and the counts, as the first app-open ad asks
  /// the low-floor network for it. After true, `cb` hears its end, `AD_SHOW_FAIL` or `AD_CLOSE`, once.
  bool showFullOf(AdsBase& adapter, const std::string& placement, AdCallBack cb);
  /// `typeImg` above 0 loads only the lighter kinds: 1 the native ad, 2 the low-floor interstitial.
  void loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                         AdCallBack cb = {});
  bool isFull4Show(const std::string& placement, bool isOpenAds, bool isAll);
  bool isFull24Show(const std::string& placement);
  bool hasFullLoaded(const std::string& placement, bool incluseImg);
  /// The gates of `showFull`, without showing or counting.
  bool checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                         bool ischecknumover);
  void setTimeShowFull();

  // Rewarded ads.
  /// A `GiftAnswer`. After 0, `cb` hears `AD_REWARD_OK` if it is earned, and one end, which is `AD_SHOW_FAIL` when the
  /// rewarded ad failed to show, whatever a second ad did; otherwise it hears nothing.
  int showGift(const std::string& placement, int level, AdCallBack cb, bool isAllowShow2 = true,
               bool isautoClosentfullwhenClick = true);
  void loadGift4ThisTurn(const std::string& placement, int level, AdCallBack cb = {});
  bool isGift4Show(const std::string& placement, bool isAll);

  // What full-screen ads share.
  void setIsAdsShowing(bool showing);
  /// Starts the spacings again as a close does. With `isCallCb` the last ad's caller also hears that it has failed.
  void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull, bool isfullImgrebytime);
  void waitStatusAdsShowErr();
  void waitStatusAdsCloseErr();

  // Hooks that this build has no use for.
  void onCloseFullGift(bool /*isFull*/) {}
  void checkUseAds() {}
  void checkResumeAudio() {}
  void loadFullEditor() {}
  void showFullEditor() {}
  void loadGiftEditor() {}
  void showGiftEditor() {}

  // App-open ads.
  /// Above 0 when one is due.
  int isShowOpenAds(bool isShowFirst) const;
  bool showOpenAds();
  /// The stored app-open unit id, or else the scene's.
  static std::string openAdUnitId();

  // Banners.
  void showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien, bool isCollapse,
                  int width, float dxCenter = 0);
  void hideBanner(int type = 0);
  void destroyBanner();
  void hideOtherBanner(int typeAdsShow);
  /// When its rule refuses it, the normal banner `bnPlReplace` is shown instead and the answer is false.
  bool showBannerCollapse(const std::string& placement, const std::string& bnPlReplace, AD_BANNER_POS location,
                          App_Open_ad_Orien orien, int width, float dxCenter = 0, int dfFlagShow = 1, int lvShow = -1);
  void loadBannerCollapse(const std::string& placement, App_Open_ad_Orien orien, int width, float dxCenter = 0,
                          int dfFlagShow = 1, int lvShow = -1);
  void hideBannerCollapse(bool isDestroy = false);
  void showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, float dxCenter,
                      float dyVertical, int dfFlagShow = 1);
  void hideBannerRect();
  void onBannerLoadOk(int adsType);
  void onBannerLoadFail(int adsType);
  /// An adapter's collapsible banner for this placement has failed on its last rung. Whether a normal banner takes its
  /// place is the facade's to say.
  void onBannerCollapseFail(const std::string& placement);
  void onGetBanner(int adType, const engine::Rect& r);
  /// From density-independent units to pixels.
  static float getBannerSize(int bannersize);

  // Native ads.
  void showNative(const std::string& placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                  AdCallBack cb, int dfShow = 1);
  void loadNative(const std::string& placement, bool stillShowWhenRmAd);
  void loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd);
  void freeNative(AdsNativeObject* ad);

  // Going without ads.
  /// With 1: whether rewards are granted without an ad. Otherwise: whether any removal is in force.
  static bool isRemoveAds(int flagCheckGift);
  /// With hours above 0 the removal is a timed one, whatever the flag. A start below 10000 means now.
  static void setRemoveAds(int flag, int hours = 0, int startSeconds = 0);
  void ResetAdsTime();
  /// No interstitials for some hours of the online clock, which the player cannot set.
  void removeAdsWithTimeInterval(int hours, engine::Callback<bool> result);
  void checkRemoveAdsInterval();
  bool isRemoveAdsInterval() const;
  void setStartTimeNoAds();
  bool isNoAdsTime() const;
  enum Format : int { kBanners, kInterstitials, kRewarded };
  bool isDisableAds(int format) const;

  // The facade's parts, for each other.
  AdNetworks& networks() const { return *networks_; }
  bool isinitCall = false;  ///< The networks have been told to start.
  bool isInitSuc = false;   ///< They count as started.

 private:
  void initLists();
  engine::Routine loadStart();
  /// Takes the stored starts of ad-free spans that lie ahead, as the clock has gone back since, as now.
  static void settleStoredStarts();

  std::unique_ptr<AdNetworks> networks_;
  std::unique_ptr<BannerAds> banners_;
  std::unique_ptr<FullScreenAds> fullScreen_;
  int flagTimeRmAd = 0, timeRmAd = 0;  ///< The start and length of a timed removal, in seconds.
  float time4CheckTimeRm = 0;
  int countTryCheckRemoveInterval = 0;
};

}  // namespace zuvizi::sdk
