// From the winning pour of a daily run to the ranking screen.
#include <cmath>

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/ranking/player_list.hpp"
#include "game/ranking/result_outbox.hpp"
#include "game/ranking/testtttt.hpp"
#include "game/screens/ad_breaks.hpp"
#include "net/api/leaderboard_requests.hpp"
#include "platform/text.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

using zuvizi::sdk::FIRhelper;

// The result wait must outlast the count-up: 2.5 against 1.5 leaves the final points readable for
// one second.
constexpr float kDanceSeconds = 5, kCountSeconds = 1.5f, kResultSeconds = 2.5f;
constexpr int kWinsWithoutAd = 3;

/// The system's name, without its version.
std::string platformName() { return platform::split(engine::host().device.operatingSystem(), ' ').front(); }

}  // namespace

// Scores, stores and ranks a win, then leaves the rest to IEWaitShowRank. The exchange sets
// IsWinDaily and reads its old value in one step, so a second call for the same win does nothing;
// while the flag stays true, no further run is counted.
void DailyLevel::PushData() {
  if (std::exchange(GameManager::Instance->IsWinDaily, true)) return;
  LevelManager& board = *LevelManager::Instance;
  DisableBtn(false);
  board.WatchAds5Step->hide();
  board.AddPoints();

  // The list must be in order before it is searched, and the last move still reads the last result.
  testtttt->finish();
  myInfo = {.userid = test ? PlayerList->myID : PrefsUtils::PlayerName(),
            .name = PrefsUtils::PlayerName(),
            .platform = platformName(),
            .country = playerCountry(),
            .number_steps = PrefsUtils::MoveCount(),
            .time_completed = PrefsUtils::Timers(),
            .point = board.PointThisLevel};
  // Must come before takePlace, which may replace myInfo.point with the listed best; the outbox
  // would then get that instead of this run's points.
  if (!test) submit();
  testtttt->newPos = myInfo.top = takePlace();
  result_ = start(IEWaitShowRank());
}

void DailyLevel::submit() const {
  PrefsUtils::PlayerID.set(myInfo.userid);
  FIRhelper::logEvent(fmt::format("complete_daily_level_{}", PrefsUtils::LevelDaily()));
  outbox->keep(myInfo);
}

// Gives the place that the result earns, or 0 when it changes nothing in the list.
int DailyLevel::takePlace() {
  game::PlayerList& list = *PlayerList;
  // Until the list is full, `listed` is false and CompareLastChild fails too, so a win in that
  // time shows its score but takes no place.
  const bool listed = list.isFull() && list.CheckMyId();
  if (listed && myInfo.point <= list.MyInfor.point) {
    // With 9000 listed, a run of 8000 leaves the list alone, and myInfo goes on with 9000.
    myInfo.point = list.MyInfor.point;
    testtttt->scrollToRank(list.myRank);
    engine::log("new rank2 = 0");
    return 0;
  }

  testtttt->player->showScore(myInfo.point, myInfo.number_steps);
  if (!listed && !list.CompareLastChild(myInfo.point)) {
    engine::log("new rank > {} ", game::PlayerList::kPlaces);
    return 0;
  }

  // Searched before takeLastPlace writes the result into place 150: a run that beats just that
  // entry would otherwise find nobody there with fewer points and miss the place.
  const int place = list.NewRank(myInfo.point);
  if (!listed) list.takeLastPlace(myInfo);
  // A listed player's entry keeps its old points here; raising MyInfor makes the next run compare
  // with the new best.
  list.MyInfor.point = myInfo.point;
  engine::log("new rank{} = {}", listed ? 1 : 3, place);
  return place;
}

engine::Routine DailyLevel::IEWaitShowRank() {
  LevelManager& board = *LevelManager::Instance;
  if (board.isLevelBonus) {
    board.Dancing();
    co_await engine::seconds(kDanceSeconds);
  } else {
    const auto show = [this](float total) { TxtTimers->text = std::to_string(std::lround(total)); };
    pointCount_ = engine::tween::value(*this, PrefsUtils::Timers(), board.PointThisLevel, kCountSeconds, show);
    pointCount_.ease(engine::Ease::Linear);
    co_await engine::seconds(kResultSeconds);
  }
  ShowAdsRank();
}

// The tween is separate from the routine, so stopping the routine alone would leave the label
// counting.
void DailyLevel::cancelResult() {
  result_.stop();
  pointCount_.kill();
}

void DailyLevel::ShowAdsRank() {
  // Stored counts 0, 1 and 2 skip the ad and go up by one; at 3 the count stays and an ad is asked
  // for.
  if (const int wins = PrefsUtils::noAdsCount(); wins < kWinsWithoutAd) {
    PrefsUtils::noAdsCount.set(wins + 1);
    return showNewRank();
  }
  const auto afterAd = owned([this] {
    // The ad may have taken so long to come up that the player has moved on.
    if (GameManager::Instance->IsWinDaily && running()) {
      GameManager::Instance->IsWait = false;
      showNewRank();
    }
    FIRhelper::logEvent("show_ads_end_daily_level");
  });
  if (!showInterstitial("win_daily_level", PrefsUtils::LevelDaily(), afterAd)) showNewRank();
  SoundManager::Instance->soundSource->stop();
}

void DailyLevel::showNewRank() {
  SoundManager::Instance->StopSound();
  ClickShowRank();
  testtttt->AnimUpRank();
}

}  // namespace game
