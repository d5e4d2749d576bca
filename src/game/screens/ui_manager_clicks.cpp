/*
 * Carries out the taps on the HUD, many of them in stages: the tap hands a step to `leaveBoard`,
 * and that step hands another to the loading screen or to an ad. The level can be won between two
 * stages, so later steps test `IsWin` again instead of relying on the first test. `IsWait` is
 * shared with the other screens and holds the board while a panel is open. The stored `TutisShow`
 * has to be true for most taps to count.
 */
#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/ranking/show_rank_tut.hpp"
#include "game/screens/ad_breaks.hpp"
#include "game/screens/bg_tick.hpp"
#include "game/screens/menu_ui.hpp"
#include "game/screens/shop_ui.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {

using zuvizi::sdk::FIRhelper;

namespace {

// The seconds for which the loading screen runs.
constexpr float kRestartWait = 0.5f, kSkipWait = 1, kShopWait = 1.5f, kDailyWait = 2;
constexpr float kRestartVolume = 0.8f;
constexpr int kFirstLevelWithUndo = 3;

GameManager& state() { return *GameManager::Instance; }
LevelManager& board() { return *LevelManager::Instance; }
bool tapsAllowed() { return PrefsUtils::TutisShow(); }

}  // namespace

// Each control that leaves the board or builds it anew lets the pours on their way reach their win test first.
void UIManager::ClickRestart() { board().leaveBoard(owned(&UIManager::beginRestart)); }

void UIManager::beginRestart() {
  if (state().IsWait || !tapsAllowed() || state().IsWin) return;
  // A board on which no step was made restarts without the sound.
  if (board().StepCount != 0) SoundManager::Instance->PlayOneShot(Sfx::kRestart, kRestartVolume);
  showInterstitial("restart", PrefsUtils::Level1(), engine::unowned([] { storeRetry(Retry::None); }));
  board().setStep();
  // Keeps the buttons off during the loading; `restartLevel` switches them on again.
  DisableButton();
  afterLoading(kRestartWait, owned(&UIManager::restartLevel));
}

void UIManager::restartLevel() {
  if (PrefsUtils::IsPlayDailyLevel()) {
    ReplayDailyLevel();
  } else if (!state().IsWin) {  // A pour that was on its way may have won the level meanwhile.
    board().LoadLevel(activeLevel(), true);
    FIRhelper::logEvent(fmt::format("level_{:03}_restart", PrefsUtils::Level1()));
  }
  // Reached even when a win has cancelled the reload, as the buttons would otherwise stay as
  // `beginRestart` left them.
  EnableButton();
}

void UIManager::ClickSkipLevel() { board().leaveBoard(owned(&UIManager::offerSkip)); }

void UIManager::offerSkip() {
  if (state().IsWin || !tapsAllowed()) return;
  if (board().anyTubeBusy()) return engine::log("cant skip");
  showRewardedAd({.placement = "skip",
                  .retry = Retry::SkipLevel,
                  .onReward = owned([this] { afterLoading(kSkipWait, owned(&UIManager::skipLevel)); })});
  FIRhelper::logEvent(fmt::format("click_skip_level_{:03}", PrefsUtils::Level1()));
}

void UIManager::skipLevel() {
  if (state().IsWin) return;  // The last tube landed behind the ad, and the win has advanced the level.
  // Comes before the load, since `activeLevel()` has to give the new level by then.
  advanceActiveLevel();
  board().LoadLevel(activeLevel(), false);
  if (PrefsUtils::checkmode()) FIRhelper::logEvent(fmt::format("level_{:03}_skip", PrefsUtils::Level1()));
}

void UIManager::ClickBackStep() {
  // A pending retry also blocks undo, until the ad-failed panel is answered: both of its buttons
  // clear the stored action.
  if (state().IsWin || state().IsWinDaily || isRetryPending() || !tapsAllowed()) return;
  if (PrefsUtils::Level1() >= kFirstLevelWithUndo) board().ClickBackStep();
}

void UIManager::ClickAddTube() {
  if (tapsAllowed() && !state().IsWin) board().ClickAddTube();
}

void UIManager::ClickTryAgainSkip() {
  AdsFailedUI->hide();
  // The new ad stores the action again. If none is shown, nothing may go on waiting for a panel that is gone.
  const Retry action = storedRetry();
  storeRetry(Retry::None);
  // Goes back through the handlers of the first tap, so their tests apply again: a skip is
  // dropped, for example, if the level has been won since.
  switch (action) {
    case Retry::SkipLevel: return ClickSkipLevel();
    case Retry::AddTube: return ClickAddTube();
    case Retry::AddFiveSteps: return board().watchAdsAdd5Step();
    case Retry::ShopGold: return shopUI->GetMoney();
    case Retry::None: return;
  }
}

