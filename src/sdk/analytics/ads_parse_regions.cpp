/*
 * Applies the remote blocks whose entries are chosen by country, and runs the whole parse. Each
 * block has a table of rows that pair a member's name with a function that converts its value and
 * puts it into the configuration, the stored preferences or another helper. run() walks the blocks
 * in a fixed order, applyRegional picks the entries that fit the country, and applyRows feeds
 * their members to the table. A new setting therefore needs only a new row. Conversion errors are
 * not caught here and end the parse.
 */
#include <utility>

#include "engine/engine.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/network_keys.hpp"
#include "sdk/analytics/ads_parse.hpp"
#include "sdk/analytics/analytics_keys.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

using Cf = ObjectAdsCf;
using Row = AdsParse::Row;
using remote::asInt;
using remote::asText;
using remote::Json;

// The conversions.

auto integer(int Cf::*field) {
  return [field](Cf& config, const Json& value) { config.*field = asInt(value); };
}

auto secondsAsMillis(int Cf::*field) {
  return [field](Cf& config, const Json& value) {
    // Multiplied in 64 bits, so that the range test sees the true product: 2147483 s gives
    // 2147483000 and fits an int, whereas 2147484 s gives 2147484000 and throws before the field
    // is touched.
    const std::int64_t millis = std::int64_t{asInt(value)} * 1000;
    if (!std::in_range<int>(millis)) throw remote::ConversionError(fmt::format("{} s is too long", asInt(value)));
    config.*field = static_cast<int>(millis);
  };
}

/// An empty text selects the built-in ladder, whereas null leaves the one that is in use.
auto ladder(std::string Cf::*field) {
  return [field](Cf& config, const Json& value) {
    if (!value.is_null()) config.*field = asText(value);
  };
}

/// A text that is kept, and parsed into the lists that follow from it.
auto rule(std::string Cf::*field, auto parse, auto... flags) {
  // The flags are bound when the row is built. The two interval rows use them to share one parser,
  // with true for "interval_showfull" and false for "interval_showcl".
  return [=](Cf& config, const Json& value) {
    config.*field = asText(value);
    (config.*parse)(config.*field, flags...);
  };
}

/// A value that goes elsewhere than into the configuration.
auto elsewhere(auto convert, auto take) {
  // The conversion runs before the target is called, so a value that does not convert changes
  // nothing there.
  return [=](Cf&, const Json& value) { take(convert(value)); };
}

/// Null ends the conditions, as an empty object does.
void takeSpecialConditions(Cf& config, const Json& value) {
  // Null bypasses asObject and goes to the parser as it is.
  config.parSerSpecial(value.is_null() ? value : remote::asObject(value));
}

// The targets outside the configuration.

void takeFirstOpenLogic(int value) {
  engine::prefs().setInt(AdKeys::kFirstOpenLogic, value);
  if (AdsHelper::Instance) AdsHelper::Instance->isNewlogFirtOpen = value;
}

void takeIronLogic(int value) {
  // The value counts only for installs attributed to ironSource. With any other source, or with no
  // shell yet, a remote 1 is stored as 0.
  const bool cameFromIron = SDKManager::Instance && SDKManager::Instance->mediaType == MediaSourceType::ironsource_int;
  const int logic = cameFromIron ? value : 0;
  engine::prefs().setInt("mem_cf_login_iron", logic);
  if (AdsHelper::Instance) AdsHelper::Instance->statusLogicIron = logic;
}

void takeNativeFullClicks(const std::string& settings) {
  engine::prefs().setString(NetworkKeys::kNativeFullClickSettings, settings);
  if (!AdsHelper::Instance) return;
  // The facade can exist with either adapter missing, so each one is tested by itself.
  for (const auto& adapter : {AdsHelper::Instance->adsAdmobMy, AdsHelper::Instance->adsApplovinMaxMy}) {
    if (adapter) adapter->setCfNtFull(settings);
  }
}

// Sets the value in use and the stored one together; FIRhelper::onCreate reads the stored one back
// in the next run.
void takeAdmobToAppsFlyer(int value) {
  FIRhelper::shared().isLogAdmobRevenueAppsFlyer = value;
  AnalyticsKeys::kAdmobToAppsFlyer.set(value);
}

