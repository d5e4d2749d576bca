#pragma once

#include "engine/ref.hpp"

// The two ways in which things in the club are paid for.
namespace game {

enum class Payment { Gold, Ad };

bool canAfford(int price);
/// Logged. Negative to spend.
void bookGold(int amount);
/// Asks for the club's rewarded ad, and logs `event` whether or not one is shown.
void watchClubAd(const char* event, engine::Action onReward);

}  // namespace game
