/*
 * Reports ad revenue to AppsFlyer and to Firebase, and keeps a running lifetime value across three
 * stored sums. AdMob impressions arrive in micros and the other two mediations in dollars; both
 * are first scaled by the shared percentage perPostAdVa. Attribution to AppsFlyer happens at once,
 * while the Firebase part goes through whenReady, which may drop it. There count updates the sums,
 * and logEventAdsPaid sends the impression and, at the threshold, the revenue event.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "platform/attribution_sdks.hpp"
#include "platform/text.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace zuvizi::sdk {
namespace {

using platform::AppsFlyer;
using platform::FirebaseAnalytics;

constexpr const char* kAdmobNetwork = "googleadmob";
constexpr const char* kDollars = "USD";
constexpr float kDelayWhenReady = 0.005f;
constexpr float kDelayWhenNotReady = 3;

// The lifetime value is the sum of these three. AdMob's is kept undivided.
constexpr engine::Stored<float> kAdmobSum{"mem_paid_admob_ltv"};
constexpr engine::Stored<float> kMaxSum{"mem_paid_max_ltv"};
constexpr engine::Stored<float> kIronSum{"mem_paid_iron_ltv"};

struct Impression {
  std::string platform, source, unitName, format;
  double value;
};

/// A mediation that reports in dollars.
struct Mediator {
  AppsFlyer::Mediation mediation;
  const char* platform;
  engine::Stored<float> ownSum, otherSum;
};
constexpr Mediator kMax{AppsFlyer::Mediation::ApplovinMax, "AppLovin", kMaxSum, kIronSum};
constexpr Mediator kIron{AppsFlyer::Mediation::IronSource, "ironSource", kIronSum, kMaxSum};

/// Filled by name: its strings come in a different order from each mediation.
struct MediatedAd {
  std::string unitId, unitName, network, format;
  std::string attributedType;  ///< The "ad_type" that attribution hears.
  double revenue = 0;
  std::string country, placement;
};

// The numbers have gaps, so they are looked up as keys and not used as an index. Type 10 gives
// "openad", while 7 is not in the table and gives an empty format.
std::string admobFormat(int typeAds) {
  constexpr std::pair<int, const char*> kFormats[] = {{0, "banner"}, {1, "cl"},   {2, "rect"},    {3, "ntfull"},
                                                      {4, "full"},   {5, "gift"}, {10, "openad"}, {11, "native"}};
  const auto* found = std::ranges::find(kFormats, typeAds, [](const auto& entry) { return entry.first; });
  return found == std::end(kFormats) ? "" : found->second;
}

// Turns AdMob's undivided amounts into the unit of the other sums. With a divisor of 1,000,000, an
// amount of 2,500,000 becomes 2.5. The stored AdMob sum must pass through here before it is added
// to the others.
double admobDollars(double scaled) { return scaled / static_cast<double>(FIRhelper::shared().AdmobRevenewDivide); }

// Takes the shared percentage of an amount in whole numbers, so the fraction is cut off: 5 micros
// at 50 percent give 2.
std::int64_t scaledMicros(std::int64_t micros) {
  // The bound is far above any real value; it only keeps the product from overflowing.
  const std::int64_t percent = FIRhelper::shared().perPostAdVa;
  // The lower limit of 1 avoids a division by zero when the percentage is 0. At 100 percent the
  // bound is a hundredth of the largest 64-bit value, so the multiplication below still fits.
  const std::int64_t bound = std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(1, std::abs(percent));
  return std::clamp(micros, -bound, bound) * percent / 100;
}

/// Logs the impression, and either stores the grown sum or, at the threshold, starts the lifetime value again.
void count(const Impression& impression, double lifetimeValue, engine::Stored<float> sum, double grownSum) {
  // Example with a threshold of 0.5: MAX stands at 0.3, ironSource at 0.1, AdMob at 0, and a MAX
  // impression of 0.15 arrives. The grown sum is 0.45 and the lifetime value 0.55, so all three
  // sums go back to 0 and 0.45 is not stored. With an impression of 0.05 the lifetime value would
  // be 0.45, and 0.35 would be stored for MAX.
  if (lifetimeValue >= FIRhelper::shared().ValueDailyAdRevenew) {
    for (const auto& each : {kAdmobSum, kMaxSum, kIronSum}) each.set(0);
  } else {
    sum.set(static_cast<float>(grownSum));
  }
  // The lifetime value passed on is the one from before the reset. logEventAdsPaid compares it
  // with the same threshold, so the reset and the revenue event go together; a change to one
  // comparison must be made in the other too.
  FIRhelper::logEventAdsPaid({{FirebaseAnalytics::kAdPlatform, impression.platform},
                              {FirebaseAnalytics::kAdSource, impression.source},
                              {FirebaseAnalytics::kAdUnitName, impression.unitName},
                              {FirebaseAnalytics::kAdFormat, impression.format},
                              {FirebaseAnalytics::kValue, impression.value},
                              {FirebaseAnalytics::kCurrency, kDollars}},
                             lifetimeValue);
}

/// Gives the analytics service a moment to get ready, and drops the report if it does not.
void whenReady(std::function<void()> report) {
  FIRhelper* facade = FIRhelper::Instance.get();
  if (!facade) return;
  // Even a ready service gets a short delay, and readiness is asked again when the delay is over,
  // because the facade may have gone or changed meanwhile. Reports read the stored sums only when
  // they run, so a second impression reported during the delay builds on what the first one
  // stored.
  facade->after(facade->isReady() ? kDelayWhenReady : kDelayWhenNotReady, [report = std::move(report)] {
    if (FIRhelper::Instance && FIRhelper::Instance->isReady()) report();
  });
}

void attribute(const Mediator& mediator, const MediatedAd& ad, double revenue) {
  // Lower case makes the search below independent of how the mediation spells the network: "Google
  // AdMob" and "ADMOB" both match.
  const std::string network = platform::lowerCase(ad.network);
  auto& appsFlyer = engine::sdk<AppsFlyer>();
  appsFlyer.logAdRevenue(
      network, mediator.mediation, revenue, kDollars,
      {{"ad_unit", ad.unitId}, {"ad_type", ad.attributedType}, {"country", ad.country}, {"placement", ad.placement}});

  const bool isGoogles = network.find("google") != network.npos || network.find("admob") != network.npos;
  // A Google network gets this second entry, under AdMob's own name, in addition to the one above
  // and only when the flag is exactly 1.
  if (isGoogles && FIRhelper::shared().isLogAdmobRevenueAppsFlyerinMe == 1) {
    appsFlyer.logAdRevenue(kAdmobNetwork, AppsFlyer::Mediation::GoogleAdMob, revenue, kDollars,
                           {{"ad_unit", ad.unitId}, {"ad_type", ad.attributedType}});
  }
}

// The dollar counterpart of scaledMicros, with the fraction kept: 0.02 at 80 percent gives 0.016.
double scaledRevenue(double revenue) { return FIRhelper::shared().perPostAdVa * revenue / 100; }

void reportMediated(const Mediator& mediator, const MediatedAd& ad) {
  const double revenue = scaledRevenue(ad.revenue);
  attribute(mediator, ad, revenue);
  // The lambda holds copies, since it runs after this call has returned and the caller's temporary
  // ad is gone. The revenue in it is already scaled, so a percentage that changes during the delay
  // does not affect it.
  whenReady([mediator, impression = Impression{mediator.platform, ad.unitId, ad.unitName, ad.format, revenue}] {
    const double grown = impression.value + mediator.ownSum();
    count(impression, grown + mediator.otherSum() + admobDollars(kAdmobSum()), mediator.ownSum, grown);
  });
}

}  // namespace

void FIRhelper::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, std::int64_t valueMicros) {
  engine::log(
      "didaz: fir logEventAdsPaidAdmob typeAds={}, adunitId={}, precisionType={}, currencyCode={} valueMicros={}",
      typeAds, adunitId, precisionType, currencyCode, valueMicros);
  const auto scaled = static_cast<double>(scaledMicros(valueMicros));
  const Impression impression{"admob", "admob", adunitId, admobFormat(typeAds), admobDollars(scaled)};

  // A failure in attribution is logged and goes no further, so that the Firebase report below is
  // still scheduled.
  try {
    if (shared().isLogAdmobRevenueAppsFlyer == 1) {
      engine::sdk<AppsFlyer>().logAdRevenue(kAdmobNetwork, AppsFlyer::Mediation::GoogleAdMob, impression.value,
                                            currencyCode, {{"ad_unit", adunitId}, {"ad_type", impression.format}});
    } else {
      engine::log("didaz: fir logEventAdsPaidAdmob not post to AF");
    }
  } catch (const std::exception& error) {
    engine::log("didaz: fir logEventAdsPaidAdmob post to AF Exception={}", error.what());
  }

  whenReady([impression, scaled] {
    // The sum grows in AdMob's undivided unit and is divided only for the lifetime value. Storing
    // the divided amount would make the next report divide it again.
    const double grown = kAdmobSum() + scaled;
    count(impression, double{kMaxSum()} + kIronSum() + admobDollars(grown), kAdmobSum, std::trunc(grown));
  });
}

void FIRhelper::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat, double revenue,
                                   const std::string& countrycode, const std::string& netplacement) {
  engine::log(
      "didaz: fir logEventAdsPaidMax adunitId={}, adUnitIdentifier={}, adSource={}, adformat={}, revenue={}, newva={}, "
      "countrycode={}, netplacement={}",
      adunitId, adUnitIdentifier, adSource, adformat, revenue, scaledRevenue(revenue), countrycode, netplacement);
  // The fields are named because this method takes the unit identifier before the network, while
  // logEventAdsPaidIron takes the network first. All are strings, so a swap would compile without
  // a word.
  reportMediated(kMax, {.unitId = adunitId,
                        .unitName = adUnitIdentifier,
                        .network = adSource,
                        .format = adformat,
                        .attributedType = adformat,
                        .revenue = revenue,
                        .country = countrycode,
                        .placement = netplacement});
}

void FIRhelper::logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                    const std::string& adunitName, const std::string& adformat, double revenue,
                                    const std::string& countrycode, const std::string& netplacement) {
  engine::log(
      "didaz: firhelper logEventAdsPaidIron adunitId={}, adSource={}, adunitName={}, adformat={}, revenue={}, "
      "newva={}, countrycode={}, netplacement={}",
      adunitId, adSource, adunitName, adformat, revenue, scaledRevenue(revenue), countrycode, netplacement);
  // Attribution hears the unit name as the ad type here, whereas MAX sends the format. Firebase
  // gets the format from both.
  reportMediated(kIron, {.unitId = adunitId,
                         .unitName = adunitName,
                         .network = adSource,
                         .format = adformat,
                         .attributedType = adunitName,
                         .revenue = revenue,
                         .country = countrycode,
                         .placement = netplacement});
}

void FIRhelper::logEventAdsPaid(const EventParams& impression, double lifetimeValue) {
  // Empty parameters suppress the impression event only; the threshold check below still runs.
  if (!impression.empty()) engine::sdk<FirebaseAnalytics>().logEvent("ad_impression", impression);
  if (lifetimeValue >= shared().ValueDailyAdRevenew) logEventTroasAdrevenue(lifetimeValue);
}

void FIRhelper::logEventTroasAdrevenue(double lifetimeValue) {
  engine::sdk<FirebaseAnalytics>().logEvent(
      "Daily_Ads_Revenue", {{FirebaseAnalytics::kValue, lifetimeValue}, {FirebaseAnalytics::kCurrency, kDollars}});
}

}  // namespace zuvizi::sdk
