/*
 * Brings the ad networks up, puts the configuration into force and answers shared questions such
 * as whether an app-open ad is due; showing is left to the parts it owns. Creation registers the
 * scene's adapters and settles stored state. The start then builds the waterfall lists and starts
 * the adapters, at once or after the tracking question, and a routine spreads out the first loads.
 * A timer, not the networks' answers, marks them as started. The lists follow the configuration
 * and the special conditions, so a change to either has to pass through `initLists` again.
 */
#include "sdk/ads/core/ads_helper.hpp"

#include "engine/engine.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/banner_ads.hpp"
#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/ads/core/stub_adapters.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/sdk_util.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

/// The networks count as started after this long, whatever they have answered.
constexpr float kInitSeconds = 7;
// The adapters start this long after the tracking question is put, whether or not it has been
// answered by then.
constexpr float kTrackingAnswerSeconds = 10;

// Ties a network id to the scene field with its adapter. `onCreate` registers only what has a row
// here.
constexpr std::pair<int, engine::Ref<AdsBase> AdsHelper::*> kRegistry[] = {
    {NetworkId::kAdmob, &AdsHelper::adsAdmobMy},
    {NetworkId::kAdmobLow, &AdsHelper::adsAdmobMyLower},
    {NetworkId::kIron, &AdsHelper::adsIron},
    {NetworkId::kMax, &AdsHelper::adsApplovinMax},
    {NetworkId::kMaxPlugin, &AdsHelper::adsApplovinMaxMy},
    {NetworkId::kMaxLow, &AdsHelper::adsApplovinMaxLow},
    {NetworkId::kMyTarget, &AdsHelper::adsMyTarget},
    {NetworkId::kYandex, &AdsHelper::adsMyYandex},
    {NetworkId::kTopon, &AdsHelper::adsToponMe},
};

// Kept outside the facade, behind static accessors, so that a listener can subscribe while
// `Instance` is still empty.
struct Events {
  engine::Event<int, engine::Rect> bannerPlaced;
  engine::Event<int> fullScreenAdStarted;
};

}  // namespace

engine::Event<int, engine::Rect>& AdsHelper::CBGetHighBanner() { return engine::perWorld<Events>().bannerPlaced; }
engine::Event<int>& AdsHelper::CBShowFullGift() { return engine::perWorld<Events>().fullScreenAdStarted; }

AdsHelper::AdsHelper()
    : networks_(std::make_unique<AdNetworks>(currConfig)),
      banners_(std::make_unique<BannerAds>(*this)),
      fullScreen_(std::make_unique<FullScreenAds>(*this)) {}

// Defined here because `unique_ptr` needs the parts' complete types to delete them, and the header
// only declares those.
AdsHelper::~AdsHelper() = default;

void AdsHelper::onCreate() {
  if (Instance) return setEnabled(false);
  Instance = this;
  for (const auto& [id, field] : kRegistry) {
    if (id != NetworkId::kAdmob || adsAdmob) networks_->add(id, this->*field);
  }
  currConfig.loadFromPlayerPrefs();
  setIsAdsShowing(false);
  fullScreen_->beginSession();
  // Must come before `isRemoveAds`, which copies the stored start of a timed removal into the
  // facade and would otherwise copy one that lies ahead.
  settleStoredStarts();
  if (isRemoveAds(0)) GameHelper::setRemoveAds4OpenAds(true);
}

void AdsHelper::onStart() {
  isNewlogFirtOpen = engine::prefs().getInt(AdKeys::kFirstOpenLogic, 1);
  fullScreen_->checkTotalShowGiftFull();
  networks_->checkSpecialCon(true);
  initLists();
  wrapperInitAds();
  after(kInitSeconds, [this] { onAdsInitSuc(); });
  checkRemoveAdsInterval();
}

AdsBase* AdsHelper::getAdsFromId(int id) const { return networks_->getAdsFromId(id); }

void AdsHelper::initLists() {
  banners_->initListBN();
  networks_->initListNative();
  networks_->initListFull();
  networks_->initListFull2();
  networks_->initListGift();
}

void AdsHelper::wrapperInitAds() {
  if (GameHelper::isRequestIDFA()) {
    GameHelper::requestIDFA();
    after(kTrackingAnswerSeconds, [this] { initAds(); });
  } else {
    initAds();
  }

  // The low-floor interstitial fills fastest, so it is the best hope for the first open.
  AdsBase* lowFloor = networks_->registered(NetworkId::kAdmobLow);
  // There is no use in the early load when no app-open ad is due at the first open or ads are
  // removed.
  if (!lowFloor || isShowOpenAds(true) <= 0 || isRemoveAds(0)) return;
  AdsProcessCB::Instance().Enqueue(lowFloor->owned([lowFloor] { lowFloor->loadFull(AdsBase::PLFullSplash, {}); }),
                                   0.2f);
}

engine::Routine AdsHelper::waitIosInitAds() {
  co_await engine::seconds(0.5f);
  if (Instance) Instance->wrapperInitAds();
}

// The exchange sets the flag and gives its old value, so a repeated call, as `waitIosInitAds` can
// cause, ends at the log line and starts no adapter twice.
void AdsHelper::initAds() {
  if (std::exchange(isinitCall, true)) return SdkUtil::logd("ads helper re call init ads");
  SdkUtil::logd("ads helper init ads");
  for (AdsBase* adapter : networks_->all()) adapter->InitAds();
  start(loadStart());
}

