/*
 * Hooks up the optional ad button, and changes the buy button's face, coin and enabled state in
 * one step.
 */
#include "game/house/deco_preview_controller.hpp"

namespace game {

void DecoPreviewController::onCreate() {
  Instance = this;
  if (watchAds) watchAds->onClick(owned(&DecoPreviewController::Addgold));
}

void DecoPreviewController::wear(const BuyButtonLook& look, bool enabled) {
  icon_button_deco->sprite = look.face;
  iconmoney->sprite = look.coin;
  ui_button_Upgrade->setEnabled(enabled);
}

}  // namespace game
