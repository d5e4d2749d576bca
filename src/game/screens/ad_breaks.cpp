#include "game/screens/ad_breaks.hpp"

#include <memory>
#include <utility>

#include "engine/scene/world.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "sdk/ads/core/ads_helper.hpp"

namespace game {

using zuvizi::sdk::AD_State;
using zuvizi::sdk::AdsHelper;

namespace {

void mute() {
  if (SoundManager::Instance) SoundManager::Instance->StopAudio();
}

void unmute() {
  if (SoundManager::Instance) SoundManager::Instance->PlayMusic();
}

/// One showing. Its states may come before the request returns, after its end, or twice. A reward that was not
/// earned does not end it: a second ad may still be up, and only the request's end tells whether the ad failed.
class RewardedShowing {
 public:
  explicit RewardedShowing(RewardedAd ad) : ad_(std::move(ad)) {}

  bool ended() const { return ended_; }

  void hear(AD_State state) {
    if (endsShow(state)) return end(state == AD_State::AD_SHOW_FAIL);
    if (!ended_ && ad_.retry != Retry::None) storeRetry(ad_.retry);
    if (state == AD_State::AD_REWARD_OK) std::exchange(ad_.onReward, nullptr)();
  }

 private:
  void end(bool failed) {
    if (ad_.retry != Retry::None) settleRetry(failed);
    if (std::exchange(ended_, true)) return;
    unmute();
    ad_.onEnd();
  }

  void settleRetry(bool failed) const {
    storeRetry(failed ? ad_.retry : Retry::None);
    retryAdEnded()(failed);
  }

  RewardedAd ad_;
  bool ended_ = false;
};

}  // namespace

engine::Event<bool>& retryAdEnded() {
  struct RetryAdEnded : engine::Event<bool> {};  // Its own type, for a slot of its own in the world.
  return engine::perWorld<RetryAdEnded>();
}

bool showRewardedAd(RewardedAd ad) {
  if (!AdsHelper::Instance) return false;
  const std::string placement = ad.placement;
  const auto showing = std::make_shared<RewardedShowing>(std::move(ad));
  const auto listener = engine::unowned([showing](AD_State state) { showing->hear(state); });
  if (AdsHelper::Instance->showGift(placement, PrefsUtils::Level1(), listener, true, true) != 0) return false;
  if (!showing->ended()) mute();
  return true;
}

bool isRewardedAdReady(const std::string& placement) {
  return AdsHelper::Instance && AdsHelper::Instance->isGift4Show(placement, true);
}

bool showInterstitial(const std::string& placement, int level, engine::Action onEnd) {
  if (!AdsHelper::Instance) return false;
  const auto ended = std::make_shared<bool>(false);
  const auto listener = engine::unowned([ended, onEnd](AD_State state) {
    if (!endsShow(state) || std::exchange(*ended, true)) return;
    unmute();
    onEnd();
  });
  if (!AdsHelper::Instance->showFull(placement, level, 0, 0, true, true, listener, true, true)) return false;
  if (!*ended) mute();
  return true;
}

}  // namespace game
