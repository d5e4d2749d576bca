// Preloading interstitials and second interstitials through their waterfalls, and the questions of which network a
// show would pick now. The shows themselves are in full_screen_ads_full.cpp.

#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/ads/core/full_screen_ads_second.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

using namespace NetworkId;
using namespace second_ads;

namespace {

// These are bits of loadFull4ThisTurn's typeImg, so 3 asks for the native ad and the low-floor
// interstitial together.
constexpr int kPreloadNative = 1, kPreloadLowFloor = 2;

}  // namespace

// Before initialisation there is just a log line, and the earlier listener stays. Past that point
// the old listener is dropped and a closed gate answers the new one with AD_LOAD_FAIL straight
// away.
void FullScreenAds::loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg,
                                      bool ischecknumover, AdCallBack cb) {
  if (!ads_.isinitCall) return SdkUtil::logd("ads full {} helper loadFull4ThisTurn ad not init", placement);
  cbFullLoad = nullptr;
  const auto fail = [&](const char* reason) {
    SdkUtil::logd("ads full {} helper loadFull4ThisTurn {}", placement, reason);
    cb(AD_LOAD_FAIL);
  };
  if (areInterstitialsOff()) return fail("is removee ads");
  // The show being prepared counts as the next chance, hence the + 1. If chancesForFull gives 3, a
  // counter of 1 makes 2 and is refused, while a counter of 2 makes 3 and loads.
  if (ischecknumover && !isSplash && pacing_.deltaloverCountFull + 1 < chancesForFull(config_, level)) {
    return fail("2 check delta count full");
  }
  // A splash passes this gate and the one above, but the daily limit below holds for it too.
  if (!mayPreloadFull(config_, pacing_, moment(level)) && !isSplash) return fail("lvstart");
  if (pacing_.countFullShowOfDay <= 0) return fail("over num show of day");

  SdkUtil::logd("ads full {} helper loadFull4ThisTurn load", placement);
  cbFullLoad = cb;
  if (networks_.interstitials().empty()) networks_.initListFull();
  fitRotation(networks_.idxFullShowCircle, config_.fullStepShowCircle);
  fullLoad_.begin(networks_.interstitials(), networks_.idxFullShowCircle);

  AdsBase* admob = ads_.adsAdmobMy.get();
  const bool loadsLowFloor = ads_.adsAdmobMyLower && (isSplash || (typeImg & kPreloadLowFloor));
  if (admob && (typeImg & kPreloadNative)) admob->loadNativeFull(placement, {});
  if (loadsLowFloor) ads_.adsAdmobMyLower->loadFull(placement, {});
  // A positive typeImg asks for particular ads, so the waterfall is not walked. The low-floor ad
  // may still have been requested for a splash without its bit being set.
  if (typeImg > 0) return;

  loadFullCircle(placement, level);
  // The second ad is preloaded only if it would go up with the interstitial, the level is high
  // enough and this is not the splash placement. Failing that, a native ad is requested instead,
  // unless the low-floor one is already on its way.
  if (level >= config_.full2LevelStart && secondAdTime(config_.full2TypeShow, true) == SecondAdTime::With &&
      placement != AdsBase::PLFullSplash) {
    loadFull2(placement, level);
  } else if (admob && !loadsLowFloor) {
    admob->loadNativeFull(placement, {});
  }
}

// Here only AD_LOAD_OK ends the walk; any other state goes on to the next network. The waterfall
// is looked up again from the level at each entry, while fullLoad_ keeps the position between
// callbacks.
void FullScreenAds::loadFullCircle(const std::string& placement, int level) {
  ads_.level4ApplovinFull = level;
  while (const auto id = fullLoad_.next(waterfallOfLevel(level))) {
    AdsBase* adapter = networks_.getAdsFromId(*id);
    if (!adapter) continue;
    return adapter->loadFull(placement, ads_.owned([this, placement, level](AD_State state) {
      if (state == AD_LOAD_OK) return answerOnce(cbFullLoad, AD_LOAD_OK);
      loadFullCircle(placement, level);
    }));
  }
  answerOnce(cbFullLoad, AD_LOAD_FAIL);
}

void FullScreenAds::loadFull2(const std::string& firstPlacement, int level, AdCallBack cb) {
  const std::string placement = secondPlacement(firstPlacement);
  const auto fail = [&](const char* reason) {
    SdkUtil::logd("ads full {} helper loadFull2 {}", placement, reason);
    cb(AD_LOAD_FAIL);
  };
  if (areInterstitialsOff()) return fail("is removee ads");
  if (level < config_.full2LevelStart) return fail("is not pass level");
  // Gates are compared by their order, not just for equality: NotYet and whatever ranks below it
  // block the load. The order of the Gate values therefore matters here.
  if (checkShowFull2(config_, pacing_, moment(level), true) <= Gate::NotYet) return fail("checkShowFull2");

  // The list gets one chance to be filled. If it is still empty, the load fails without entering
  // the walk.
  if (config_.full2StepShowCircle.empty()) networks_.initListFull2();
  if (config_.full2StepShowCircle.empty()) return cb(AD_LOAD_FAIL);
  full2Load_.begin(networks_.secondInterstitials(), networks_.idxFull2ShowCircle);
  loadFull2Circle(placement, cb);
}

