/*
 * Loads and shows interstitials and rewarded ads on the MAX SDK and carries its events back to the
 * shared ad flow. onStart fills one record for each format, and InitAds asks for the SDK's
 * callback, which opens the load gate `isAdsInited` and only then subscribes to ad events.
 * Requests go out for a ladder's rung. Answers return through onEvent, which drops what is not the
 * current rung's, passes banner events to onBannerEvent and gives the others to handleFullScreen.
 */
#include "sdk/ads/networks/ads_max.hpp"

#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/ads/core/network_keys.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kFirstLoadDelaySeconds = 0.1f;
constexpr int kTrackingRefused = -1;

/// The first whose text is in the network's name counts.
constexpr std::pair<std::string_view, int> kNetworkCodes[] = {
    {"Google AdMob", 0},       {"Facebook", 1},    {"Unity Ads", 2},
    {"AdColony", 40},          {"Chartboost", 41}, {"Fyber", 42},
    {"Google Ad Manager", 43}, {"InMobis", 44},    {"IronSource", 3},
    {"Mintegral", 45},         {"Tapjoy", 46},     {"Pangle", 47},
};

platform::MaxSdk& maxSdk() { return engine::sdk<platform::MaxSdk>(); }

}  // namespace

// AdsMaxMy reports through this as well, with an empty country code.
void reportMaxRevenue(const platform::AdEvent& event, const std::string& countryCode) {
  const platform::MaxRevenue& revenue = event.revenue;
  FIRhelper::logEventAdsPaidMax(event.adsId, revenue.adUnitIdentifier, event.netName, revenue.format, revenue.value,
                                countryCode, revenue.netPlacement);
}

// The match is by substring and case counts: "Facebook Native" gives 1, while "facebook" matches
// nothing and falls back to kMax, as an empty name does.
int AdsMax::getAdsType(std::string_view adsname) {
  for (const auto& [text, code] : kNetworkCodes) {
    if (adsname.find(text) != adsname.npos) return code;
  }
  return NetworkId::kMax;
}

AdsMax::AdsMax() {
  serve({.format = AdFormat::Full, .impressionEvent = "show_ads_full_imp_6", .stepsDown = false, .queuesLoadOk = true});
  serve(
      {.format = AdFormat::Gift, .impressionEvent = "show_ads_reward_imp_6", .stepsDown = false, .queuesLoadOk = true});
}

// recordOf looks the records up under these same keys, so a key changed here must change there
// too, or the events of that format are dropped.
void AdsMax::onStart() {
  dicPLBanner.add(PLBnDefault).adECPM.listFromDstring(bannerId);
  dicPLFull.add(PLFullDefault).adECPM.listFromDstring(fullId);
  dicPLGift.add(PLGiftDefault).adECPM.listFromDstring(giftId);
}

// Clearing the flag makes requestLoad refuse until the SDK's callback arrives. The callback is
// registered before initialize, so that even a quick answer finds it.
void AdsMax::InitAds() {
  isAdsInited = false;
  isEnable = true;
  maxSdk().onInitialized(owned(&AdsMax::onSdkInitialized));
  if (adsType != NetworkId::kMax) return;
  maxSdk().setSdkKey(appId);
  maxSdk().initialize();
}

void AdsMax::onSdkInitialized() {
  // A repeated callback ends here. Without this, startAds would subscribe again and each event
  // would be handled twice.
  if (std::exchange(isAdsInited, true)) return;
  startAds();
  AdsHelper* ads = advhelper.get();
  // An adapter of another type now receives events, but leaves the first loads and the consent
  // step to the one of type kMax.
  if (adsType != NetworkId::kMax || !ads) return;

  ads->onAdsInitSuc();
  const auto loadFirstAds = [ads] {
    ads->loadFull4ThisTurn(PLFullDefault, false, GameRes::GetLevel(Level_type::Common), 0, false);
    ads->loadGift4ThisTurn(PLGiftDefault, GameRes::GetLevel(Level_type::Common));
  };
  // The delay lets the consent step below be reached before the first loads are requested.
  AdsProcessCB::Post(ads->owned(loadFirstAds), kFirstLoadDelaySeconds);
  handOverConsent();
}

void AdsMax::startAds() { maxSdk().onAdEvent(owned(&AdsMax::onEvent)); }

// Acts while the stored consent mark is 0. A tracking answer of -1 reports that no form is shown;
// other answers ask the manager for the form, if there is one.
void AdsMax::handOverConsent() {
  if (NetworkKeys::kConsentShown() != 0) return;
  if (NetworkKeys::kTrackingAnswer() == kTrackingRefused) {
    GameAdsHelperBridge::onNotShowCMP();
  } else if (SDKManager::Instance) {
    SDKManager::Instance->ShowCMPiOS();
  }
}

bool AdsMax::requestLoad(AdFormat format, const std::string&, const std::string& adsId) {
  if (!isAdsInited) return false;
  if (format == AdFormat::Gift) {
    maxSdk().loadRewardedAd(adsId);
    timeLoadGift = ad_clock::now();
  } else {
    // Forgets the network code of the previous interstitial until the Loaded event sets the new
    // one.
    adsFullSubType = -1;
    maxSdk().loadInterstitial(adsId);
  }
  return true;
}

bool AdsMax::requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions&) {
  const AdECPMItem* rung = record.adECPM.current();
  if (!rung) return false;
  format == AdFormat::Gift ? maxSdk().showRewardedAd(rung->adsId) : maxSdk().showInterstitial(rung->adsId);
  // True means that the SDK was asked, not that the ad is on screen.
  return true;
}

// Rewarded ads are checked with the SDK itself, and an empty ladder counts as not held. For other
// formats the answer is true without asking.
bool AdsMax::stillHolds(AdFormat format, AdPlacementFull& record) {
  const AdECPMItem* rung = record.adECPM.current();
  return format != AdFormat::Gift || (rung && maxSdk().isRewardedAdReady(rung->adsId));
}

AdPlacementBase* AdsMax::recordOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return dicPLBanner.find(PLBnDefault);
    case AdFormat::Full: return dicPLFull.find(PLFullDefault);
    case AdFormat::Gift: return dicPLGift.find(PLGiftDefault);
    default: return nullptr;
  }
}

void AdsMax::onEvent(AdEvent event) {
  // Not `fullId` and its like: the remote configuration may replace those while an ad of the old id is under way.
  AdPlacementBase* record = recordOf(event.format);
  const AdECPMItem* rung = record ? record->adECPM.current() : nullptr;
  if (!rung || rung->adsId != event.adsId) return;
  event.placement = record->placement;

  // This comes before the banner branch returns, so banner revenue is reported here as well.
  if (event.kind == AdEvent::Kind::Paid) reportMaxRevenue(event, maxSdk().countryCode());
  if (event.format == AdFormat::Banner) return onBannerEvent(event, static_cast<AdPlacementBanner&>(*record));
  if (event.kind == AdEvent::Kind::Loaded && event.format == AdFormat::Gift) giftAdNetwork = event.netName;
  if (event.kind == AdEvent::Kind::Loaded && event.format == AdFormat::Full) {
    fullAdNetwork = event.netName;
    adsFullSubType = getAdsType(event.netName);
  }
  handleFullScreen(event);
}

}  // namespace zuvizi::sdk
