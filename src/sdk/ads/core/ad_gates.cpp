/*
 * Decides whether an ad may show, may only load or has to wait, from the configuration, the pacing
 * and the moment that the caller passes in. The functions read no clock and record no show, so the
 * caller must update the pacing itself; only passesCollapsibleRule changes its arguments. In each
 * gate the first test that settles the matter gives the answer, so the order of the tests matters.
 */
#include "sdk/ads/core/ad_gates.hpp"

#include <algorithm>

#include "platform/text.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {
namespace {

constexpr int kSplashSpacing = 5000;
/// So soon after the very first launch, a second interstitial may be loaded before its start time.
constexpr int kEarlyPreloadSpan = 20000;

bool hasFullStarted(const ObjectAdsCf& config, const AdMoment& moment, std::int64_t age) {
  return moment.session >= config.fullSessionStart && moment.level >= config.fullLevelStart &&
         age >= config.fullTimeStart;
}

}  // namespace

Gate checkShowFull(const ObjectAdsCf& config, const AdPacing& pacing, const AdMoment& moment, bool isSplash,
                   bool isCheckDeltaTime) {
  const std::int64_t sinceFull = moment.now - pacing.tFullShow;
  // A splash ad skips the start thresholds and the daily cap. The bound is strict: 5000 ms after
  // the last interstitial is still too soon, 5001 is enough.
  if (isSplash) return sinceFull > kSplashSpacing ? Gate::Show : Gate::NotYet;
  if (!hasFullStarted(config, moment, moment.now - pacing.timeOpenGame)) return Gate::NotYet;
  if (pacing.countFullShowOfDay <= 0) return Gate::CapReached;
  // Without the spacing check the start thresholds and the daily cap still hold.
  if (!isCheckDeltaTime || sinceFull >= moment.fullDeltalTimeCurr) return Gate::Show;
  // The interstitial's own spacing has not passed here. With a fullImgDeltatime of 30000, a
  // lighter ad shown 10000 ms ago allows loading only, and one shown 40000 ms ago allows another
  // lighter ad.
  return moment.now - pacing.tFullImgShow < config.fullImgDeltatime ? Gate::LoadOnly : Gate::LighterAdOnly;
}

bool mayPreloadFull(const ObjectAdsCf& config, const AdPacing& pacing, const AdMoment& moment) {
  // Doubling the age halves the wait: with a fullTimeStart of 60000, an age of 30000 already
  // passes. The session and level thresholds are not eased.
  return hasFullStarted(config, moment, 2 * (moment.now - pacing.timeOpenGame));
}

Gate checkShowFull2(const ObjectAdsCf& config, const AdPacing& pacing, const AdMoment& moment, bool is4Load) {
  // A load may run one level ahead, since true adds 1: level 4 passes a start level of 5. The sum
  // is made in 64 bits so that it cannot overflow.
  if (std::int64_t{moment.level} + is4Load < config.full2LevelStart) return Gate::NotYet;
  if (pacing.countFullShowOfDay <= 0) return Gate::CapReached;
  if (moment.fullsShown < config.full2CountFull) return Gate::NotYet;

  const std::int64_t age = moment.now - pacing.timeOpenGame, sessionAge = moment.now - pacing.timeOpenSession;
  if (age >= config.full2Starttime && sessionAge >= config.full2Sessiontime) {
    return moment.now - pacing.tFull2Show >= config.full2Deltatime ? Gate::Show : Gate::LoadOnly;
  }
  // Both ages must be below the span, so this holds in the first session only. With a
  // full2Starttime of 30000, an age of 10000 may load, 25000 may not, and from 30000 on the start
  // time is met.
  return age < kEarlyPreloadSpan && sessionAge < kEarlyPreloadSpan ? Gate::LoadOnly : Gate::NotYet;
}

Gate checkShowGift(const ObjectAdsCf& config, const AdPacing& pacing, std::int64_t now) {
  if (pacing.countGiftShowOfDay <= 0) return Gate::CapReached;
  return now - pacing.tGiftShow >= config.giftDeltatime ? Gate::Show : Gate::LoadOnly;
}

