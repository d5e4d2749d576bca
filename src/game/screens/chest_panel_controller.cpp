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
/// All 0 while no room is open. A chest's gold or decoration, its key and what it gave are stored in the same frame.
constexpr engine::Stored<int> kKeysLeft{"ChestRoomKeys"}, kChestsOpened{"ChestRoomOpened"};
/// What each chest gave (`ChestController::gift`), which a save from before these keys lacks.
std::string giftKey(int chest) { return fmt::format("ChestRoomGift{}", chest); }

int drawCoinValue() {
  constexpr int kBase = 50, kHighestLevel = 1'000'000;
  const int level = std::clamp(shownLevel(), 1, kHighestLevel);
  return engine::Random::range(level + kBase, 3 * level + kBase);
}

bool isOpened(int gift) { return gift != ChestController::kClosed; }

/// What the chests of a room left unfinished gave. Where the save kept only how many were opened, the first that it
/// holds closed make up the count, opened with a gift unknown.
std::vector<int> storedGifts(int count) {
  std::vector<int> gifts(count);
  for (int i = 0; i < count; ++i) gifts[i] = engine::prefs().getInt(giftKey(i));
  int missing = kChestsOpened() - static_cast<int>(std::ranges::count_if(gifts, isOpened));
  for (int& gift : gifts) {
    if (missing <= 0) break;
    if (gift == ChestController::kClosed) {
      gift = ChestController::kGiftUnknown;
      --missing;
    }
  }
  return gifts;
}

}  // namespace

bool ChestPanelController::isOwed() { return kKeysLeft() > 0; }

void ChestPanelController::onEnable() {
  GameManager::Instance->IsWait = true;
  // A room that was left unfinished opens as it was: the same chests open with what they gave, and the keys that were
  // left. Its keys and opened chests make three for the start and three for each ad that was watched.
  const int count = static_cast<int>(chests.size());
  const std::vector<int> gifts = isOwed() ? storedGifts(count) : std::vector<int>(count, ChestController::kClosed);
  const int opened = static_cast<int>(std::ranges::count_if(gifts, isOpened));
  const int keys = isOwed() ? std::clamp(kKeysLeft(), 0, std::min(kKeys, count - opened)) : kKeys;
  watchAdsCount = std::clamp((opened + keys) / kKeys - 1, 0, kMostAds);
  end = false;
  for (const auto& button : {getMoreKeysButton, continueButton, skipButton}) button->hide();
  keysDisplay->show();
  currentChest = count - opened;
  itemPosition = engine::Random::range(0, kChestCount);
  for (int i = 0; i < count; ++i) {
    ChestController& chest = *chests[i];
    chest.object().hide();
    chest.gift = gifts[i];
    // An item already given is shown again, and not held a second time.
    const bool special = i == itemPosition && !itemReward.empty() && chest.gift == ChestController::kClosed;
    chest.coinReward = special ? 0 : drawCoinValue();
    chest.itemName = special || chest.gift == ChestController::kItemGiven ? itemReward : "";
  }
  start(revealChests());
  currentkey = keys;
  store();
  checkEnd();
  showKeys();
}

void ChestPanelController::store() const {
  kKeysLeft.set(currentkey);
  kChestsOpened.set(static_cast<int>(chests.size()) - currentChest);
  for (int i = 0; i < std::ssize(chests); ++i) engine::prefs().setInt(giftKey(i), chests[i]->gift);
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
  for (int i = 0; i < std::ssize(chests); ++i) engine::prefs().remove(giftKey(i));
  Canvas->hide();
  UIManager::Instance->startNextLevel();
}

void ChestPanelController::TotalReward(int coin, const std::string& /*modelName*/) { addGold(coin); }

}  // namespace game