// The first loads are spread out, so that they do not compete while the game starts.
engine::Routine AdsHelper::loadStart() {
  // Counted from `initAds`, the app-open load goes out at 0.2 s, the interstitial at 2.3 s and the
  // rewarded ad at 4.3 s. With `isFullLoadStart` off the waits still pass, so the rewarded ad
  // keeps its time.
  co_await engine::seconds(0.2f);
  if (isShowOpenAds(true) > 0 && GameHelper::Instance) GameHelper::Instance->loadAppOpenAdFull4First();
  co_await engine::seconds(2.1f);
  if (isFullLoadStart) loadFull4ThisTurn(AdsBase::PLFullSplash, false, GameRes::LevelCommon(), 0, false);
  if (!isGiftLoadStart) co_return;
  co_await engine::seconds(2);
  loadGift4ThisTurn(AdsBase::PLGiftDefault, GameRes::LevelCommon());
}

void AdsHelper::onAdsInitSuc() {
  isInitSuc = true;
  banners_->showParked();
}

void AdsHelper::configWithRegion(bool iSFromFir) {
  GameHelper* device = GameHelper::Instance.get();
  SdkUtil::logd("ads helper cf ads={}", device ? device->countryCode : "");
  currConfig.saveAllConfig();
  networks_->checkSpecialCon(true);
  initLists();
  initECPMFloorAdMobMy(iSFromFir);
  initECPMFloorMytarget();

  if (currConfig.OpenAdShowat == -1) return;
  if (device) {
    device->configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat, currConfig.OpenAdIsShowFirstOpen,
                            currConfig.OpenAdDelTimeOpen,
                            engine::prefs().getString(AdKeys::kOpenAdId, OpenAdIdAndroid));
  }
  if (isDisableAds(kBanners)) hideBanner();
}

void AdsHelper::initECPMFloorAdMobMy(bool iSFromFir) {
  if (iSFromFir && adsAdmobMy) adsAdmobMy->checkFloorInitRemote();
}

void AdsHelper::initECPMFloorMytarget() {
  for (AdsBase* adapter : {adsMyTarget.get(), adsMyYandex.get()}) {
    if (!adapter) continue;
    adapter->initBanner();
    adapter->initFull();
    adapter->initGift();
  }
}

// Rebuilds the lists only when the check answers true, while `reinit` rebuilds them whatever it
// answers.
void AdsHelper::checkChangeSpecialCon() {
  if (networks_->checkSpecialCon(false)) initLists();
}

void AdsHelper::reinit() {
  networks_->checkSpecialCon(false);
  initLists();
}

void AdsHelper::clearCurrAds(const std::string& placement) {
  for (AdsBase* adapter : networks_->all()) {
    adapter->clearCurrFull(placement);
    adapter->clearCurrGift(placement);
  }
}

void AdsHelper::setIsAdsShowing(bool showing) {
  // From 0, true gives 1, false gives 0 and one more false stays at 0. Without the floor that
  // extra false would leave -1, and the next ad on the screen would count as none.
  count4AdShowing = std::max(count4AdShowing + (showing ? 1 : -1), 0);
  if (GameHelper::Instance) GameHelper::Instance->setFlagAdShowing();
}

void AdsHelper::parserConfigAdsPlacement(const std::string& json) {
  try {
    readPlacementRules(json, listAdCf);
  } catch (const std::invalid_argument& error) {
    engine::logError("didaz: ads helper parserConfigAdsPlacement ex={}", error.what());
  }
}

// An existing rule is left as it is, so the flag matters only on the first request: asked with 1
// and later with 0, a placement keeps 1. The pointer leads into `listAdCf` itself, so a change
// made through it stays.
AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& placement, int dfValue) {
  if (dfValue < 0 && !listAdCf.contains(placement)) return nullptr;
  return &listAdCf.try_emplace(placement, AdCfPlacement{.flagShow = dfValue}).first->second;
}

void AdsHelper::resetCfAdsPlacement() {
  for (auto& [name, rule] : listAdCf) rule.countshow = 0;
}

// These defaults are stricter than the configuration's: there are no app-open ads until it has been saved once.
int AdsHelper::isShowOpenAds(bool isShowFirst) const {
  const platform::Preferences& prefs = engine::prefs();
  const int firstSession = prefs.getInt(AdKeys::kOpenAdShowAt, -1);
  // With 3 stored, sessions 1 and 2 end here and session 3 goes on to the level check.
  if (firstSession <= 0 || ShellKeys::kSessionCount() < firstSession) return 0;
  if (GameRes::LevelCommon() < prefs.getInt(AdKeys::kOpenAdLevel, 3)) return 0;
  return isShowFirst ? std::max(prefs.getInt(AdKeys::kOpenAdFirstOpen), 0) : 1;
}

bool AdsHelper::showOpenAds() {
  // The cast gives null for a network that is not registered as well as for an adapter of another
  // type, and both mean false.
  auto* topon = dynamic_cast<AdsToponMe*>(networks_->registered(NetworkId::kTopon));
  return topon && topon->showSplashAds();
}

std::string AdsHelper::openAdUnitId() {
  return engine::prefs().getString(AdKeys::kOpenAdId, Instance ? Instance->OpenAdIdAndroid : "");
}

}  // namespace zuvizi::sdk
