/*
 * Decides which banner a request ends in, whether normal, collapsible or rectangular, and hands it
 * to a network's adapter once the gates and rules allow. Requests that come before ads_.isInitSuc
 * is set are parked in flags, and showParked replays them. A normal request walks the networks
 * until one loads. A collapsible one has a normal substitute, and bnIsCl and awaited_ tell late
 * callbacks which of the two is still wanted. A routine started with the first request to reach an
 * adapter renews requests that keep failing.
 */
#include "sdk/ads/core/banner_ads.hpp"

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ad_gates.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kReloadCheckSeconds = 20;
constexpr int kFailingMillis = 20000, kLoadedMillis = 60000;

}  // namespace

bool BannerAds::areBannersOff() const {
  return AdsHelper::isRemoveAds(0) || ads_.isNoAdsTime() || ads_.isDisableAds(AdsHelper::kBanners);
}

void BannerAds::hideBackdrop() const {
  if (ads_.ImgBgBanner) ads_.ImgBgBanner->hide();
}

void BannerAds::initListBN() {
  networks_.initListBN();
  initMyBanner();
  std::string rules = engine::prefs().getString(AdKeys::kPlacementRules);
  // Stored rules win over the bundled file. A text of three characters or fewer is not parsed.
  if (rules.empty()) rules = engine::findText("cfadsplacement.json").value_or("");
  if (rules.size() > 3) ads_.parserConfigAdsPlacement(rules);
}

void BannerAds::initMyBanner() {
  const std::string text = engine::prefs().getString("key_my_banner");
  const auto pieces = rule_text::splitNonEmpty(text, ';');
  // "img;go" is just long enough and gives "img" and "go". Anything shorter, or with fewer than
  // two non-empty pieces, leaves both fields as they were.
  if (text.size() < 6 || pieces.size() < 2) return;
  imgBanner = pieces[0];
  actionBanner = pieces[1];
}

void BannerAds::showParked() {
  SdkUtil::logd("ads helper onAdsInitSuc wbn={} {} {}", isWaitShowBanner, isWaitShowCollapseBanner,
                isWaitShowRectBanner);
  // The flag is cleared before the call because showBanner writes it too; clearing it afterwards
  // could lose a request parked anew.
  if (std::exchange(isWaitShowBanner, false)) showBanner(normal_);
  // Its substitute is the normal banner last asked for, and it takes that banner's offset.
  if (std::exchange(isWaitShowCollapseBanner, false)) {
    BannerRequest collapsible = collapsible_;
    collapsible.dxCenter = normal_.dxCenter;
    // The placement is passed as a copy, since showBannerCollapse takes it by reference and
    // assigns normal_.placement. The 1 is the flag used if no rule is configured, and -1 stands
    // for the current level.
    showBannerCollapse(collapsible, std::string(normal_.placement), 1, -1);
  }
  if (std::exchange(isWaitShowRectBanner, false)) showBannerRect(rect_, 1);
}

void BannerAds::showBanner(BannerRequest request) { askNormal(std::move(request), NormalRole::Wanted); }

// Wanted ends any interest in a collapsible banner. StandIn leaves bnIsCl and awaited_ alone, so
// the collapsible one can still take over or fail.
void BannerAds::askNormal(BannerRequest request, NormalRole role) {
  std::string& placement = request.placement;
  // A collapsible placement is turned into its normal namesake: cl_main becomes bn_main.
  if (placement.starts_with("cl_")) placement = rule_text::replaceAll(placement, "cl_", "bn_");
  placement = rule_text::withPrefix("bn_", placement);

  hideBackdrop();
  // Returns before normal_ is written, so a request made while banners are off is neither
  // remembered nor parked.
  if (areBannersOff()) return;
  if (engine::prefs().getInt(AdKeys::kBannerBuildVersion) > SdkUtil::getAndroidBuildVersion()) return;

  normal_ = request;
  ads_.isShowBanner = true;
  if (role == NormalRole::Wanted) {
    bnIsCl = false;
    awaited_.reset();
  }
  if (networks_.banners().empty()) initListBN();
  // The walk starts from the stored rotation, and showBNCircle writes the new rotation back for
  // the next request.
  walk_.begin(networks_.banners(), networks_.idxBNShowCircle);
  isWaitShowBanner = !ads_.isInitSuc;
  if (ads_.isInitSuc) showBNCircle(request);
}

