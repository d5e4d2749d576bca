#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace game {

class ChestController;

/// The chest room: nine chests, three keys, and three more for each of two rewarded ads. The keys left and what each
/// chest gave are stored as they change, so that a room left by a quit or a kill opens again as it was.
class ChestPanelController : public engine::Component {
 public:
  /// Keys are left in a room that was not finished.
  static bool isOwed();

  engine::Ref<engine::Object> Canvas;       ///< The whole room.
  engine::Ref<engine::Object> keysDisplay;  ///< Its children are the keys.
  engine::Ref<engine::Object> skipButton, getMoreKeysButton, continueButton;
  std::vector<engine::Ref<ChestController>> chests;
  std::string itemReward;  ///< The picture of a special item that one chest holds, or empty.

  int watchAdsCount = 0;
  bool end = false;  ///< The keys have run out, and the buttons for that are laid out.
  int currentkey = 0;
  int currentChest = 9;  ///< How many are still closed.
  int itemPosition = -1;

  /// For a chest that is being opened, before it draws its gift.
  void spendKey();
  /// Once the chest has its gift.
  void store() const;
  bool isFirstOpening() const { return currentChest == std::ssize(chests) - 1; }

  void GetMoreKeys();
  void btnContinute();
  void TotalReward(int coin, const std::string& modelName);
  /// Shows the continue button after a while.
  engine::Routine wait();

  void onEnable() override;

 private:
  engine::Routine revealChests();
  void checkEnd();
  void showKeys();
  void addKeys();
};

}  // namespace game
