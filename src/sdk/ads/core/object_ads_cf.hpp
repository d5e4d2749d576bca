#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/core/ad_rules.hpp"

namespace zuvizi::sdk {

/// Stored keys that several services share. Each reader has a default of its own.
namespace AdKeys {
inline constexpr const char* kOpenAdType = "cf_open_ad_type";
inline constexpr const char* kOpenAdShowAt = "cf_open_ad_showat";
inline constexpr const char* kOpenAdLevel = "cf_open_ad_level_show";
inline constexpr const char* kOpenAdFirstOpen = "cf_open_ad_show_firstopen";
inline constexpr const char* kBannerBuildVersion = "android_build_ver_show_bn";
inline constexpr const char* kOpenAdId = "mem_df0_open_id";
inline constexpr const char* kFirstOpenLogic = "cf_open_newlogic";
inline constexpr const char* kPlacementRules = "cf_ads_placement";
}  // namespace AdKeys

/// The ads configuration. The remote configuration changes it in place, and the store keeps it for the next start.
struct ObjectAdsCf {
  explicit ObjectAdsCf(std::string country = "default") : countrycode(std::move(country)) {}

  std::string countrycode;
  int maskAdsStatus = 15;  ///< The formats that are on: 1 banners, 2 interstitials, 4 rewarded ads.

  // App-open ads.
  int OpenAdShowtype = 4;
  int OpenAdShowat = 0;  ///< The first session that has them.
  int OpenAdIsShowFirstOpen = 0;
  int OpenAdDelTimeOpen = 0;
  int OpenadLvshow = 0;
  int OpenAdTimeWaitShowFirst = 0;  ///< Seconds.
  int typeMyopenAd = 0;

  // Banners. Times are in seconds.
  int verShowBanner = 0;
  int timeReloadBanner = 0, timeChangeCl2Banner = 0, timeAutoReloadBanner = 0, timeAutoReloadBannerCl = 0;
  int typeAutoReloadBannerCl = 0;
  std::string stepShowBanner, clIntervalnumover;
  NetworkList bnStepShowCircle, bnStepShowRe, nativeStepShow;
  std::vector<IntervalLevelShowfull> clListIntervalShow;

  // Interstitials. Times are in milliseconds.
  int fullTotalOfday = 0;
  int fullLevelStart = 0, fullSessionStart = 0, fullTimeStart = 0;
  int fullDeltatime = 0;
  int fullImgDeltatime = 0;  ///< After this, a lighter ad may stand in for an interstitial that is not due yet.
  int fullShowPlaying = 0;
  int fullDefaultNumover = 2;  ///< The chances that one ad takes, where no level interval says otherwise.
  int isLoadMaxLow = 0, typeLoadStart = 1;
  std::string stepShowFull, fullStepLevel, fullIntervalnumover, excluseFullrunning;
  NetworkList fullStepShowCircle, fullStepShowRe, fullExcluseShowRunning;
  std::vector<IntervalLevelShowfull> fullListIntervalShow;
  std::vector<StepLevelShowfull> fullListStepLevelShow;

  // Second interstitials. Times are in milliseconds.
  int full2TypeShow = 0;  ///< 1 to 3: with an interstitial, a rewarded ad or both. 4 to 6: after them.
  int full2LevelStart = 0, full2Starttime = 0, full2Sessiontime = 0, full2CountFull = 0;
  int full2Deltatime = 0;
  int full2Numover = 2;
  std::string full2StepShow;
  NetworkList full2StepShowCircle, full2StepShowRe;

  // Rewarded ads.
  int giftTotalOfday = 0;
  int giftDeltatime = 0;  ///< Milliseconds.
  std::string stepShowGift;
  NetworkList giftStepShowCircle, giftStepShowRe;

  // Placement strings, and the ladders of the networks that have only a default placement.
  std::string adCfPlacementOpen, adCfPlacementBanner, adCfPlacementCollapse, adCfPlacementRect, adCfPlacementNative,
      adCfPlacementNtFull, adCfPlacementFull, adCfPlacementGift;
  std::string mytargetStepFloorECPMBanner, mytargetStepFloorECPMFull, mytargetStepFloorECPMGift;
  std::string yandexStepFloorECPMBanner, yandexStepFloorECPMFull, yandexStepFloorECPMGift;

  int specialType = 0;  ///< What the special conditions count: 0 sessions, otherwise seconds of play.
  std::string specialData;
  std::vector<SpecialConditionShow> listSpecialShow;

  void loadFromPlayerPrefs();
  void saveAllConfig() const;
  void saveBNConfig() const;
  void saveFullConfig() const;
  void saveGiftConfig() const;
  /// All but the country and `verShowBanner`.
  void coppyFromOther(const ObjectAdsCf& other);

  // Each fills its lists and leaves the text field alone. An empty text changes nothing.
  void parSerStepBN(std::string_view text);
  void parSerStepFull(std::string_view text);
  void parSerStepFull2(std::string_view text);
  void parSerStepGift(std::string_view text);
  void parSerStepNative(std::string_view text);
  void parSerExcluseFull(std::string_view text);
  // Here an empty text empties the list.
  void parserIntervalnumoverShow(std::string_view text, bool isFull);
  void parserFullStepLevelShow(std::string_view text);
  /// The stored form of the special conditions.
  void parSerSpecialStep(std::string_view text);
  /// The remote form. Throws `std::invalid_argument` for a wrong shape, and has then changed nothing.
  void parSerSpecial(const platform::Json& object);

  static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& intervals);
  /// The first step that holds the level, or null.
  const StepLevelShowfull* GetStepLevelShowfull(int level) const;

 private:
  void parseRuleStrings();
  std::string forRegion(std::string_view waterfall) const;
};

}  // namespace zuvizi::sdk
