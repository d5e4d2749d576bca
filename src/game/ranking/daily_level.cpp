// The daily HUD and its buttons. What follows a win is in daily_level_result.cpp.
#include "game/ranking/daily_level.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/ranking/day_count.hpp"
#include "game/ranking/enter_name.hpp"
#include "game/ranking/player_list.hpp"
#include "game/ranking/testtttt.hpp"
#include "game/screens/menu_ui.hpp"
#include "game/screens/ui_manager.hpp"

namespace game {
namespace {

// The seconds for which the loading screen runs.
constexpr float kRankingWait = 2, kBackWait = 1;

GameManager& state() { return *GameManager::Instance; }

}  // namespace

void DailyLevel::onCreate() {
  buttonBack->onClick(owned(&DailyLevel::ClickBack));
  buttonShowRank->onClick(owned(&DailyLevel::ClickShowRank));
  buttonSetting->onClick(owned(&DailyLevel::ClickSetting));
  buttonRePlay->onClick(owned(&DailyLevel::ClickReplay));
  buttonRestart->onClick(owned(&DailyLevel::ClickRestart));
  // Gives back the buttons that `onEnable` took away when it opened the name panel.
  EnterName->OnCloseCallback.add(owned([this] {
    SetEnableIngameButtons(true);
    PlayerList->identifyPlayer();
  }));
}

void DailyLevel::onEnable() {
  if (!PrefsUtils::IsEnterName()) return;
  // The run is held while a name is asked for: `IsWait` makes the ranking and settings buttons do
  // nothing.
  isPlay = false;
  state().IsWait = true;
  EnterName->object().show();
  SetEnableIngameButtons(false);
}

void DailyLevel::AddMove() {
  TxtMoveCount->text = std::to_string(++m);
  // Stored at every move, so the saved count keeps up with `m`.
  PrefsUtils::MoveCount.set(m);
}

void DailyLevel::ResetTime() {
  // A pour that was on its way may have won the old run while the new one was loading.
  cancelResult();
  DisableBtn(true);
  // With `IsStartPlay` off, `Tube::onFrame` stands still and the tubes lose no points before play
  // begins.
  isPlay = LevelManager::Instance->IsStartPlay = false;
  m = 0;
  TxtMoveCount->text = TxtTimers->text = "0";
  PrefsUtils::MoveCount.set(0);
  // Completed tubes add to this total, so a new run has to start it from zero.
  PrefsUtils::Timers.set(0);
}

void DailyLevel::DisableBtn(bool status) {
  BtnUndo->setActive(status);
  BtnRestart->setActive(status);
}

void DailyLevel::SetEnableIngameButtons(bool status) { setButtonsEnabled(ingameButtons, status); }

// Gives the days since the stored date and then stores today, so the answer is used up by the
// call: stored on the 3rd and called on the 5th it gives 2, and called again that day 0.
int DailyLevel::CountDayPassed() {
  const platform::DateTime today = engine::host().clock.localNow();
  const platform::DateTime stored{.year = PrefsUtils::year(), .month = PrefsUtils::month(), .day = PrefsUtils::day()};
  const std::optional<int> days = daysBetween(stored, today);
  // A clock that was set back also counts as 0 and keeps the later stored date, so no day is
  // counted twice.
  if (days && *days <= 0) return 0;
  PrefsUtils::day.set(today.day);
  PrefsUtils::month.set(today.month);
  PrefsUtils::year.set(today.year);
  // Without a usable difference today has just been stored, and counting begins from here.
  return days.value_or(0);
}

void DailyLevel::ClickShowRank() {
  if (state().IsWait) return;
  // Off at once, so that a second tap cannot start another loading during the wait. `openRanking`
  // turns them on again.
  SetEnableIngameButtons(false);
  afterLoading(kRankingWait, owned(&DailyLevel::openRanking), ShowRank.get());
}

void DailyLevel::openRanking() {
  // Keeps `ClickShowRank` and `ClickSetting` from acting while the ranking is open.
  state().IsWait = true;
  UIIngame->hide();
  ShowRank->show();
  SetEnableIngameButtons(true);
  testtttt->AnimUpRank();  // Of a win whose result was cut short.
}

// The way out runs through `leaveBoard`, then `loadNormalLevel`, then one second of loading, and
// `leave` makes the actual change.
void DailyLevel::ClickBack() { LevelManager::Instance->leaveBoard(owned(&DailyLevel::loadNormalLevel)); }

void DailyLevel::loadNormalLevel() {
  cancelResult();
  afterLoading(kBackWait, owned(&DailyLevel::leave));
}

void DailyLevel::leave() {
  // Repeated after `loadNormalLevel`, because a pour may still win the run during the loading
  // second.
  cancelResult();
  state().IsWinDaily = false;
  for (const auto& panel : {NameExist, NameEmpty, EnterName->NoConnection}) panel->hide();
  EnterName->object().hide();
  DisableBtn(true);
  // Tubes ask for this setting when they are completed, so from here on they neither count nor
  // show daily points.
  PrefsUtils::IsPlayDailyLevel.set(false);
  LevelManager::Instance->IsStartPlay = false;
  LevelManager::Instance->LoadLevel(activeLevel(), false);
  object().hide();
  NormalLevel->show();
}

void DailyLevel::ClickSetting() {
  if (state().IsWait) return;
  // Set before the menu opens, so that a second tap on the button is ignored.
  state().IsWait = true;
  UIManager::Instance->menuUI->object().show();
}

void DailyLevel::ClickReplay() { LevelManager::Instance->leaveBoard(owned(&DailyLevel::replay)); }

void DailyLevel::replay() {
  UIManager::Instance->ReplayDailyLevel();
  // Hidden once used; the new run has begun.
  buttonRePlay->object().hide();
}

void DailyLevel::ClickRestart() { UIManager::Instance->ClickRestart(); }

}  // namespace game
