/*
 * Grows the panel when the popup is enabled, and releases the game when it is closed. Growing
 * disables the UI's buttons and sets `IsWait`, and `release` undoes both. Without `AdsLoading`
 * closing releases at once. With it, `retry` waits three seconds, then grows the panel again if
 * there is still no connection.
 */
#include "game/screens/close_popup.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/screens/complete_ui.hpp"
#include "game/screens/ui_manager.hpp"

namespace game {
namespace {

constexpr float kScaleSeconds = 0.25f, kRetrySeconds = 3;

}  // namespace

void ClosePopup::onCreate() {
  BtnClose->onClick(owned(&ClosePopup::Close));
  // Taken before `appear` sets the scale to 0, so that each showing has a full size to grow back
  // to.
  fullScale_ = panel->localScale;
}

void ClosePopup::appear() {
  UIManager::Instance->DisableButton();
  GameManager::Instance->IsWait = true;
  BtnClose->setEnabled(false);
  panel->localScale = engine::Vec3(0);
  scalePanel(fullScale_).onComplete(owned([this] { BtnClose->setEnabled(true); }));
}

engine::Tween ClosePopup::scalePanel(engine::Vec3 scale) {
  // Ends a scaling still under way, so that two tweens never pull the panel towards different
  // sizes.
  engine::tween::killAll(*panel);
  return engine::tween::scale(*panel, scale, kScaleSeconds);
}

void ClosePopup::Close() {
  BtnClose->setEnabled(false);
  scalePanel(engine::Vec3(0));
  if (!AdsLoading) return release();
  start(retry());
}

engine::Routine ClosePopup::retry() {
  AdsLoading->show();
  co_await engine::seconds(kRetrySeconds);
  if (!UIManager::Instance->conection()) {
    appear();
    co_return;
  }
  if (GameManager::Instance->IsWin && CompleteUI) CompleteUI->NextLevel();
  AdsLoading->hide();
  release();
}

void ClosePopup::release() {
  UIManager::Instance->EnableButton();
  GameManager::Instance->IsWait = false;
  object().hide();
}

}  // namespace game
