#pragma once

// The stored memory of which rewarded action the ad-failed panel repeats.
namespace game {

enum class Retry { None, SkipLevel, AddTube, AddFiveSteps, ShopGold };

void storeRetry(Retry action);
/// `None` also for a stored text that names no action.
Retry storedRetry();
/// Undo and the room's moves wait while this holds.
bool isRetryPending();

}  // namespace game
