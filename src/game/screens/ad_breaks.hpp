#pragma once

#include <string>

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/screens/try_again.hpp"

// How the game shows its full-screen ads. The sound is muted while one is up and is back when it ends, however it
// ends; with no ad facade, no ad is shown.
namespace game {

struct RewardedAd {
  std::string placement;
  /// Stored while the ad is up. If the ad then fails to show, it stays stored and the ad-failed panel opens.
  Retry retry = Retry::None;
  /// At most once.
  engine::Action onReward;
  /// Once, when the ad is over: earned, skipped or failed.
  engine::Action onEnd;
};

/// Raised when a rewarded ad with a retry is over: true when it failed to show, so that the ad-failed panel opens, and
/// false otherwise, so that it closes. The panel's builder subscribes.
engine::Event<bool>& retryAdEnded();

/// False when no ad is shown, and then neither action runs.
bool showRewardedAd(RewardedAd ad);
bool isRewardedAdReady(const std::string& placement);

/// False when no ad is shown, and then `onEnd` does not run; otherwise it runs once.
bool showInterstitial(const std::string& placement, int level, engine::Action onEnd);

}  // namespace game
