/*
 * Reads and books the gold balance, and asks for the ad that can pay in its stead.
 */
#include "game/house/club_wallet.hpp"

#include "game/screens/ad_breaks.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/game_res.hpp"

namespace game {

using zuvizi::sdk::GameRes;
using zuvizi::sdk::RES_type;

bool canAfford(int price) { return GameRes::getRes(RES_type::GOLD) >= price; }

// The amount is booked without a look at the balance, so a price is checked with `canAfford`
// beforehand.
void bookGold(int amount) { GameRes::AddRes(RES_type::GOLD, amount, "", true); }

void watchClubAd(const char* event, engine::Action onReward) {
  showRewardedAd({.placement = "in_house", .onReward = std::move(onReward)});
  zuvizi::sdk::FIRhelper::logEvent(event);
}

}  // namespace game
