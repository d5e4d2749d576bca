/*
 * Runs myTarget and Yandex with one adapter, whose differences lie in a SlotNetwork table. onStart
 * fills the three ladders from the configuration and then subscribes to the plug-in's events.
 * Full-screen events go on to handleFullScreen, while the banner ladder is walked here: each
 * failure asks for the next rung, until one loads, an already loaded one is reached or the ladder
 * ends. `isLoading` marks a banner request in flight and decides how its events are read.
 */
#include "sdk/ads/networks/slot_plugin_adapter.hpp"

#include <algorithm>

#include "sdk/ads/core/ad_unit_ids.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/networks/slot_plugin_bridge.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

/// All in which the two networks differ.
struct SlotNetwork {
  struct Ladder {
    // A pointer to member lets the constant table name a configuration field before any
    // configuration exists; replaceLadder applies it to the current one.
    std::string ObjectAdsCf::*configured;
    const AdSetting& builtIn;
    const char* failurePrefix;
  };

  const char* name;
  const char* adNetwork;
  bool unloadsAtShow;
  // Looked up anew for each request, because it gives null while no bridge is connected.
  plugin::Android::SlotPluginIF* (*plugin)();
  BridgeEvents& (*events)();
  Ladder banner, full, gift;
};

namespace {

using namespace AdUnitIds;

constexpr SlotNetwork kMyTarget{
    .name = "mytarget",
    .adNetwork = "mytarget",
    .unloadsAtShow = false,
    .plugin = AdsMyTargetBridge::plugin,
    .events = AdsMyTargetBridge::events,
    .banner = {&ObjectAdsCf::mytargetStepFloorECPMBanner, kMyTargetBanner, "didaz: bn mytarget initBanner ex="},
    .full = {&ObjectAdsCf::mytargetStepFloorECPMFull, kMyTargetFull, "didaz: mytarget initFull ex="},
    .gift = {&ObjectAdsCf::mytargetStepFloorECPMGift, kMyTargetGift, "didaz: ads gift mytarget initGift ex="},
};

constexpr SlotNetwork kYandex{
    .name = "myYandex",
    .adNetwork = "yandex",
    .unloadsAtShow = true,
    .plugin = AdsMyYandexBridge::plugin,
    .events = AdsMyYandexBridge::events,
    .banner = {&ObjectAdsCf::yandexStepFloorECPMBanner, kYandexBanner, "didaz: bn myYandex initBanner ex="},
    .full = {&ObjectAdsCf::yandexStepFloorECPMFull, kYandexFull, "didaz: full myYandex initFull ex="},
    .gift = {&ObjectAdsCf::yandexStepFloorECPMGift, kYandexGift, "didaz: gift myYandex initGift ex="},
};

constexpr std::size_t kShortestLadderText = 3;

/// A load in flight keeps its place if its id stays, so that its answer is not put down to another rung.
void replaceLadder(AdPlacementBase& record, ObjectAdsCf& config, const SlotNetwork::Ladder& source) {
  // Being a reference, this also writes the built-in text back into the configuration when the
  // configured one is shorter than three characters.
  std::string& text = config.*source.configured;
  if (text.size() < kShortestLadderText) text = source.builtIn.value();

  AdECPMs old = std::exchange(record.adECPM, {});
  AdECPMs& ladder = record.adECPM;
  ladder.listFromDstring(text);
  if (!record.isLoading || !old.current()) return;
  // If the rung with id B was loading at index 1 and the new ladder is B, C, the index becomes 0,
  // so B's answer is still put down to B. If B is gone, the index stays where the fresh ladder
  // starts.
  const auto same = std::ranges::find(ladder.list, old.current()->adsId, &AdECPMItem::adsId);
  if (same != ladder.list.end()) ladder.idxCurrEcpm = static_cast<int>(same - ladder.list.begin());
}

}  // namespace

AdsMyTarget::AdsMyTarget() : SlotPluginAdapter(kMyTarget) {}
AdsMyYandex::AdsMyYandex() : SlotPluginAdapter(kYandex) {}

SlotPluginAdapter::SlotPluginAdapter(const SlotNetwork& network) : network_(network) {
  serve({.format = AdFormat::Full, .unloadsAtShow = network.unloadsAtShow});
  serve({.format = AdFormat::Gift, .unloadsAtShow = network.unloadsAtShow});
}

