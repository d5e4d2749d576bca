/*
 * Reads the placement strings of each ad format into the adapter's placement maps. InitAds does
 * this once for all formats, and checkFloorInitRemote does it again for a format whose configured
 * string brings something new. Both test advhelper first, because the init methods dereference it
 * unchecked. Each init method goes through parse, which may run a finishing step once its map is
 * filled.
 */
#include <algorithm>

#include "engine/log.hpp"
#include "sdk/ads/admob/admob_common.hpp"
#include "sdk/ads/admob/ads_admob_my.hpp"
#include "sdk/ads/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/core/ad_ids_config.hpp"
#include "sdk/ads/core/ads_helper.hpp"

namespace zuvizi::sdk {
namespace {

// One set of defaults serves both the stored settings and the parsing of a given text, so the two
// paths agree.
constexpr plugin::Android::NativeFullClickSettings kDefaultClickSettings{30, 105, 70, 2, 10};

// Stops at the first name that the map lacks, or the first id missing from a known name's ladder.
// If a placement holds the ids x and y, an entry with x alone brings nothing new, while one with
// x;z does. An id that was dropped or moved is therefore not noticed.
template <class Record>
bool bringsSomethingNew(PlacementMap<Record>& dic, std::string_view configured) {
  for (const std::string& text : platform::split(configured, '#')) {
    const PlacementEntry entry(text);
    for (const std::string& name : entry.names) {
      const Record* known = dic.find(name);
      const auto isOnLadder = [&](const std::string& id) { return known->adECPM.isContain(id); };
      // The null test must come first, since isOnLadder dereferences the record.
      if (!known || !std::ranges::all_of(platform::split(entry.ids, ';'), isOnLadder)) return true;
    }
  }
  return false;
}

}  // namespace

void AdsAdmobMy::InitAds() {
  isEnable = true;
  // The adapter is enabled even when this returns early. The helper is tested before
  // takeFirstInit, so a call made without a helper does not use up the one initialization.
  if (!advhelper || !takeFirstInit<AdsAdmobMy>()) return;
  initOpenAd();
  initBannerNm();
  initBannerCl();
  initBannerRect();
  initNative();
  initNativeFull();
  initFull();
  initGift();
  fullAdNetwork = giftAdNetwork = admob::kNetworkName;
}

void AdsAdmobMy::checkFloorInitRemote() {
  if (!advhelper) return;
  const ObjectAdsCf& config = advhelper->currConfig;
  const auto recheck = [this](bool& isNew, auto& dic, const std::string& configured, void (AdsAdmobMy::*init)()) {
    // The comparison has to come before the init, which reads the same string into this map. The
    // flag tells of the latest check only: a later check that finds nothing new sets it back to
    // false.
    isNew = bringsSomethingNew(dic, configured);
    if (isNew) (this->*init)();
  };
  recheck(openadisnew, dicPLOpenAd, config.adCfPlacementOpen, &AdsAdmobMy::initOpenAd);
  recheck(bnnmisnew, dicPLBanner, config.adCfPlacementBanner, &AdsAdmobMy::initBannerNm);
  recheck(bnclisnew, dicPLCl, config.adCfPlacementCollapse, &AdsAdmobMy::initBannerCl);
  recheck(bnrectisnew, dicPLRect, config.adCfPlacementRect, &AdsAdmobMy::initBannerRect);
  // Natives are read again at each check, without a comparison or a flag.
  initNative();
  recheck(nativefullisnew, dicPLNtFull, config.adCfPlacementNtFull, &AdsAdmobMy::initNativeFull);
  recheck(fullisnew, dicPLFull, config.adCfPlacementFull, &AdsAdmobMy::initFull);
  recheck(giftisnew, dicPLGift, config.adCfPlacementGift, &AdsAdmobMy::initGift);
}

// Does nothing for an adapter of another type, so finish does not run then either. Otherwise
// finish runs after the map has been read and inside the same tryInit, so it can build on the new
// records.
template <class Record>
void AdsAdmobMy::parse(std::string_view logName, PlacementMap<Record>& dic, const std::string& configured,
                       const std::string& builtIn, const std::function<void()>& finish) {
  if (adsType != NetworkId::kAdmob) return;
  tryInit(fmt::format("didaz: ads {} ex=", logName), [&] {
    engine::log("didaz: ads {} cf={}", logName, configured);
    admob::readPlacements(dic, configured, builtIn);
    if (finish) finish();
  });
}

void AdsAdmobMy::initOpenAd() {
  parse("openad admobmy initOpenAd", dicPLOpenAd, advhelper->currConfig.adCfPlacementOpen,
        AdIdsConfig::AdmobPlOpenAd());
}

void AdsAdmobMy::initBannerNm() {
  parse("bn admobmy initBanner", dicPLBanner, advhelper->currConfig.adCfPlacementBanner, AdIdsConfig::AdmobPlBanner());
}

void AdsAdmobMy::initBannerCl() {
  parse("bncl admobmy initBannerCl", dicPLCl, advhelper->currConfig.adCfPlacementCollapse, AdIdsConfig::AdmobPlCl());
}

void AdsAdmobMy::initBannerRect() {
  parse("rect admobmy initBannerRect", dicPLRect, advhelper->currConfig.adCfPlacementRect, AdIdsConfig::AdmobPlRect());
}

void AdsAdmobMy::initNative() {
  const auto addCompanions = [this] {
    // Companions are added at the end, where this loop meets and skips them.
    for (const AdPlacementNative& record : dicPLNative) {
      // Without this skip each companion would get a companion of its own, and the loop would
      // never reach the end of the map. It also keeps a repeated initNative from stacking
      // suffixes.
      if (record.placement.ends_with(AdmobNatives::kCompanionSuffix)) continue;
      admob::mirrorPlacement(dicPLNative, record, record.placement + AdmobNatives::kCompanionSuffix);
    }
    engine::log("didaz: ads native admobmy init dicPLNative={}", dicPLNative.size());
  };
  parse("native admobmy initNative", dicPLNative, advhelper->currConfig.adCfPlacementNative,
        AdIdsConfig::AdmobPlNative(), addCompanions);
}

void AdsAdmobMy::initNativeFull() {
  const std::string& configured = advhelper->currConfig.adCfPlacementNtFull;
  parse("ntfull admobmy initNativeFull", dicPLNtFull, configured, AdIdsConfig::AdmobPlNtFull(), [&] {
    admob::mirrorSecondDefault(dicPLNtFull, configured);
    // The click settings go to the bridge with each reading of these placements, from the stored
    // values or else the defaults.
    setCfNtFull(storedClickSettings(kDefaultClickSettings));
  });
}

void AdsAdmobMy::initFull() {
  parse("full admobmy initFull", dicPLFull, advhelper->currConfig.adCfPlacementFull, AdIdsConfig::AdmobPlFullAll());
}

void AdsAdmobMy::initGift() {
  parse("gift admobmy initGift", dicPLGift, advhelper->currConfig.adCfPlacementGift, AdIdsConfig::AdmobPlGift(),
        [this] {
          for (const AdPlacementFull& record : dicPLGift) {
            std::string ids;
            for (const AdECPMItem& rung : record.adECPM.list) ids += rung.adsId + ",";
            engine::log("ads gift admobmy init pl={};{}", record.placement, ids);
          }
        });
}

void AdsAdmobMy::setCfNtFull(const std::string& scfntfullClick) {
  const auto settings = parseClickSettings(scfntfullClick, kDefaultClickSettings);
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::connected();
  // A text that does not parse, or one that comes while no bridge is connected, changes nothing
  // and is not kept here for another try.
  if (settings && bridge) bridge->setCfNtFull(*settings);
}

}  // namespace zuvizi::sdk