void FullScreenAds::loadFull2Circle(const std::string& placement, AdCallBack cb) {
  while (const auto id = full2Load_.next(networks_.secondInterstitials())) {
    AdsBase* adapter = networks_.getAdsFromId(*id);
    const SecondAd* ad = secondAdOf(*id);
    // An id can have an adapter and still no row in the table; it cannot come second, so it is
    // passed over.
    if (!adapter || !ad) continue;
    return (adapter->*ad->load)(placement, ads_.owned([this, placement, cb](AD_State state) {
      if (state == AD_LOAD_OK) return cb(AD_LOAD_OK);
      loadFull2Circle(placement, cb);
    }));
  }
  cb(AD_LOAD_FAIL);
}

// A level step replaces both the rotating and the fallback list, but only if its rotating list has
// entries. Otherwise the general interstitial waterfall applies, even if the step has a fallback
// list.
Waterfall FullScreenAds::waterfallOfLevel(int level) const {
  const StepLevelShowfull* step = config_.GetStepLevelShowfull(level);
  if (!step || step->fullStepShowCircle.empty()) return networks_.interstitials();
  return {step->fullStepShowCircle, step->fullStepShowRe};
}

// A step that shares an end with the last one goes on with its rotation.
void FullScreenAds::enterLevelStep(int level) {
  const StepLevelShowfull* step = config_.GetStepLevelShowfull(level);
  if (!step || step->fullStepShowCircle.empty()) return;
  // Suppose the step last entered was 5 to 10. A step of 8 to 10 shares the end, so the index and
  // the stored 5 both stay; a step of 11 to 20 shares neither end, so it is stored and the
  // rotation starts at 0.
  if (step->startlevel == lvFullStepStart || step->endLevel == lvFullStepEnd) return;
  lvFullStepStart = step->startlevel;
  lvFullStepEnd = step->endLevel;
  networks_.idxFullShowCircle = 0;
}

// Also enters the level's step, as the show that follows will.
std::string FullScreenAds::fullWillShow(const std::string& placement, int level) {
  enterLevelStep(level);
  for (const int id : waterfallOfLevel(level).order(networks_.idxFullShowCircle)) {
    AdsBase* adapter = networks_.getAdsFromId(id);
    if (!adapter) continue;
    // A loaded native ad would be shown before the networks behind it, so the search stops with an
    // empty name rather than naming one of those.
    if (id == kAdmobNativeFull && adapter->getNativeFullLoaded(placement) > 0) break;
    if (id != kAdmobNativeFull && adapter->getFullLoaded(placement) > 0) return adapter->fullAdNetwork;
  }
  return {};
}

std::string FullScreenAds::full2WillShow(const std::string& placement, int level) {
  if (checkShowFull2(config_, pacing_, moment(level), false) != Gate::Show) return {};
  if (!ads_.adsAdmobMy || config_.full2TypeShow <= 0) return {};
  for (const int id : networks_.secondInterstitials().order(networks_.idxFull2ShowCircle)) {
    const SecondAd* ad = secondAdOf(id);
    AdsBase* adapter = adapterOf(ads_, ad);
    if (!adapter || (adapter->*ad->loaded)(placement) <= 0) continue;
    if (ad->format == SecondAd::kNative) return {};
    // Of the rows that are not native, only kMaxOpenAd belongs to the MAX adapter; the others are
    // AdMob's, so a fixed name is enough for them.
    return id == kMaxOpenAd ? adapter->fullAdNetwork : "admob";
  }
  return {};
}

// The gates of a show, as a question: nothing is counted.
bool FullScreenAds::isFullDue(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                              bool ischecknumover) {
  if (!mayInterrupt(placement, isShowOnPlaying)) return false;
  if (ischecknumover && !isSplash && pacing_.deltaloverCountFull + 1 < chancesForFull(config_, level)) return false;
  const Gate gate = checkShowFull(config_, pacing_, moment(level), isSplash, true);
  // LighterAdOnly counts as due as well, so a true answer does not promise that a full
  // interstitial is allowed.
  return gate == Gate::Show || gate == Gate::LighterAdOnly;
}

}  // namespace zuvizi::sdk
