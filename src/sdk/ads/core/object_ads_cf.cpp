/*
 * Keeps the fields of the ads configuration in step with the stored preferences. Two tables tie
 * number and text fields to a store key, a default and the part they are saved with, and loading,
 * saving and copying walk these tables. Loading and copying fill the text fields first and then
 * parse them into the lists. Saving goes by part, so that one part can be written without the
 * others.
 */
#include "sdk/ads/core/object_ads_cf.hpp"

#include "engine/log.hpp"
#include "engine/scene/world.hpp"
#include "sdk/ads/core/ad_ids_config.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {
namespace {

using Cf = ObjectAdsCf;

// Each of these three serves twice: as the text for a key that the store lacks, and as the rules
// to parse when the text at hand leaves both lists empty.
constexpr const char* kDefaultBanners = "cir:3#re:0";
constexpr const char* kDefaultInterstitials = "cir:3#re:0,10";
constexpr const char* kDefaultRewarded = "cir:3#re:0";
constexpr const char* kBannerIntervalsKey = "cf_clNumover";
constexpr const char* kFullIntervalsKey = "cf_fullNumover";

/// The parts that can be saved by themselves.
enum class Part { General, Banner, Full, Gift };
using enum Part;

// A stored number times `storedUnit` gives the field. With a unit of 1000, a stored 5 loads as
// 5000, and a field of 5999 is saved as 5, since the division drops the remainder. `fallback` is
// in the store's unit too.
struct NumberField {
  Part part;
  int Cf::*field;
  const char* key;
  int fallback;
  int storedUnit = 1;  ///< How many of the field's units make one of the store's.
};

// A number field without a row here is neither loaded, saved nor copied. The defaults stand in for
// missing keys and can differ from the struct's own initial values: `fullDefaultNumover` starts as
// 2 but loads as 1 from an empty store.
constexpr NumberField kNumbers[] = {
    {General, &Cf::maskAdsStatus, "cf_mask_ads_status", 15},
    {General, &Cf::OpenAdShowtype, AdKeys::kOpenAdType, 4},
    {General, &Cf::OpenAdShowat, AdKeys::kOpenAdShowAt, 1},
    {General, &Cf::OpenAdIsShowFirstOpen, AdKeys::kOpenAdFirstOpen, 1},
    {General, &Cf::OpenAdDelTimeOpen, "cf_open_ad_deltime", 30},
    {General, &Cf::OpenadLvshow, AdKeys::kOpenAdLevel, 1},
    {General, &Cf::OpenAdTimeWaitShowFirst, "cf_open_ad_wait_first", 60},
    {General, &Cf::typeMyopenAd, "cf_type_myopenad", 0},
    {General, &Cf::verShowBanner, AdKeys::kBannerBuildVersion, 0},
    {General, &Cf::specialType, "cf_special_type", 0},
    {Banner, &Cf::timeReloadBanner, "cf_time_reload_banner", 15},
    {Banner, &Cf::timeChangeCl2Banner, "cf_time_change_banner", 15},
    {Banner, &Cf::timeAutoReloadBanner, "cf_time_autoreload_banner", -1},
    {Banner, &Cf::timeAutoReloadBannerCl, "cf_time_autoreload_bannercl", -1},
    {Banner, &Cf::typeAutoReloadBannerCl, "cf_type_autoreload_bannercl", 0},
    {Full, &Cf::fullTotalOfday, "cf_fullTotalOfday", 200},
    {Full, &Cf::fullLevelStart, "cf_fullLevelStart", 1},
    {Full, &Cf::fullSessionStart, "cf_fullSessionStart", 1},
    {Full, &Cf::fullTimeStart, "cf_fullTimeStart", 0, 1000},
    {Full, &Cf::fullDeltatime, "cf_fullDeltatime", 30000},
    {Full, &Cf::fullImgDeltatime, "cf_fullImgDeltatime", 90000},
    {Full, &Cf::fullShowPlaying, "cf_fullShowPlaying", 0},
    {Full, &Cf::fullDefaultNumover, "cf_fulldefaultnumover", 1},
    {Full, &Cf::isLoadMaxLow, "cf_load_maxlow", 0},
    {Full, &Cf::typeLoadStart, "cf_type_full_start", 1},
    {Full, &Cf::full2TypeShow, "cf_full2TypeShow", 3},
    {Full, &Cf::full2LevelStart, "cf_full2LevelStart", 1},
    {Full, &Cf::full2Starttime, "cf_full2Starttime", 0},
    {Full, &Cf::full2Sessiontime, "cf_full2Sessiontime", 0},
    {Full, &Cf::full2CountFull, "cf_full2CountFull", 0},
    {Full, &Cf::full2Deltatime, "cf_full2Deltatime", 30000},
    {Full, &Cf::full2Numover, "cf_full2numover", 1},
    {Gift, &Cf::giftTotalOfday, "cf_giftTotalOfday", 200},
    {Gift, &Cf::giftDeltatime, "cf_giftDeltatime", 5000},
};

struct TextField {
  Part part;
  std::string Cf::*field;
  const char* key;
  std::string fallback;
};

// Not a constant, since the unit ids come from the settings.
std::vector<TextField> textFields() {
  using namespace AdIdsConfig;
  // A row without a fourth value falls back to an empty text. The placement and floor rows take
  // their defaults from `AdIdsConfig` at the time of the call.
  return {
      {General, &Cf::adCfPlacementOpen, "cf_placement_openad", AdmobPlOpenAd()},
      {General, &Cf::adCfPlacementBanner, "cf_placement_banner", AdmobPlBanner()},
      {General, &Cf::adCfPlacementCollapse, "cf_placement_collapse", AdmobPlCl()},
      {General, &Cf::adCfPlacementRect, "cf_placement_rect", AdmobPlRect()},
      {General, &Cf::adCfPlacementNative, "cf_placement_native", AdmobPlNative()},
      {General, &Cf::adCfPlacementNtFull, "cf_placement_ntfull", AdmobPlNtFull()},
      {General, &Cf::adCfPlacementFull, "cf_placement_full", AdmobPlFullAll()},
      {General, &Cf::adCfPlacementGift, "cf_placement_gift", AdmobPlGift()},
      {General, &Cf::mytargetStepFloorECPMBanner, "mytarget_banner_floor_ecpm", TargetBnFloor()},
      {General, &Cf::mytargetStepFloorECPMFull, "mytarget_full_floor_ecpm", TargetFullFloor()},
      {General, &Cf::mytargetStepFloorECPMGift, "mytarget_gift_floor_ecpm", TargetGiftFloor()},
      {General, &Cf::yandexStepFloorECPMBanner, "yandex_banner_floor_ecpm", YandexBnFloor()},
      {General, &Cf::yandexStepFloorECPMFull, "yandex_full_floor_ecpm", YandexFullFloor()},
      {General, &Cf::yandexStepFloorECPMGift, "yandex_gift_floor_ecpm", YandexGiftFloor()},
      {General, &Cf::specialData, "cf_special_data"},
      {Banner, &Cf::stepShowBanner, "cf_step_banner", kDefaultBanners},
      {Banner, &Cf::clIntervalnumover, kBannerIntervalsKey},
      {Full, &Cf::stepShowFull, "cf_step_full", kDefaultInterstitials},
      {Full, &Cf::full2StepShow, "cf_full2StepShow", "cir:20#re:60,61,21,10"},
      {Full, &Cf::fullStepLevel, "cf_fullsteplevel"},
      {Full, &Cf::fullIntervalnumover, kFullIntervalsKey},
      {Full, &Cf::excluseFullrunning, "cf_full_excluse_run"},
      {Gift, &Cf::stepShowGift, "cf_step_gift", kDefaultRewarded},
  };
}

void save(const Cf& config, Part part) {
  for (const NumberField& row : kNumbers) {
    if (row.part == part) engine::prefs().setInt(row.key, config.*row.field / row.storedUnit);
  }
  for (const TextField& row : textFields()) {
    if (row.part == part) engine::prefs().setString(row.key, config.*row.field);
  }
}

}  // namespace

