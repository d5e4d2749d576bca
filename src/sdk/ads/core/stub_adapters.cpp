/*
 * Times the start and the banner loads of `AdsIron` with coroutines that sleep and then act on
 * shared state. Asking for a start only sets `isCallInit`; the completed event sets `isAdsInited`
 * and queues the first loads on `AdsProcessCB`. The banner routines work on the placement's
 * record, whose flags tell whether a load is under way.
 */
#include "sdk/ads/core/stub_adapters.hpp"

#include "engine/log.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/shell/game_res.hpp"

namespace zuvizi::sdk {

engine::Routine AdsIron::waitCheckLoadBannerErr(engine::Ref<AdPlacementBanner> adpl) {
  co_await engine::seconds(85);
  // In 85 seconds the record may have gone or the load may have ended; only a load that still
  // hangs is torn down.
  if (!adpl || statusLoadBanner != 1) co_return;
  statusLoadBanner = 0;
  destroyBanner();
  adpl->isloaded = adpl->isLoading = false;
  co_await engine::seconds(2);
  ++adpl->countLoad;
  tryLoadBanner(*adpl);
}

engine::Routine AdsIron::waitLoadBannerWhenDestroy(std::string placement, AdCallBack cb) {
  const engine::Ref<AdPlacementBanner> record = getPlBanner(placement, kNormalBanner);
  if (!record) co_return;
  record->cbLoad = std::move(cb);
  // A second call during a load only replaces `cbLoad`: the load already under way answers the
  // newest caller.
  if (std::exchange(record->isLoading, true)) co_return;
  co_await engine::seconds(0.25f);
  record->countLoad = 0;
  tryLoadBanner(*record);
}

engine::Routine AdsIron::waitGiftReady(engine::Ref<AdPlacementFull>) { co_await engine::nextFrame(); }

engine::Routine AdsIron::checkInitAfter(float seconds) {
  co_await engine::seconds(seconds);
  checkInit();
}

void AdsIron::checkInit() {
  engine::log("didaz: ads iron checkInit isCallInit={}", platform::flagText(isCallInit));
  isCallInit = true;
}

void AdsIron::SdkInitializationCompletedEvent() {
  engine::log("didaz: ads iron SdkInitializationCompletedEvent");
  isAdsInited = true;
  const auto begin = [this] {
    // Looked up when the queue runs this, not when the event came.
    if (!advhelper) return;
    if (advhelper->isFullLoadStart) advhelper->loadFull4ThisTurn(PLFullSplash, false, GameRes::LevelCommon(), 0, false);
    if (advhelper->isGiftLoadStart) advhelper->loadGift4ThisTurn(PLGiftDefault, GameRes::LevelCommon());
    advhelper->onAdsInitSuc();
  };
  AdsProcessCB::Instance().Enqueue(owned(begin), 0.1f);
}

engine::Routine AdsToponMe::waiAutoFull() { co_await engine::seconds(0.5f); }

}  // namespace zuvizi::sdk