void takeMediatedAdmobToAppsFlyer(int value) {
  FIRhelper::shared().isLogAdmobRevenueAppsFlyerinMe = value;
  AnalyticsKeys::kMediatedAdmobToAppsFlyer.set(value);
}

void takeAdmobDivisor(int value) {
  // Zero and negative values leave both the stored and the shared divisor as they were.
  // FIRhelper::onCreate keeps to the same bound when it loads the key.
  if (value <= 0) return;
  AnalyticsKeys::kAdmobDivisor.set(value);
  FIRhelper::shared().AdmobRevenewDivide = value;
}

// Rows run in the order of this table, not in that of the remote entry. Fields built with
// secondsAsMillis arrive in seconds and are held in milliseconds, while those built with integer
// keep the number as it came.
const Row kRegionRows[] = {
    {"maskAdsStatus", integer(&Cf::maskAdsStatus)},
    {"bnReload", integer(&Cf::timeReloadBanner)},
    {"bnChangeCl", integer(&Cf::timeChangeCl2Banner)},
    {"bnAutoReload", integer(&Cf::timeAutoReloadBanner)},
    {"bnclAutoReload", integer(&Cf::timeAutoReloadBannerCl)},
    {"bnclTypeAutoReload", integer(&Cf::typeAutoReloadBannerCl)},
    {"fullTotalOfday", integer(&Cf::fullTotalOfday)},
    {"fullLevelStart", integer(&Cf::fullLevelStart)},
    {"fullSessionStart", integer(&Cf::fullSessionStart)},
    {"fullTimeStart", secondsAsMillis(&Cf::fullTimeStart)},
    {"defaultFullNumover", integer(&Cf::fullDefaultNumover)},
    {"fullShowPlaying", integer(&Cf::fullShowPlaying)},
    {"fullExcluseRun", rule(&Cf::excluseFullrunning, &Cf::parSerExcluseFull)},
    {"fullDeltatime", secondsAsMillis(&Cf::fullDeltatime)},
    {"fullImgDeltatime", secondsAsMillis(&Cf::fullImgDeltatime)},
    {"loadMaxLow", integer(&Cf::isLoadMaxLow)},
    {"giftTotalOfday", integer(&Cf::giftTotalOfday)},
    {"giftDeltatime", secondsAsMillis(&Cf::giftDeltatime)},
    {"Sdk_version_show_banner", integer(&Cf::verShowBanner)},
    {"interval_showfull", rule(&Cf::fullIntervalnumover, &Cf::parserIntervalnumoverShow, true)},
    {"steplevel_showfull", rule(&Cf::fullStepLevel, &Cf::parserFullStepLevelShow)},
    {"step_show_banner", rule(&Cf::stepShowBanner, &Cf::parSerStepBN)},
    {"interval_showcl", rule(&Cf::clIntervalnumover, &Cf::parserIntervalnumoverShow, false)},
    {"step_show_native", [](Cf& config, const Json& value) { config.parSerStepNative(asText(value)); }},
    {"step_show_full", rule(&Cf::stepShowFull, &Cf::parSerStepFull)},
    {"step_show_gift", rule(&Cf::stepShowGift, &Cf::parSerStepGift)},
    {"special_con", takeSpecialConditions},
    {"cf_open_ad_typen", integer(&Cf::OpenAdShowtype)},
    {"cf_open_ad_showat", integer(&Cf::OpenAdShowat)},
    {"cf_open_ad_show_firstopen", integer(&Cf::OpenAdIsShowFirstOpen)},
    {"cf_open_ad_deltime", integer(&Cf::OpenAdDelTimeOpen)},
    {"cf_open_ad_level_show", integer(&Cf::OpenadLvshow)},
    {"cf_open_ad_wait_first", integer(&Cf::OpenAdTimeWaitShowFirst)},
    {"cf_open_newlogic", elsewhere(asInt, takeFirstOpenLogic)},
    {"cf_type_myopenad", integer(&Cf::typeMyopenAd)},
    {"cf_lv_ktro", elsewhere(asInt, [](int level) { engine::prefs().setInt("cf_lv_ktro", level); })},
    {"cf_logic_iron", elsewhere(asInt, takeIronLogic)},
};

