/*
 * Runs the menu's switches and its ways out to the shop and the club. A switch stores its setting
 * and redraws both icons. Hiding the menu in whatever way ends in `onDisable`, which frees the
 * board and the buttons. The way to the club closes the menu, leaves the board, runs a loading
 * wait and then swaps the views, with a check for a won level at the start and again at the end.
 */
#include "game/screens/menu_ui.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/house/camera_transition.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/platform/game_helper.hpp"

namespace game {
namespace {

constexpr float kClubWait = 1.5f;

void showSwitch(engine::ui::Button& button, std::string_view name, bool on) {
  // For "sound" this gives "menu/icon_sound" when on and "menu/icon_of_sound" when off.
  button.object().require<engine::ui::Image>().setSprite(fmt::format("menu/icon_{}{}", on ? "" : "of_", name));
}

bool levelIsWon() { return GameManager::Instance->IsWin || GameManager::Instance->IsWinDaily; }

}  // namespace

void MenuUI::onEnable() {
  showSwitches();
  onOpened(GameManager::Instance->isInGame);
}

void MenuUI::onStart() {
  btnRate->onClick(owned(&MenuUI::ClickRate));
  soundButton->onClick(owned(&MenuUI::ClickSound));
  vibrateButton->onClick(owned(&MenuUI::ClickVibrate));
  closeButton->onClick(owned(&MenuUI::Close));
  btnHouse->onClick(owned(&MenuUI::ClickHouse));
  // Writes the stored settings back unchanged. The point is what the setters do besides: the call
  // to `PlayMusic` and the redrawn icons.
  setSound(PrefsUtils::SoundOn());
  setVibration(PrefsUtils::VibrateOn());
}

void MenuUI::onDisable() {
  // The others may have gone first, when the whole scene goes.
  if (!GameManager::Instance || !LevelManager::Instance || !UIManager::Instance) return;
  GameManager::Instance->IsWait = false;
  UIManager::Instance->EnableButton();
  setButtonsEnabled(button, true);
}

void MenuUI::showSwitches() {
  showSwitch(*soundButton, "sound", PrefsUtils::SoundOn());
  showSwitch(*vibrateButton, "vibrate", PrefsUtils::VibrateOn());
}

void MenuUI::ClickSound() { setSound(!PrefsUtils::SoundOn()); }

void MenuUI::ClickVibrate() { setVibration(!PrefsUtils::VibrateOn()); }

void MenuUI::setSound(bool on) {
  PrefsUtils::SoundOn.set(on);
  SoundManager::Instance->PlayMusic();
  showSwitches();
}

void MenuUI::setVibration(bool on) {
  PrefsUtils::VibrateOn.set(on);
  showSwitches();
}

void MenuUI::ClickRate() {
  if (zuvizi::sdk::GameHelper::Instance) zuvizi::sdk::GameHelper::Instance->rate();
}

void MenuUI::ClickShop() {
  // Closing lifts the block on the board and enables the buttons. Done after the shop opens, it
  // would undo any block that the shop had set.
  Close();
  UIManager::Instance->ClickShop();
}

void MenuUI::ClickHouse() {
  // The tap does nothing during the first levels, before the tutorial has been shown, once a level
  // is won, or when no club is set.
  if (!isPastFirstLevels() || !PrefsUtils::TutisShow() || levelIsWon() || !BuildingTemplate) return;
  Close();
  LevelManager::Instance->leaveBoard(owned(&MenuUI::loadClub));
}

// The club is also passed to the loading wait, and `enterClub` shows it only when that wait is
// over.
void MenuUI::loadClub() { afterLoading(kClubWait, owned(&MenuUI::enterClub), BuildingTemplate.get()); }

void MenuUI::enterClub() {
  // A pour that was on its way may have won the level meanwhile, and the win keeps the screen.
  if (levelIsWon()) {
    // No view has been swapped yet, so lifting the block is enough to leave the win screen as it
    // stands.
    GameManager::Instance->IsWait = false;
    return;
  }
  UIManager::Instance->uiIngame->hide();
  UIManager::Instance->moneybar->show();
  LevelManager::Instance->Camre2D->object().hide();
  LevelManager::Instance->object().hide();
  if (cam) cam->hide();
  if (!GameManager::Instance->isInGame) cameraTransition::Instance->showRoom(false);
  BuildingTemplate->show();
}

}  // namespace game
