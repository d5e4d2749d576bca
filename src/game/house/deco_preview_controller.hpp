#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

struct BuyButtonLook {
  engine::SpritePtr face, coin;
};

/// The picker's buy button, and the note that takes its place once the room is complete.
class DecoPreviewController : public engine::Component {
 public:
  static inline engine::Ref<DecoPreviewController> Instance;

  engine::Ref<engine::Object> btn_Upgrade, deco_max;
  engine::Ref<engine::ui::Button> ui_button_Upgrade;
  engine::Ref<engine::ui::Button> watchAds;  ///< A scene may leave it out.
  engine::Ref<engine::ui::Image> icon_button_deco, iconmoney;
  BuyButtonLook affordable, tooDear;

  void EnableButtonUpgrade() { btn_Upgrade->show(); }
  void DisableButtonUpgrade() { btn_Upgrade->hide(); }
  void EnableUiButtonUpgrade() { ui_button_Upgrade->setEnabled(true); }
  void DisableUiButtonUpgrade() { ui_button_Upgrade->setEnabled(false); }
  void EnableDecoMax() { deco_max->show(); }
  void DisableDecoMax() { deco_max->hide(); }
  void Can_Deco() { wear(affordable, true); }
  void Can_not_Deco() { wear(tooDear, false); }
  void Addgold() {}

  void onCreate() override;

 private:
  void wear(const BuyButtonLook& look, bool enabled);
};

}  // namespace game