// Passed as the default-only rows of the first block, so an entry for a country cannot change
// these app-wide values.
const Row kRevenueRows[] = {
    {"is_log_admob_va2af", elsewhere(asInt, takeAdmobToAppsFlyer)},
    {"is_log_admob_va2af_me", elsewhere(asInt, takeMediatedAdmobToAppsFlyer)},
    {"ad_va_divide", elsewhere(asInt, takeAdmobDivisor)},
};

const Row kSecondInterstitialRows[] = {
    {"full2LevelStartn", integer(&Cf::full2LevelStart)},
    {"full2StartTime", secondsAsMillis(&Cf::full2Starttime)},
    {"full2SessionTime", secondsAsMillis(&Cf::full2Sessiontime)},
    {"full2CountFull", integer(&Cf::full2CountFull)},
    {"full2Deltatime", secondsAsMillis(&Cf::full2Deltatime)},
    {"full2TypeShow", integer(&Cf::full2TypeShow)},
    {"full2Numover", integer(&Cf::full2Numover)},
    {"full2Step", rule(&Cf::full2StepShow, &Cf::parSerStepFull2)},
    {"cf_ntfull_click", elsewhere(asText, takeNativeFullClicks)},
};

// The member names are the same as in the Yandex table; the block's key alone decides which
// network's ladders are set.
const Row kMyTargetRows[] = {
    {"cf_banner", ladder(&Cf::mytargetStepFloorECPMBanner)},
    {"cf_full", ladder(&Cf::mytargetStepFloorECPMFull)},
    {"cf_gift", ladder(&Cf::mytargetStepFloorECPMGift)},
};

const Row kYandexRows[] = {
    {"cf_banner", ladder(&Cf::yandexStepFloorECPMBanner)},
    {"cf_full", ladder(&Cf::yandexStepFloorECPMFull)},
    {"cf_gift", ladder(&Cf::yandexStepFloorECPMGift)},
};

void applyRows(std::span<const Row> rows, const Json& entry, Cf& config) {
  for (const Row& row : rows) {
    // A member that is absent leaves its target alone, whereas one that is present with null still
    // reaches the row, which decides what null means.
    if (const auto value = entry.find(row.name); value != entry.end()) row.apply(config, *value);
  }
}

}  // namespace

void AdsParse::run() {
  applyRegional({"ads_region_android", "parserConfig ads", kRegionRows, kRevenueRows, /*needsCountry=*/true});
  applyRegional({"ads_region2_android", "parserfull2", kSecondInterstitialRows});
  applyUnitIds();
  applyPlacements();
  applyRegional({"mytarget_ad_placement", "parserConfig mytarget ecpm floor", kMyTargetRows});
  applyRegional({"yandex_ad_placement", "parserConfig yandex ecpm floor", kYandexRows});
  // Skipped when no entry was applied, so that an empty remote configuration does not disturb the
  // one in force.
  if (changed_ && AdsHelper::Instance) AdsHelper::Instance->configWithRegion(true);
}

void AdsParse::applyRegional(const RegionalBlock& block) {
  // Empty while the country is unknown, which the test below depends on.
  const std::string country = GameHelper::Instance ? GameHelper::Instance->countryCode : "";
  const Json entries = remote::object(block.key).value_or(Json::object());
  for (const auto& [region, entry] : entries.items()) {
    const bool isDefault = region == "default";
    if (!isDefault) {
      // The country is searched for within the entry's name, so one entry can serve several:
      // "us,gb" matches "gb". An empty country is found in every name, which is why a block with
      // needsCountry has to rule it out separately.
      if (region.find(country) == region.npos || (block.needsCountry && country.empty())) continue;
      // Reached only for a country entry; the default entry leaves the recorded country as it is.
      config().countrycode = country;
    }
    engine::log("didaz: fir {} country={}", block.logPrefix, region);
    applyRows(block.rows, remote::asObject(entry), config());
    if (isDefault) applyRows(block.defaultOnlyRows, entry, config());
    changed_ = true;
  }
}

}  // namespace zuvizi::sdk
