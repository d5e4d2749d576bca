/*
 * Keeps networks without billboards in step with the others: they set up their templates, log
 * consent and guard taps. guardClick blocks app-open ads and starts a timer; if the game pauses
 * before it runs out, onPause takes over and lifts the block shortly after the player returns.
 */
#include "sdk/ads/inscene/idle_networks.hpp"

#include "platform/text.hpp"
#include "sdk/ads/core/ad_ids_config.hpp"
#include "sdk/ads/inscene/inscene_keys.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kLinkOpensWithinSeconds = 3.5f;
constexpr float kQuietAfterReturnSeconds = 0.35f;

void allowOpenAds(bool allowed) {
  if (!GameHelper::Instance) return;
  GameHelper::Instance->setAllowShowOpenAd(allowed);
  GameHelper::Instance->isAlowShowOpen = allowed;
}

}  // namespace

void IdleNetwork::onShowCmpNative() { SdkUtil::logd("{} onShowCmpiOS", traits_.logPrefix); }

void IdleNetwork::onCMPOK(const std::string& iABTCv2String) {
  SdkUtil::logd("{} onCMPOK={}", traits_.logPrefix, iABTCv2String);
}

void IdleNetwork::guardClick() {
  FIRhelper::logEvent(std::string(traits_.clickEvent));
  // The tap is already reported by now; the mask decides only about the guard. Bit 0x10 passes a
  // mask of 255 but not one of 0x01.
  if ((InSceneKeys::kClickMask() & traits_.clickBit) == 0 || !GameHelper::Instance) return;
  stateClick = 1;
  clicking = true;
  allowOpenAds(false);
  start(waitResetFlagShowOpenAds());
}

void IdleNetwork::onPause(bool paused) {
  if (!clicking) return;
  // Tells the timer from guardClick that the tap did leave the game, so it ends without lifting
  // the block early.
  stateClick = 0;
  if (paused) return;
  clicking = false;
  start(waitResetFlagShowOpenAdsAfterOpenLink());
}

engine::Routine IdleNetwork::waitResetFlagShowOpenAds() {
  co_await engine::seconds(kLinkOpensWithinSeconds);
  // Still 1 means that no pause came within 3.5 seconds, so the block is lifted here.
  if (stateClick != 1) co_return;
  clicking = false;
  stateClick = 0;
  allowOpenAds(true);
}

engine::Routine IdleNetwork::waitResetFlagShowOpenAdsAfterOpenLink() {
  co_await engine::seconds(kQuietAfterReturnSeconds);
  allowOpenAds(true);
}

void GoogleHelper::onAwake() {
  Instance = this;
  // This override replaces the base's, which sets up the pool, so it has to be called.
  IdleNetwork::onAwake();
}

void GoogleHelper::onManagerStart() {
  // The second argument is the fallback for when no ids are stored.
  initListIds(engine::prefs().getString(InSceneKeys::kImmersiveIds, AdIdsConfig::AdmobImmirsive()));
}

void GoogleHelper::initListIds(const std::string& slist) {
  listIds.clear();
  for (const std::string& group : platform::split(slist, '#')) listIds.push_back({platform::split(group, ';')});
}

void ZuRiHelper::onAwake() {
  Instance = this;
  IdleNetwork::onAwake();
}

}  // namespace zuvizi::sdk