void ObjectAdsCf::loadFromPlayerPrefs() {
  const platform::Preferences& prefs = engine::prefs();
  for (const NumberField& row : kNumbers) {
    // Widened before the product, so that it can't overflow an int: a stored 3000000 with a unit
    // of 1000 makes 3000000000, which is cut to 2147483647.
    this->*row.field = rule_text::saturated(std::int64_t{prefs.getInt(row.key, row.fallback)} * row.storedUnit);
  }
  for (const TextField& row : textFields()) this->*row.field = prefs.getString(row.key, row.fallback);
  parseRuleStrings();
}

// The lists aren't copied but parsed again from the copied texts. Since this object keeps its own
// country, `forRegion` can treat the same text differently here than in `other`.
void ObjectAdsCf::coppyFromOther(const ObjectAdsCf& other) {
  engine::log("didaz: object ads coppy {} to {}", other.countrycode, countrycode);
  for (const NumberField& row : kNumbers) {
    if (row.field != &Cf::verShowBanner) this->*row.field = other.*row.field;
  }
  for (const TextField& row : textFields()) this->*row.field = other.*row.field;
  parseRuleStrings();
}

void ObjectAdsCf::parseRuleStrings() {
  parserIntervalnumoverShow(clIntervalnumover, false);
  parSerStepBN(stepShowBanner);
  // The defaults fill the lists only. `stepShowBanner` keeps the text that it had, and that is
  // what a later save writes.
  if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(kDefaultBanners);
  // The native steps have no row in the tables, so they are read from the store at each parse, and
  // a copy takes nothing of them from the other object.
  parSerStepNative(engine::prefs().getString("cf_step_native", "0,10"));

  parserIntervalnumoverShow(fullIntervalnumover, true);
  parserFullStepLevelShow(fullStepLevel);
  parSerStepFull(stepShowFull);
  parSerStepFull2(full2StepShow);
  if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(kDefaultInterstitials);
  parSerExcluseFull(excluseFullrunning);

  parSerStepGift(stepShowGift);
  if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(kDefaultRewarded);
  parSerSpecialStep(specialData);
}