void BannerAds::showBNCircle(const BannerRequest& request) {
  // Each call tries one network. onBannerState calls again after a failure, until no network is
  // left and the event is logged.
  const auto id = walk_.next(networks_.banners());
  networks_.idxBNShowCircle = walk_.rotation();
  AdsBase* adapter = id ? networks_.registered(*id) : nullptr;
  if (!adapter) return FIRhelper::logEvent("ErrShowBanner");

  ads_.bnCurrShow = adapter->adsType;
  // Position, width and offset come from normal_, not from the captured request, so a retry uses
  // the latest ones.
  adapter->showBanner(request.placement, request.isCollapse, static_cast<int>(normal_.position),
                      static_cast<int>(normal_.width),
                      ads_.owned([this, request](AD_State state) { onBannerState(request, state); }), normal_.dxCenter);
  // Loaded ahead here and put up by onBannerState once the banner itself has loaded. The flags are
  // tested again because the adapter may have called back already.
  if (ads_.isShowBanner && request.isCollapse && !bnIsCl && ads_.adsAdmobMy) {
    ads_.adsAdmobMy->loadNtCl(request.placement, {});
  }
  // One routine serves all requests. Both times are set before it starts, so its first check
  // measures from now.
  if (!std::exchange(isCallReloadBanner, true)) {
    tbnLoadFail = tbnLoadOk = ad_clock::now();
    ads_.start(reloadBanner());
  }
}

void BannerAds::onBannerState(const BannerRequest& request, AD_State state) {
  switch (state) {
    case AD_LOAD_FAIL:
      // Hiding clears isShowBanner, which also stops a walk that is still going.
      if (ads_.isShowBanner) showBNCircle(request);
      return;
    case AD_LOAD_OK:
      // A normal banner gives way to the collapsible one that is wanted.
      if (bnIsCl) return hideNormal(false);
      if (ads_.isShowBanner && request.isCollapse && ads_.adsAdmobMy) {
        ads_.adsAdmobMy->showNtCl(request.placement, static_cast<int>(normal_.position),
                                  static_cast<int>(normal_.width), normal_.dxCenter, {});
      }
      return;
    default: return;
  }
}

void BannerAds::hideBanner(bool destroy) {
  // Without this, a collapsible banner that fails after the game hid the banners would bring its
  // substitute up. hideNormal leaves it alone, for callers that hide only the normal banner.
  awaited_.reset();
  hideNormal(destroy);
}

void BannerAds::hideNormal(bool destroy) {
  hideBackdrop();
  isWaitShowBanner = ads_.isShowBanner = false;
  // Every adapter is told, not just the one in bnCurrShow, because a walk may have asked several.
  for (AdsBase* adapter : networks_.all()) {
    adapter->hideBanner();
    if (destroy) adapter->destroyBanner();
  }
  if (ads_.adsAdmobMy) ads_.adsAdmobMy->hideNtCl();
}

void BannerAds::onBannerLoadOk() {
  isLoadBannerok = true;
  statusLoadBanner = LoadStatus::Loaded;
  tbnLoadFail = tbnLoadOk = ad_clock::now();
}

void BannerAds::onBannerLoadFail() {
  // Only the first failure in a row sets the time, so tbnLoadFail marks when the failing began and
  // repeats do not push the renewal back.
  if (std::exchange(statusLoadBanner, LoadStatus::Failing) != LoadStatus::Failing) {
    tbnLoadFail = ad_clock::now();
  }
}

engine::Routine BannerAds::reloadBanner() {
  do {
    // The wait comes first, so a new request has 20 seconds before it is first judged. The routine
    // ends once ads are removed.
    co_await engine::seconds(kReloadCheckSeconds);
    if (engine::host().device.isOnline()) checkReload();
  } while (!AdsHelper::isRemoveAds(0));
}

// Once any banner has loaded, its network keeps it fresh. Until then, a request that keeps failing is made anew.
void BannerAds::checkReload() {
  const std::int64_t now = ad_clock::now();
  if (statusLoadBanner == LoadStatus::Loaded && now - tbnLoadOk > kLoadedMillis) {
    statusLoadBanner = LoadStatus::Neutral;
    tbnLoadFail = tbnLoadOk = now;
  }
  // Failing since second 5, a request is left alone by a check at second 20, as 15000 is below
  // kFailingMillis, and is renewed by the one at second 40.
  if (statusLoadBanner != LoadStatus::Failing || now - tbnLoadFail < kFailingMillis || isLoadBannerok) return;
  // Neutral again, so that the next failure starts a new period.
  statusLoadBanner = LoadStatus::Neutral;
  tbnLoadFail = now;
  if (!ads_.isShowBanner) return;
  hideNormal(true);
  // The renewed request is a plain one: with isCollapse cleared, neither loadNtCl nor showNtCl is
  // called for it.
  normal_.isCollapse = false;
  showBanner(normal_);
}