std::string SlotPluginAdapter::getname() const { return network_.name; }

void SlotPluginAdapter::onStart() {
  using enum AdEvent::Kind;
  // The ladders are read from the helper's configuration, so without a helper nothing is set up or
  // subscribed.
  if (!advhelper) return;
  initBanner();
  initFull();
  initGift();
  fullAdNetwork = giftAdNetwork = network_.adNetwork;

  BridgeEvents& events = network_.events();
  const BridgeEvents::Subscriber handler = owned(&SlotPluginAdapter::onEvent);
  // Banners subscribe to these two kinds alone, which is why onEvent can take a banner event other
  // than Loaded for a failed load. Another kind added here would need its own branch there.
  for (const auto kind : {Loaded, LoadFail}) events.on(AdFormat::Banner, kind).add(handler);
  for (const auto kind : {Loaded, LoadFail, Showed, FailedToShow, Reward, Dismissed}) {
    events.on(AdFormat::Full, kind).add(handler);
    events.on(AdFormat::Gift, kind).add(handler);
  }
}

void SlotPluginAdapter::InitAds() {
  if (auto* plugin = network_.plugin()) plugin->Initialize();
  // Set even when no plug-in is connected; requests then fail one by one.
  isEnable = true;
}

void SlotPluginAdapter::initBanner() {
  tryInit(network_.banner.failurePrefix,
          [this] { replaceLadder(dicPLBanner.add(PLBnDefault), advhelper->currConfig, network_.banner); });
}

void SlotPluginAdapter::initFull() {
  tryInit(network_.full.failurePrefix,
          [this] { replaceLadder(dicPLFull.add(PLFullDefault), advhelper->currConfig, network_.full); });
}

void SlotPluginAdapter::initGift() {
  tryInit(network_.gift.failurePrefix,
          [this] { replaceLadder(dicPLGift.add(PLGiftDefault), advhelper->currConfig, network_.gift); });
}

void SlotPluginAdapter::onEvent(AdEvent event) {
  if (event.format != AdFormat::Banner) {
    // Each format has a single placement, so the event is given its name here, before
    // handleFullScreen sees it.
    event.placement = event.format == AdFormat::Gift ? PLGiftDefault : PLFullDefault;
    return handleFullScreen(event);
  }
  AdPlacementBanner* record = dicPLBanner.find(PLBnDefault);
  if (!record) return;
  if (event.kind == AdEvent::Kind::Loaded) return onBannerLoaded(*record);
  // A failure counts only while a request is in flight. One that comes later, with a banner
  // already loaded, must not move the ladder.
  if (record->isLoading) onBannerLoadFailed(*record);
}

// Interstitials and rewarded ads.

bool SlotPluginAdapter::requestLoad(AdFormat format, const std::string&, const std::string& adsId) {
  auto* plugin = network_.plugin();
  if (plugin) format == AdFormat::Gift ? plugin->loadGift(adsId) : plugin->loadFull(adsId);
  // True means that the plug-in was there to take the request, not that an ad loaded.
  return plugin != nullptr;
}

bool SlotPluginAdapter::requestShow(AdFormat format, AdPlacementFull&, const ShowOptions&) {
  auto* plugin = network_.plugin();
  return plugin && (format == AdFormat::Gift ? plugin->showGift() : plugin->showFull());
}

void SlotPluginAdapter::requestClear(AdFormat format, const std::string&) {
  if (auto* plugin = network_.plugin()) format == AdFormat::Gift ? plugin->clearCurrGift() : plugin->clearCurrFull();
}

// Banners.

bool SlotPluginAdapter::requestBanner(const AdPlacementBanner& record, const std::string& adsId) {
  auto* plugin = network_.plugin();
  // Position and width travel with the request because the plug-in shows the banner as soon as it
  // arrives.
  if (plugin) plugin->showBanner(adsId, record.posBanner, bnWidth, orientation(), SdkUtil::isiPad(), _membnDxCenter);
  return plugin != nullptr;
}