void UIManager::ClickClose() {
  AdsFailedUI->hide();
  storeRetry(Retry::None);
}

void UIManager::ClickShop() { board().leaveBoard(owned(&UIManager::loadShop)); }

void UIManager::loadShop() {
  // Tested before anything is hidden, so a tap that is turned down leaves the screen as it was.
  if (!isPastFirstLevels() || !tapsAllowed() || state().IsWin) return;
  menuUI->object().hide();
  ingameUI->hide();
  if (UISceneView) UISceneView->hide();
  afterLoading(kShopWait, owned(&UIManager::openShop), &shopUI->object());
}

void UIManager::openShop() {
  // A win during the loading takes precedence, and the shop stays closed.
  if (!state().IsWin) shopUI->Show();
}

void UIManager::ClickMenu() {
  if (!tapsAllowed() || state().isWaitWin) return;
  state().IsWait = true;
  menuUI->object().show();
  DisableButton();
}

void UIManager::ClickSlectBg() {
  // Also ignores a second tap while the panel is open, because the first has set the flag.
  if (state().IsWait) return;
  state().IsWait = true;
  SelectBGPanel->show();
}

void UIManager::CloseSelectBGPanel() {
  state().IsWait = false;
  SelectBGPanel->hide();
}

void UIManager::Click2D() { chooseBackground(kView2D, "using_2d_background"); }
void UIManager::Click25D() { chooseBackground(kView25D, "using_25d_background"); }
void UIManager::Click3D() { chooseBackground(kView3D, "using_3d_background"); }

void UIManager::chooseBackground(int view, const char* event) {
  if (!tapsAllowed()) return;
  // Stored before the switch, as `SwitchView` isn't told which view to show.
  PrefsUtils::BGSelected.set(view);
  board().SwitchView();
  BgTick->ChangeColorButton();
  FIRhelper::logEvent(event);
}

void UIManager::ClickPlayDailyLevel() { board().leaveBoard(owned(&UIManager::loadDailyLevel)); }

void UIManager::loadDailyLevel() {
  if (auto* hint = engine::findFirst<ShowRankTut>()) hint->object().hide();
  afterLoading(kDailyWait, owned(&UIManager::enterDailyLevel));
}

void UIManager::enterDailyLevel() {
  if (!isPastFirstLevels() || state().IsWin) {
    // The daily level is given up here, so the wait is lifted for the board that stays.
    state().IsWait = false;
    return;
  }
  PrefsUtils::isShowRankTut.set(false);
  // `tapsAllowed` reads this flag, so the HUD's taps count on the daily level even if they were
  // held back before.
  PrefsUtils::TutisShow.set(true);
  if (showRankTut) showRankTut->object().hide();
  // Without a connection it stops before the daily mode is stored, so the player remains on the
  // normal level, under the popup.
  if (!conection()) return CheckInternetConnection();

  dailyLevel->buttonRePlay->object().hide();
  PrefsUtils::IsPlayDailyLevel.set(true);
  board().isLevelBonus = true;
  dailyLevel->ResetTime();
  const int daysPassed = dailyLevel->CountDayPassed();
  // Moves the stored level on by the days passed: level 12 after 3 days becomes 15. The level is
  // capped before the addition, so the sum stops at the largest int instead of overflowing.
  const int today = std::min(PrefsUtils::LevelDaily(), std::numeric_limits<int>::max() - daysPassed) + daysPassed;
  board().LoadLevel(today, false);
  // Stored so that `reloadDailyLevel` lays out the same level, on a replay or on the return from
  // the shop.
  PrefsUtils::LevelDaily.set(today);
  UIDailyLevel->show();
  UINormalLevel->hide();
}

void UIManager::reloadDailyLevel(bool isRestart) {
  board().LoadLevel(PrefsUtils::LevelDaily(), isRestart);
  // Left set, this would make `ClickBackStep` refuse to undo on the fresh board.
  state().IsWinDaily = false;
  dailyLevel->ResetTime();
}

void UIManager::ReplayDailyLevel() {
  reloadDailyLevel(true);
  FIRhelper::logEvent(fmt::format("ranking_restart_{:03}", PrefsUtils::LevelDaily()));
}

}  // namespace game
