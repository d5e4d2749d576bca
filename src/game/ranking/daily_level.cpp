#include "game/ranking/daily_level.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"

namespace game {

void DailyLevel::AddMove() {
  TxtMoveCount->text = std::to_string(++m);
  PrefsUtils::MoveCount.set(m);
}

void DailyLevel::ResetTime() {
  isPlay = false;
  m = 0;
  TxtMoveCount->text = TxtTimers->text = "0";
  PrefsUtils::MoveCount.set(0);
  PrefsUtils::Timers.set(0);
}

void DailyLevel::DisableBtn(bool status) {
  BtnUndo->setActive(status);
  BtnRestart->setActive(status);
}

int DailyLevel::CountDayPassed() {
  constexpr std::int64_t kDayMillis = 24 * 60 * 60 * 1000;
  const platform::DateTime today = engine::host().clock.localNow();
  const platform::DateTime stored{.year = PrefsUtils::year(), .month = PrefsUtils::month(), .day = PrefsUtils::day()};
  PrefsUtils::day.set(today.day);
  PrefsUtils::month.set(today.month);
  PrefsUtils::year.set(today.year);
  return std::max(0, static_cast<int>((today.toMillis() - stored.toMillis()) / kDayMillis));
}

void DailyLevel::PushData() {
  DisableBtn(false);
  GameManager::Instance->IsWinDaily = true;
  LevelManager::Instance->AddPoints();
}

}  // namespace game
