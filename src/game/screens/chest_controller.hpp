#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

class ChestPanelController;

/// One chest of the chest room, on an object with a button.
class ChestController : public engine::Component {
 public:
  /// Where the pictures of the decorations are in `sprites`, whose first entry is the coin.
  static constexpr int kFirstDecorationSprite = 8, kSpriteCount = 15, kDecorationToSprite = 6;
  /// What a chest gave, as the room stores it: its gold, or minus its decoration, or one of these.
  static constexpr int kClosed = 0, kItemGiven = std::numeric_limits<int>::min();
  /// Opened in a save that kept only how many were.
  static constexpr int kGiftUnknown = kItemGiven + 1;

  engine::Ref<ChestPanelController> panel;
  engine::Ref<engine::Animator> anim;  ///< Has the states "ShowIn" and "Open".
  engine::Ref<engine::Object> chest, OpenEffect, fxStar, reward, item;
  engine::Ref<engine::ui::Image> rewardImage, itemImage;
  engine::Ref<engine::ui::Label> rewardText;
  engine::Ref<engine::ParticleSystem> moneyFX;
  std::vector<engine::SpritePtr> sprites;
  float scaleTime = 0.4f, rotateTime = 1;

  bool canOpen = false;
  int coinReward = 0;
  std::string itemName;  ///< Empty unless it holds the special item.
  /// Set by the room before the chest is shown: one that has given something shows it and stays open.
  int gift = kClosed;

  void OnPointerClick();
  /// The opening animation calls it, to show what was won.
  void OpenReward();
  engine::Routine Rotate();
  /// Equips the skin if it is locked.
  void SetTube(int id);
  void RandomGlass() {}
  void FreeDeco() {}

  void onEnable() override;
  void onDisable() override;

 private:
  void setCanOpen(bool can);
  /// An opened chest as it stands once its animation is over, with no burst.
  void showOpened();
  void showItem();
  /// Fills the reward card with the gift. False when there is nothing to show on it.
  bool fillRewardCard();
  void drawReward();
  /// The decoration that this chest gives, or 0 for gold.
  int drawDecoration() const;
  engine::SpritePtr spriteAt(int index) const;
};

}  // namespace game
