#include "game/screens/chest_panel_controller.hpp"

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/screens/ad_breaks.hpp"
#include "game/screens/chest_controller.hpp"
#include "game/screens/gold.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

constexpr int kKeys = 3;
constexpr int kMostAds = 2;
constexpr int kChestCount = 9;
constexpr float kFirstRevealDelay = 0.1f, kRevealStep = 0.08f, kContinueDelay = 2;
constexpr const char* kMoreKeys = "watch_ad_to_get_key";
/// Both 0 while no room is open. A chest's gold and its key are stored in the same frame.
constexpr engine::Stored<int> kKeysLeft{"ChestRoomKeys"}, kChestsOpened{"ChestRoomOpened"};

int drawCoinValue() {
  constexpr int kBase = 50, kHighestLevel = 1'000'000;
  const int level = std::clamp(shownLevel(), 1, kHighestLevel);
  return engine::Random::range(level + kBase, 3 * level + kBase);
}

}  // namespace

bool ChestPanelController::isOwed() { return kKeysLeft() > 0; }

void ChestPanelController::onEnable() {
  GameManager::Instance->IsWait = true;
  // A room that was left unfinished opens with what it had left. Its keys and opened chests make three for the start
  // and three for each ad that was watched.
  const int count = static_cast<int>(chests.size());
  const int keys = isOwed() ? std::min(kKeysLeft(), kKeys) : kKeys;
  const int opened = isOwed() ? std::clamp(kChestsOpened(), 0, count - keys) : 0;
  watchAdsCount = std::clamp((opened + keys) / kKeys - 1, 0, kMostAds);
  end = false;
  for (const auto& button : {getMoreKeysButton, continueButton, skipButton}) button->hide();
  keysDisplay->show();
  currentChest = count - opened;
  itemPosition = engine::Random::range(0, kChestCount);
  for (int i = 0; i < currentChest; ++i) {
    ChestController& chest = *chests[i];
    const bool special = i == itemPosition && !itemReward.empty();
    chest.object().hide();
    chest.coinReward = special ? 0 : drawCoinValue();
    chest.itemName = special ? itemReward : "";
  }
  start(revealChests());
  currentkey = keys;
  store();
  showKeys();
}

void ChestPanelController::store() const {
  kKeysLeft.set(currentkey);
  kChestsOpened.set(static_cast<int>(chests.size()) - currentChest);
}

engine::Routine ChestPanelController::revealChests() {
  for (std::size_t i = 0; i < chests.size(); ++i) {
    co_await engine::seconds(i == 0 ? kFirstRevealDelay : kRevealStep);
    chests[i]->object().show();
  }
}

void ChestPanelController::spendKey() {
  --currentkey;
  --currentChest;
  store();
  checkEnd();
  showKeys();
}

void ChestPanelController::checkEnd() {
  if (currentkey > 0 || end || currentChest == 1) return;
  const bool allOpen = currentChest == 0;
  end = true;
  keysDisplay->hide();
  getMoreKeysButton->setActive(!allOpen);
  skipButton->setActive(allOpen || watchAdsCount == kMostAds);
  continueButton->setActive(!allOpen);
}

void ChestPanelController::showKeys() {
  for (int i = 0; i < keysDisplay->childCount(); ++i) keysDisplay->child(i).setActive(i >= kKeys - currentkey);
  if (currentkey > 0) return;
  if (watchAdsCount == kMostAds) getMoreKeysButton->hide();
  start(wait());
}

engine::Routine ChestPanelController::wait() {
  co_await engine::seconds(kContinueDelay);
  continueButton->show();
}

void ChestPanelController::GetMoreKeys() {
  zuvizi::sdk::FIRhelper::logEvent(kMoreKeys);
  if (!isRewardedAdReady(kMoreKeys)) return;
  showRewardedAd({.placement = "chest", .onReward = owned(&ChestPanelController::addKeys)});
}

void ChestPanelController::addKeys() {
  end = false;
  currentkey = kKeys;
  ++watchAdsCount;
  store();
  keysDisplay->show();
  getMoreKeysButton->hide();
  showKeys();
}

void ChestPanelController::btnContinute() {
  kKeysLeft.set(0);
  kChestsOpened.set(0);
  Canvas->hide();
  UIManager::Instance->startNextLevel();
}

void ChestPanelController::TotalReward(int coin, const std::string& /*modelName*/) { addGold(coin); }

}  // namespace game