// Goes through the savers of the parts instead of calling `save` for each, since those for banners
// and interstitials also rewrite their intervals.
void ObjectAdsCf::saveAllConfig() const {
  save(*this, General);
  saveBNConfig();
  saveFullConfig();
  saveGiftConfig();
}

// Intervals are kept as they were understood, not as they came.
void ObjectAdsCf::saveBNConfig() const {
  // `save` writes `clIntervalnumover` as it came, and the next line replaces it under the same
  // key. In the reverse order the raw text would win.
  save(*this, Banner);
  engine::prefs().setString(kBannerIntervalsKey, listIntervaltoString(clListIntervalShow));
}

void ObjectAdsCf::saveFullConfig() const {
  save(*this, Full);
  engine::prefs().setString(kFullIntervalsKey, listIntervaltoString(fullListIntervalShow));
}

void ObjectAdsCf::saveGiftConfig() const { save(*this, Gift); }

// The country and the status are looked at when a text is parsed, so lists filled earlier stay as
// they are if either changes later. Without an `AdsHelper` the text passes unchanged.
std::string ObjectAdsCf::forRegion(std::string_view waterfall) const {
  const bool demote = countrycode == "ru" && AdsHelper::Instance && AdsHelper::Instance->statusLogicIron == 1;
  return demote ? demoteMyTarget(std::string(waterfall)) : std::string(waterfall);
}

}  // namespace zuvizi::sdk