int chancesForFull(const ObjectAdsCf& config, int level) {
  for (const IntervalLevelShowfull& interval : config.fullListIntervalShow) {
    // Both ends belong to the interval and the first match wins, so with 1 to 10 followed by 10 to
    // 20, level 10 takes the first.
    if (interval.startlevel <= level && level <= interval.endLevel) return interval.deltal4Show;
  }
  return config.fullDefaultNumover;
}

SecondAdTime secondAdTime(int full2TypeShow, bool firstIsInterstitial) {
  // After an interstitial the values 1 and 3 mean With, 4 and 6 mean After. For another first ad
  // they are 2 and 3, then 5 and 6.
  const int kind = firstIsInterstitial ? 1 : 2;
  if (full2TypeShow == kind || full2TypeShow == 3) return SecondAdTime::With;
  if (full2TypeShow == kind + 3 || full2TypeShow == 6) return SecondAdTime::After;
  return SecondAdTime::Never;
}

bool passesCollapsibleRule(AdCfPlacement& rule, const ObjectAdsCf& config, int level, int lvShow,
                           std::int64_t utcSeconds, int& chances) {
  if (level < rule.lvStart) return false;
  if (lvShow != rule.lv4countShow) {
    rule.lv4countShow = lvShow;
    rule.countshow = 0;
  } else if (rule.maxShow < rule.countshow) {
    return false;
  }
  if (utcSeconds - rule.timeShow < rule.delTime) return false;
  if (rule.apply_interval != 1) return true;

  // Only a request that has passed the level, count and time tests counts as a chance, and only
  // under a rule that applies the intervals. The counter is not set back here.
  ++chances;
  for (const IntervalLevelShowfull& interval : config.clListIntervalShow) {
    // Unlike an interstitial's interval, this one leaves its end out.
    if (interval.startlevel <= lvShow && lvShow < interval.endLevel) return chances >= interval.deltal4Show;
  }
  return true;
}

bool checkAdShowIsSame(std::string_view a, std::string_view b) {
  static const std::vector<std::vector<std::string_view>> kFamilies = {
      {"google", "admob", "admanager"}, {"applovin", "max"},   {"fb", "facebook", "meta"}, {"mintegral"},
      {"pangle", "bytedance"},          {"vungle", "liftoff"},
  };
  const auto belongs = [](std::string_view name, const std::vector<std::string_view>& family) {
    const std::string lower = platform::lowerCase(name);
    return std::ranges::any_of(family, [&](std::string_view word) { return rule_text::contains(lower, word); });
  };
  for (const auto& family : kFamilies) {
    // The first family that matches b decides, and a is tested against that family alone. Words
    // match anywhere in the name, so "AdMob" and "Google Ads" are the same. Names outside the
    // table give false, even when they are equal.
    if (belongs(b, family)) return belongs(a, family);
  }
  return false;
}

const SpecialConditionShow* specialConditionFor(const ObjectAdsCf& config, int counter) {
  for (const SpecialConditionShow& condition : config.listSpecialShow) {
    // The end is left out, so ranges 0 to 5 and 5 to 10 can adjoin: a counter of 5 falls in the
    // second.
    if (condition.startCon <= counter && counter < condition.endCon) return &condition;
  }
  return nullptr;
}

std::optional<int> adValueMilestone(int fullsShown, int giftsShown, int lowPoint, int step) {
  const int points = rule_text::saturated(2LL * fullsShown + 3LL * giftsShown);
  if (points <= lowPoint || step <= 0) return std::nullopt;
  // Rounds down to a multiple of step: 3 interstitials and 2 gifts make 12 points, which a step of
  // 5 turns into 10. The check above keeps step from being zero here.
  return points - points % step;
}

bool isAttributedTotal(int total) { return total == 3 || total == 5 || total == 15 || total % 10 == 0; }

bool OnlineInterval::runsAt(std::int64_t deviceMinute) const {
  const std::int64_t sinceHeard = deviceMinute - timeWhenGetOnline;
  return length > 0 && timeOnline > 0 && sinceHeard > 0 && sinceHeard < std::int64_t{begin} + length - timeOnline;
}

}  // namespace zuvizi::sdk
