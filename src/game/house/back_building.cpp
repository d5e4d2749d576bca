/*
 * Takes the player out of the building view in two steps. The click hides the building at once and
 * has the cameras and the coming screen prepared; `returnToBoard` runs later through
 * `afterLoading` and switches things back on. Both steps choose the screen by `isInGame`, each
 * reading it for itself.
 */
#include "game/house/back_building.hpp"

#include "engine/render/ahead.hpp"
#include "game/house/camera_transition.hpp"
#include "game/house/dancer_controller.hpp"
#include "game/house/popup_info_table.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/ui_manager.hpp"

namespace game {
namespace {

constexpr float kLeavingSeconds = 0.5f;

}  // namespace

void BackBuilding::onStart() { BtnBack->onClick(owned(&BackBuilding::ClickBtnBack)); }

void BackBuilding::ClickBtnBack() {
  BuildingTemplate->hide();
  // The cameras, so that the board is made at the size that they show it, and the screen over it.
  const engine::Object* screen = GameManager::Instance->isInGame ? UIManager::Instance->uiIngame.get()
                                                                 : cameraTransition::Instance->UISceneview.get();
  for (const engine::Object* comesBack :
       std::initializer_list<const engine::Object*>{Cam2D.get(), Cam3D.get(), screen}) {
    // An entry that is not set is skipped. The figure comes to 1.5, one more than the wait given
    // to `afterLoading`.
    if (comesBack) engine::prepareToShow(*comesBack, kLeavingSeconds + 1);
  }
  afterLoading(kLeavingSeconds, owned(&BackBuilding::returnToBoard), LevelManager.get());
}

void BackBuilding::returnToBoard() {
  GameManager::Instance->IsWait = false;
  UIManager& ui = *UIManager::Instance;
  if (GameManager::Instance->isInGame) {
    ui.uiIngame->show();
    ui.moneybar->hide();
  } else {
    cameraTransition::Instance->showRoom(true);
  }
  ui.EnableButton();
  SoundManager::Instance->StopSound();
  DancerController::Instance->DancingMusic->stop();
  PopupInfoTable::Instance->ClickBtnClose();
  // The board's object is shown before the cameras.
  for (const auto& hidden : {LevelManager, Cam2D, Cam3D}) {
    if (hidden) hidden->show();
  }
}

}  // namespace game
