/*
 * Fills the placement tables of an adapter that serves no ads, taking each format's ladder from
 * the current configuration together with built-in lists. InitAds runs the three readers in turn.
 * The full-screen and gift readers clear and refill at once, while the banner reader may put
 * itself off.
 */
#include "sdk/ads/admob/ads_admob.hpp"

#include "sdk/ads/admob/admob_common.hpp"
#include "sdk/ads/core/ad_ids_config.hpp"
#include "sdk/ads/core/ads_helper.hpp"

namespace zuvizi::sdk {

void AdsAdmob::InitAds() {
  initBanner();
  initFull();
  initGift();
  fullAdNetwork = giftAdNetwork = admob::kNetworkName;
}

void AdsAdmob::initBanner() {
  const AdPlacementBanner* shown = getPlBanner(bnPlCurrShow, kNormalBanner);
  // The tables are cleared below, which would drop the record whose load is still running. The
  // read is skipped instead, and only the flag remembers it.
  if (adsType == NetworkId::kAdmob && shown && shown->isLoading) {
    waitReinitBanner = true;
    return;
  }
  for (auto* dic : {&dicPLBanner, &dicPLCl, &dicPLRect}) dic->clear();
  if (adsType != NetworkId::kAdmob) {
    dicPLBanner.add(PLBnDefault).adECPM.listFromDstring(bannerId);
    dicPLCl.add(PLClDefault).adECPM.listFromDstring(bannerCollapseId);
    return;
  }

  const auto read = [](PlacementMap<AdPlacementBanner>& dic, const std::string& configured, std::string_view builtIn) {
    // An empty string leaves its table empty, since the built-in list is used only beside a
    // configured one.
    if (!configured.empty()) admob::readPlacements(dic, configured, builtIn);
  };
  tryInit("didaz: ads admob initBanner ex=", [&] {
    const ObjectAdsCf& config = advhelper->currConfig;
    read(dicPLBanner, config.adCfPlacementBanner, AdIdsConfig::AdmobPlBanner());
    read(dicPLCl, config.adCfPlacementCollapse, AdIdsConfig::AdmobPlCl());
    read(dicPLRect, config.adCfPlacementRect, AdIdsConfig::AdmobPlCl());
  });
}

void AdsAdmob::initFull() {
  dicPLFull.clear();
  tryInit("didaz: ads admob initFull ex=", [this] {
    admob::readPlacements(dicPLFull, advhelper->currConfig.adCfPlacementFull, AdIdsConfig::AdmobPlFullAll());
  });
}

void AdsAdmob::initGift() {
  dicPLGift.clear();
  tryInit("didaz: ads admob initgift ex=", [this] {
    admob::readPlacements(dicPLGift, advhelper->currConfig.adCfPlacementGift, AdIdsConfig::AdmobPlGift());
  });
}

bool AdsAdmob::showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) {
  cb(AD_LOAD_FAIL);
  return false;
}

}  // namespace zuvizi::sdk
