/*
 * Opens a gift box by timer and gives its skin for a rewarded ad. Enabling the controller starts
 * `present`, which opens the box after 1 second, offers the skin 1 second later and the refusal
 * 1.5 seconds after that. A reward unlocks the skin and swaps both buttons for the done button.
 * Taken or refused, the gift ends in `OnButtonDone`, which shows the win screen.
 */
#include "game/screens/gift_controller.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/ad_breaks.hpp"
#include "game/screens/complete_ui.hpp"
#include "game/screens/shop_items.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

constexpr int kFirstBonusSkin = 9;
constexpr float kOpenDelay = 1, kTakeDelay = 1, kDeclineDelay = 1.5f;
constexpr float kSwollenScale = 1.5f, kSwellSeconds = 0.3f, kRevealSeconds = 0.5f;

// A `tubeLevelBonus` of 2 gives skin 11. It is worked out anew at each call, so the value must not
// change between the reveal and the grant, or another skin than the one shown is unlocked.
ShopItem offeredSkin() { return ShopItem::skin(LevelManager::Instance->tubeLevelBonus + kFirstBonusSkin); }

}  // namespace

void GiftOpen::onEnable() {
  // `burst` leaves the box hidden at 1.5 times its size and the reward in view, so a new showing
  // has to undo all of that.
  Gift->localScale = engine::Vec3(1);
  Gift->show();
  Reward->hide();
}

void GiftOpen::Open(const std::string& spritePath) {
  UITube->setSprite(spritePath);
  SoundManager::Instance->PlayOneShot(Sfx::kOpenGift);
  engine::tween::scale(*Gift, kSwollenScale, kSwellSeconds).onComplete(owned(&GiftOpen::burst));
}

void GiftOpen::burst() {
  for (const auto& effect : {SmokeFX, BreakFX, ConfettiFX}) effect->play();
  Gift->hide();
  Reward->localScale = engine::Vec3(0);
  Reward->show();
  engine::tween::scale(*Reward, 1, kRevealSeconds).ease(engine::Ease::OutBack);
  ShineFX->stop();
}

void GiftController::onCreate() {
  BtnGetIt->onClick(owned(&GiftController::OnButtonGetIt));
  BtnLoseIt->onClick(owned(&GiftController::OnButtonLoseIt));
  BtnDone->onClick(owned(&GiftController::OnButtonDone));
}

void GiftController::onEnable() {
  // Cleared here so that a reward from an earlier level does not spare this one's interstitial.
  CompleteUI->isShowGift = false;
  for (const auto& button : {BtnGetIt, BtnLoseIt, BtnDone}) button->object().hide();
  start(present());
}

engine::Routine GiftController::present() {
  co_await engine::seconds(kOpenDelay);
  GiftOpen->Open(offeredSkin().spritePath());
  co_await engine::seconds(kTakeDelay);
  offer(*BtnGetIt);
  co_await engine::seconds(kDeclineDelay);
  offer(*BtnLoseIt);
}

void GiftController::offer(engine::ui::Button& button) {
  // The reward can arrive while `present` is still waiting to offer the refusal. The done button
  // is then in view, and neither offer may come back beside it.
  if (!BtnDone->object().activeSelf()) button.object().show();
}

void GiftController::OnButtonGetIt() {
  showRewardedAd({.placement = "gift_panel", .onReward = owned(&GiftController::grant)});
  zuvizi::sdk::FIRhelper::logEvent("click_get_gift_in_gift_panel");
}

void GiftController::grant() {
  CompleteUI->isShowGift = true;
  offeredSkin().unlock();
  BtnGetIt->object().hide();
  BtnLoseIt->object().hide();
  BtnDone->object().show();
}

void GiftController::OnButtonDone() {
  object().hide();
  UIManager::Instance->ShowWin();
}

}  // namespace game
