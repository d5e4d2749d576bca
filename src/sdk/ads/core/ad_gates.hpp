#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sdk/ads/core/ad_cf_placement.hpp"
#include "sdk/ads/core/object_ads_cf.hpp"

// When an ad is due. Times are milliseconds of the device's local clock unless they are named otherwise.
namespace zuvizi::sdk {

/// What the gates remember of earlier ads.
struct AdPacing {
  std::int64_t timeOpenGame = 0, timeOpenSession = 0;
  /// When each kind last began or closed. `tFullImgShow` also counts the lighter ads that stand in for an interstitial.
  std::int64_t tFullShow = 0, tFullImgShow = 0, tFull2Show = 0, tGiftShow = 0;
  int countFullShowOfDay = 0, countGiftShowOfDay = 0;  ///< Left for today.
  /// Chances since the last ad. They start high, so that the first request of a run passes.
  int deltaloverCountFull = 100, deltaloverCountFull2 = 100;
};

/// The circumstances of a request.
struct AdMoment {
  std::int64_t now = 0;
  int level = 0;
  int session = 0;
  int fullsShown = 0;          ///< Interstitials since the install.
  int fullDeltalTimeCurr = 0;  ///< The spacing of interstitials now in force.
};

/// The numbers show in the logs.
enum class Gate { CapReached = -1, NotYet = 0, Show = 1, LoadOnly = 2, LighterAdOnly = 3 };

Gate checkShowFull(const ObjectAdsCf& config, const AdPacing& pacing, const AdMoment& moment, bool isSplash,
                   bool isCheckDeltaTime);
/// The start thresholds for a preload, which may begin when half of the start time has passed.
bool mayPreloadFull(const ObjectAdsCf& config, const AdPacing& pacing, const AdMoment& moment);
Gate checkShowFull2(const ObjectAdsCf& config, const AdPacing& pacing, const AdMoment& moment, bool is4Load);
Gate checkShowGift(const ObjectAdsCf& config, const AdPacing& pacing, std::int64_t now);
/// The chances that one interstitial takes at this level.
int chancesForFull(const ObjectAdsCf& config, int level);

/// When a second interstitial comes, for a first ad of this kind.
enum class SecondAdTime { Never, With, After };
SecondAdTime secondAdTime(int full2TypeShow, bool firstIsInterstitial);

/// The gates of a collapsible banner. It starts the rule's count afresh for a new level, and counts the chance.
bool passesCollapsibleRule(AdCfPlacement& rule, const ObjectAdsCf& config, int level, int lvShow,
                           std::int64_t utcSeconds, int& chances);

/// Whether two names, in any case, belong to one family of networks.
bool checkAdShowIsSame(std::string_view a, std::string_view b);

/// The first whose range holds the counter, or null.
const SpecialConditionShow* specialConditionFor(const ObjectAdsCf& config, int counter);

/// The ad-value milestone that these shows have reached, if any.
std::optional<int> adValueMilestone(int fullsShown, int giftsShown, int lowPoint, int step);
/// Whether the attribution service hears of this running total of ads.
bool isAttributedTotal(int total);

/// An ad-free span of the online clock, in minutes.
struct OnlineInterval {
  int begin = 0, length = 0;
  int timeOnline = 0;         ///< The online clock when it was last heard,
  int timeWhenGetOnline = 0;  ///< and the device's clock at that moment.

  bool runsAt(std::int64_t deviceMinute) const;
};

}  // namespace zuvizi::sdk