// The collapsible banner, from its gates to its one outcome. While it loads, the normal banner `bnPlReplace` stands in
// for it; when it comes up, it takes that banner's place; when a gate refuses it or it fails, `bnPlReplace` is the
// banner that is wanted.
bool BannerAds::showBannerCollapse(BannerRequest request, const std::string& bnPlReplace, int dfFlagShow, int lvShow) {
  if (areBannersOff()) {
    hideBackdrop();
    return false;
  }
  request.placement = rule_text::withPrefix("cl_", request.placement);
  collapsible_ = request;
  normal_.placement = bnPlReplace;  // The normal banner last asked for is now the substitute.
  const BannerRequest substitute{bnPlReplace, request.position, request.width, request.dxCenter};
  const auto fallBack = [&] {
    showBanner(substitute);
    return false;
  };

  AdCfPlacement* rule = ads_.getCfAdsPlacement(request.placement, dfFlagShow);
  // This refusal also takes down a collapsible banner that is already up; the later ones only fall
  // back to the substitute.
  if (!rule || rule->flagShow == 0) {
    ads_.hideBannerCollapse();
    return fallBack();
  }
  const int level = GameRes::GetLevel(Level_type::Normal);
  if (lvShow == -1) lvShow = level;
  const std::int64_t second = ad_clock::nowSeconds();
  if (!passesCollapsibleRule(*rule, ads_.currConfig, level, lvShow, second, deltaloverCountCl)) return fallBack();

  // Parking comes before the counters, so a parked request is counted only when its replay has
  // passed the gates again.
  isWaitShowCollapseBanner = !ads_.isInitSuc;
  if (isWaitShowCollapseBanner) return true;
  if (!ads_.adsAdmobMy) return fallBack();

  // Counted when the banner is asked for, whether or not it then comes up.
  deltaloverCountCl = 0;
  rule->timeShow = second;
  ++rule->countshow;
  bnIsCl = true;
  const auto show = std::make_shared<const CollapsibleShow>(request.placement, substitute);
  // Set before the call below, which may report a failure before it returns. onCollapsibleFailed
  // then empties awaited_, and the comparison further down keeps a second substitute from being
  // asked for.
  awaited_ = show;
  const bool isUp = ads_.adsAdmobMy->showCollapseBanner(
      request.placement, bnPlReplace, static_cast<int>(request.position), static_cast<int>(request.width),
      request.dxCenter, ads_.owned([this, show](AD_State state) { onCollapsibleState(*show, state); }));
  if (isUp) {
    hideNormal(false);
  } else if (awaited_ == show) {  // It has not failed at once.
    askNormal(substitute, NormalRole::StandIn);
  }
  return true;
}

void BannerAds::onCollapsibleState(const CollapsibleShow& show, AD_State state) {
  // A normal request since then leaves the collapsible banner unwanted.
  if (state == AD_LOAD_OK) return bnIsCl ? hideNormal(false) : ads_.hideBannerCollapse();
  if (state == AD_LOAD_FAIL) onCollapsibleFailed(show.placement);
}

// Its stand-in becomes the banner wanted, once, unless the game has since hidden the banners or asked for another.
void BannerAds::onCollapsibleFailed(const std::string& placement) {
  // Only the show still awaited counts, so a repeated or outdated report does nothing.
  if (!awaited_ || awaited_->placement != placement) return;
  // Copied first, because the reset may release the last hold on the show.
  const BannerRequest substitute = awaited_->substitute;
  awaited_.reset();
  showBanner(substitute);
}

void BannerAds::loadBannerCollapse(const std::string& name, int dfFlagShow, int lvShow) {
  if (areBannersOff()) return;
  const std::string placement = rule_text::withPrefix("cl_", name);
  const AdCfPlacement* rule = ads_.getCfAdsPlacement(placement, dfFlagShow);
  // Unlike showing, loading ahead needs a flag above 0 and finished initialisation; nothing is
  // parked for later.
  if (!rule || rule->flagShow <= 0 || !ads_.isInitSuc || !ads_.adsAdmobMy) return;

  const int level = GameRes::GetLevel(Level_type::Normal);
  // The limit applies only at the level lv4countShow. There, with a maxShow of 3, a countshow of 3
  // still passes and 4 is used up.
  const bool usedUp = (lvShow == -1 ? level : lvShow) == rule->lv4countShow && rule->maxShow < rule->countshow;
  if (level < rule->lvStart || usedUp) return;
  // A typeAd other than 0 loads through loadNtCl instead of loadCollapseBanner.
  if (rule->typeAd != 0) return ads_.adsAdmobMy->loadNtCl(placement, {});
  ads_.adsAdmobMy->loadCollapseBanner(placement, {});
}

void BannerAds::showBannerRect(BannerRequest request, int dfFlagShow) {
  if (areBannersOff()) return;
  request.placement = rule_text::withPrefix("rect_", request.placement);
  const AdCfPlacement* rule = ads_.getCfAdsPlacement(request.placement, dfFlagShow);
  // A rectangular banner has no substitute: a refused request is dropped, and only one that passes
  // its rule is kept in rect_.
  if (!rule || rule->flagShow == 0) return;

  rect_ = request;
  // Written on every request, so one made after initialisation also clears a flag left from
  // before.
  isWaitShowRectBanner = !ads_.isInitSuc;
  if (!ads_.isInitSuc || !ads_.adsAdmobMy) return;
  ads_.adsAdmobMy->showRectBanner(request.placement, static_cast<int>(request.position), request.width,
                                  request.dxCenter, request.dyVertical, {});
}

}  // namespace zuvizi::sdk
