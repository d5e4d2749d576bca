#include "sdk/ads/core/stub_adapters.hpp"

#include "engine/log.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {

void AdsIron::loadBanner(const std::string& placement, bool, AdCallBack cb) {
  AdPlacementBanner* record = getPlBanner(placement, kNormalBanner);
  if (!record) {
    SdkUtil::logd("ads bn {} iron loadBanner not pl", placement);
    return cb(AD_LOAD_FAIL);
  }
  record->cbLoad = std::move(cb);
  if (record->isLoading) return SdkUtil::logd("ads bn {} iron loadBanner isloading", placement);
  record->countLoad = 0;
  tryLoadBanner(*record);
}

void AdsIron::SdkInitializationCompletedEvent() {
  engine::log("didaz: ads iron SdkInitializationCompletedEvent");
  isAdsInited = true;
  const auto begin = [this] {
    if (!advhelper) return;
    if (advhelper->isFullLoadStart) advhelper->loadFull4ThisTurn(PLFullSplash, false, GameRes::LevelCommon(), 0, false);
    if (advhelper->isGiftLoadStart) advhelper->loadGift4ThisTurn(PLGiftDefault, GameRes::LevelCommon());
    advhelper->onAdsInitSuc();
  };
  AdsProcessCB::Instance().Enqueue(owned(begin), 0.1f);
}

}  // namespace zuvizi::sdk
