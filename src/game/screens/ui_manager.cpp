// The start of the HUD, the state of its buttons and the switching of screens. Its taps are in ui_manager_clicks.cpp.
#include "game/screens/ui_manager.hpp"

#include <limits>

#include "engine/engine.hpp"
#include "engine/render/ahead.hpp"
#include "game/house/camera_transition.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/chest_panel_controller.hpp"
#include "game/screens/close_popup.hpp"
#include "game/screens/complete_ui.hpp"
#include "game/screens/info_chest_ui.hpp"
#include "game/screens/menu_ui.hpp"
#include "game/screens/shop_ui.hpp"
#include "game/screens/try_again.hpp"
#include "sdk/platform/game_helper.hpp"

namespace game {
namespace {

// About 0.53, used both as a tint and as an opacity.
constexpr float kGreyed = 135.f / 255;
constexpr float kWinScreenDelay = 0.5f;
constexpr int kLastLevelBeforeReview = 5;
constexpr int kFirstLevelWithExtraTube = 3;
/// The loading screen follows so many taps, and the menu is a tap away from the board and the room, that their
/// pictures are kept made while they are hidden, as long as they last.
constexpr double kAlwaysAhead = std::numeric_limits<double>::infinity();

void rememberFirstDay() {
  // Called at each start, but the flag is cleared below, so the date of the first one is kept.
  if (!PrefsUtils::IsFirtTimePlay()) return;
  const platform::DateTime today = engine::host().clock.localNow();
  PrefsUtils::IsFirtTimePlay.set(false);
  PrefsUtils::day.set(today.day);
  PrefsUtils::month.set(today.month);
  PrefsUtils::year.set(today.year);
}

}  // namespace

// Needs `UIManager::Instance`, which is set in `onCreate`. For the shop's 1.5 seconds of loading,
// its pictures are held for 2.5.
void afterLoading(float seconds, engine::Action action, const engine::Object* opens) {
  // Held a little past the loading, for the screen's first frames.
  if (opens) engine::prepareToShow(*opens, seconds + 1);
  UIManager::Instance->Loading->SetAfterLoadingCallback(std::move(action)).SetWaitTime(seconds).Show();
}

void setGreyedOut(engine::ui::Button& button, bool greyed) {
  button.setEnabled(!greyed);
  button.widget().groupTint = greyed ? engine::Color(kGreyed, kGreyed, kGreyed, 1) : engine::kWhite;
}

void setButtonsEnabled(const std::vector<engine::Ref<engine::ui::Button>>& buttons, bool enabled) {
  for (const auto& button : buttons) {
    if (button) button->setEnabled(enabled);
  }
}

// The level has to be beyond `EndBonus`: if that were 10, level 10 would still be closed and level
// 11 open.
bool isPastFirstLevels() { return PrefsUtils::Level1() > LevelManager::Instance->EndBonus; }

int shownLevel() { return PrefsUtils::checkmode() ? PrefsUtils::CurrentLevel2() : PrefsUtils::CurrentLevel1(); }

void UIManager::onStart() {
  for (const engine::Component* screen : std::initializer_list<const engine::Component*>{Loading.get(), menuUI.get()}) {
    if (screen) engine::prepareToShow(screen->object(), kAlwaysAhead);
  }
  rememberFirstDay();
  // An action left over from an earlier run would keep `isRetryPending` true, and `ClickBackStep`
  // would refuse to undo with no panel open to settle it.
  storeRetry(Retry::None);
  bindButtons();
  askForReviewIfDue(activeLevel());
}

void UIManager::bindButtons() {
  // One table for all the taps: a new button needs a row here and a handler without arguments. A
  // control that the scene leaves empty is skipped, and both menu buttons share one handler.
  const std::pair<engine::ui::Button*, void (UIManager::*)()> bindings[] = {
      {btnClose.get(), &UIManager::ClickClose},
      {btnTryAgain.get(), &UIManager::ClickTryAgainSkip},
      {btn_BackStep.get(), &UIManager::ClickBackStep},
      {moneyBar.get(), &UIManager::ClickMoneyBar},
      {btn_AddTube.get(), &UIManager::ClickAddTube},
      {shopBtn.get(), &UIManager::ClickShop},
      {restartBtn.get(), &UIManager::ClickRestart},
      {skipBtn.get(), &UIManager::ClickSkipLevel},
      {menuBtn.get(), &UIManager::ClickMenu},
      {menuBtn1.get(), &UIManager::ClickMenu},
      {btnSelectBG.get(), &UIManager::ClickSlectBg},
      {Btn2D.get(), &UIManager::Click2D},
      {Btn25D.get(), &UIManager::Click25D},
      {Btn3D.get(), &UIManager::Click3D},
      {BtnCloseSelectBGPanel.get(), &UIManager::CloseSelectBGPanel},
      {btn_PlayDailyLevel.get(), &UIManager::ClickPlayDailyLevel},
  };
  for (const auto& [control, handler] : bindings) {
    if (control) control->onClick(owned(handler));
  }
}

void UIManager::hideLevelScreens() {
  ingameUI->hide();
  shopUI->object().hide();
  menuUI->object().hide();
  SelectBGPanel->hide();
}

void UIManager::ShowWin() {
  hideLevelScreens();
  // The screens go at once, but the tubes stay in view for another half second before the win
  // screen replaces them.
  after(kWinScreenDelay, [this] {
    LevelManager::Instance->TubeInLevel->hide();
    moneybar->show();
    winUI->show();
  });
}

void UIManager::ShowGift() {
  hideLevelScreens();
  LevelManager::Instance->TubeInLevel->hide();
  GiftPanel->show();
}

void UIManager::offerOwedBonus() {
  const bool bonusOwed = PrefsUtils::CurrentChest() == PrefsUtils::kBonusChest;
  // Nothing is offered over a daily level, or when neither the bonus nor the chest is owed. If
  // both are, the bonus is shown, as the last line picks it first.
  if (PrefsUtils::IsPlayDailyLevel() || (!bonusOwed && !ChestPanelController::isOwed())) return;
  // As a win leads to it, and on through the chest room to this level.
  hideLevelScreens();
  LevelManager::Instance->TubeInLevel->hide();
  // Holds the level, which is already laid out, while the reward covers it.
  GameManager::Instance->IsWait = true;
  moneybar->show();
  (bonusOwed ? winUI->require<CompleteUI>().GlassBonus : chestRoom->Canvas)->show();
}

void UIManager::startNextLevel() {
  GameManager::Instance->NextLevel();
  moneybar->hide();
  ingameUI->show();
}

void UIManager::ShowRate() {
  if (zuvizi::sdk::GameHelper::Instance) zuvizi::sdk::GameHelper::Instance->appReview();
}

void UIManager::askForReviewIfDue(int playerLevel) {
  // Level 5 is still too early and level 6 is the first that asks. Once the flag below is cleared,
  // later calls return here.
  if (playerLevel <= kLastLevelBeforeReview || !PrefsUtils::IsShowRate()) return;
  ShowRate();
  PrefsUtils::IsShowRate.set(false);
}

void UIManager::ShowChestInfo() { chestUi->object().show(); }

void UIManager::AdsLoadingFailed() { AdsFailedUI->show(); }

void UIManager::SetLevelText() { level->text = fmt::format("Level {}", shownLevel()); }

void UIManager::EnableButton() {
  // Everything is switched on first and the level's limits are applied after. In the reverse
  // order, a listed button that the level closes would be opened again.
  setButtonsEnabled(button, true);
  applyLevelGreying();
}

void UIManager::DisableButton() { setButtonsEnabled(button, false); }

void UIManager::applyLevelGreying() {
  // The undo button is left to the camera's component, which may be absent.
  if (cameraTransition::Instance) cameraTransition::Instance->Active_Btn_Undo();
  DisableAddTube();
  DisableBtnTournament();
}

void UIManager::DisableAddTube() {
  // Greyed on levels 1 and 2, and on any level once `isAddTube` is set.
  setGreyedOut(*btn_AddTube, LevelManager::Instance->isAddTube || PrefsUtils::Level1() < kFirstLevelWithExtraTube);
}

void UIManager::DisableBtnTournament() {
  const bool open = isPastFirstLevels();
  txtTournament->setActive(open);
  btn_PlayDailyLevel->setEnabled(open);
  // The shop opens at the same level.
  btn_PlayDailyLevel->widget().alpha = shopBtn->widget().alpha = open ? 1 : kGreyed;
}

bool UIManager::conection() const { return engine::host().device.isOnline(); }

void UIManager::CheckInternetConnection() {
  if (conection()) return;
  NoConnectionPopup->object().show();
  // Nothing here switches the buttons on again: that takes a call to `EnableButton`.
  DisableButton();
}

}  // namespace game