void SlotPluginAdapter::tryLoadBanner(AdPlacementBanner& adpl) {
  const AdECPMItem* rung = adpl.adECPM.current();
  adpl.isloaded = false;
  adpl.isLoading = rung && requestBanner(adpl, rung->adsId);
  // With no rung or no plug-in there will be no event to wait for, so the callback is answered at
  // once.
  if (!adpl.isLoading) answerOnce(adpl.cbLoad, AD_LOAD_FAIL);
}

bool SlotPluginAdapter::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb,
                                   float dxCenter, bool) {
  AdPlacementBanner* record = getPlBanner(placement, kNormalBanner);
  // Without a record of its own the call falls back to the base class.
  if (!record) return NetworkAdapter::showBanner(placement, isCollapse, pos, width, cb, dxCenter);
  record->isShow = true;
  record->posBanner = pos;
  bnWidth = width;
  _membnDxCenter = dxCenter;
  // A second request would disturb the one in flight, so the banner on its way is only moved. It
  // appears on arrival, as `isShow` is now set.
  if (record->isLoading) {
    if (auto* plugin = network_.plugin()) plugin->setBannerPos(pos, width, dxCenter);
    return false;
  }

  // A later load starts again from the top. The search below goes by the loaded marks instead: if
  // only rung 2 has one, its id is requested while the index stays at 0.
  record->adECPM.idxCurrEcpm = 0;
  const auto rung = std::ranges::find(record->adECPM.list, true, &AdECPMItem::isLoaded);
  if (rung == record->adECPM.list.end() || !requestBanner(*record, rung->adsId)) {
    loadBanner(placement, isCollapse, std::move(cb));
    return false;
  }
  record->isRealShow = true;
  cb(AD_SHOW);
  return true;
}

void SlotPluginAdapter::hideBanner() {
  for (AdPlacementBanner& record : dicPLBanner) record.isShow = record.isRealShow = false;
  if (auto* plugin = network_.plugin()) plugin->hideBanner();
}

void SlotPluginAdapter::destroyBanner() {
  // The rungs keep their loaded marks, so a later showBanner can request the same id again without
  // walking the ladder.
  for (AdPlacementBanner& record : dicPLBanner) record.isloaded = false;
  hideBanner();
}

void SlotPluginAdapter::onBannerLoaded(AdPlacementBanner& record) {
  // The rung is marked only for a load in flight. After showBanner has requested rung 2 with the
  // index at 0, a Loaded event would otherwise mark rung 0.
  if (AdECPMItem* rung = record.adECPM.current(); rung && record.isLoading) rung->isLoaded = true;
  record.countLoad = 0;
  record.isLoading = false;
  record.isloaded = true;
  // These plug-ins show a banner as it arrives, wanted or not.
  record.isShow ? takeBannerPlace() : hideBanner();
  endBannerLoad(record, AD_LOAD_OK);
}

void SlotPluginAdapter::onBannerLoadFailed(AdPlacementBanner& record) {
  AdECPMs& ladder = record.adECPM;
  // With three rungs, a failure at index 0 moves to 1 and requests it. A failure at index 2 moves
  // to 3, which is past the end, and the load has failed.
  const bool hasNextRung = ++ladder.idxCurrEcpm < std::ssize(ladder.list);
  if (hasNextRung && !ladder.current()->isLoaded) return tryLoadBanner(record);

  // A lower rung that loaded earlier still has its banner.
  ladder.idxCurrEcpm = 0;
  record.isLoading = false;
  const AD_State outcome = hasNextRung ? AD_LOAD_OK : AD_LOAD_FAIL;
  // The answer is posted so that the callback does not run inside the plug-in's event. The task
  // holds a reference, so the record must stay in `dicPLBanner` until it has run.
  AdsProcessCB::Post(owned([this, &record, outcome] { endBannerLoad(record, outcome); }));
}

void SlotPluginAdapter::endBannerLoad(AdPlacementBanner& record, AD_State outcome) {
  // The callback is answered before the helper is told, and with no helper it is still answered.
  answerOnce(record.cbLoad, outcome);
  if (advhelper) outcome == AD_LOAD_OK ? advhelper->onBannerLoadOk(adsType) : advhelper->onBannerLoadFail(adsType);
}

}  // namespace zuvizi::sdk
