#pragma once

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
  void drawReward();
  /// The decoration that this chest gives, or 0 for gold.
  int drawDecoration() const;
  engine::SpritePtr spriteAt(int index) const;
};

}  // namespace game
