#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// One chest of the glass bonus, on an object with an image and a button. It is closed each time that it is shown.
class Chest : public engine::Component {
 public:
  int id = 0;
  engine::Ref<engine::ui::Image> chestSpr;
  engine::Ref<engine::ui::Label> iconQ;    ///< The amount of a money reveal.
  std::vector<engine::SpritePtr> sprites;  ///< The possible reveals; one named "Money" pays.
  engine::SpritePtr spr;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::Ref<engine::Object> glassBonus, mainMenu;  ///< What a claim leaves, and where it leads.
  int money = 0;

  void chestOpen();
  void Claim();

  void onEnable() override;
  void onStart() override { btnClaim->onClick(owned(&Chest::Claim)); }

 private:
  void reveal();
  void setOpen(bool open);
};

/// The three chests that a full experience bar earns.
class GlassBonus : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> btnOpenChest1, btnOpenChets2, btnOpenChets3;
  std::vector<engine::Ref<Chest>> chests;

  void openChest(int id);

  void onStart() override;
};

}  // namespace game
