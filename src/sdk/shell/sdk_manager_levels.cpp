/*
 * Records the start and end of each level as analytics events and as a level record, and adds the
 * time played to a stored total. onPlayGame and onEndGame are meant to alternate, and
 * statusCheckFollowPlay is 1 between them; a call out of turn is logged as an error but still
 * carried out. The end is reported under the level, mode and difficulty that the last start
 * stored.
 */
#include "engine/engine.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

using enum LevelPassStatus;

// The running level is stored, so that the next start can close it if the game is killed inside it.
constexpr engine::Stored<int> kLevel{"mem_lv_play_4_log", 1};
constexpr engine::Stored<std::string> kMode{"mem_mode_play_4_log"};
constexpr engine::Stored<int> kDifficulty{"mem_dif_play_4_log", 1};

/// A shorter level does not change what the ads' special conditions look at by enough to check them.
constexpr float kSecondsWorthACheck = 10;

// Level 7 in mode "hard" gives "level_hard_007_win"; with an empty mode the extra underscore goes
// too, giving "level_007_win".
void logLevelEvent(std::string_view word) {
  const std::string mode = kMode();
  FIRhelper::logEvent(fmt::format("level_{}{}{:03}_{}", mode, mode.empty() ? "" : "_", kLevel(), word));
}

void sendLevelRecord(LevelPassStatus status, int seconds, const std::string& where) {
  Myapi::LogEventApi::Instance().logLevel(kLevel(), kMode(), static_cast<TypeDif>(kDifficulty()), status, seconds,
                                          where);
}

std::string_view resultWord(LevelPassStatus status) {
  if (status == Win || status == WinAgain) return "win";
  if (status == Lose || status == LoseAgain) return "lose";
  return status == Skip ? "skip" : "endother";
}

}  // namespace

void SDKManager::onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                            TypeDif type) {
  duarationPlayLv = 0;
  if (std::exchange(statusCheckFollowPlay, 1) == 1) {
    engine::logError("didaz: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
  }
  ShellKeys::kLevelRunning.set(1);
  // These three have to be stored before the logging below, which reads the level back from them
  // rather than from the arguments.
  kLevel.set(lv);
  kMode.set(mode);
  kDifficulty.set(static_cast<int>(type));

  logLevelEvent("play");
  if (statusplay == PlayRe) logLevelEvent("playre");
  if (statusplay == PlayAgain) logLevelEvent("playagain");
  sendLevelRecord(statusplay, 0, where);
}

void SDKManager::onEndGame(LevelPassStatus stateEnd, const std::string& where) {
  if (std::exchange(statusCheckFollowPlay, 0) != 1) {
    engine::logError("didaz: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
  }
  ShellKeys::kLevelRunning.set(0);
  // Cut to whole seconds, so the total grows by 59 for a level of 59.9 s.
  const int seconds = static_cast<int>(duarationPlayLv);
  totalTimePlayGame += seconds;
  ShellKeys::kTotalPlaySeconds.set(totalTimePlayGame);

  // A repeated win sends two events, "win" and then "winagain", so counting "win" covers first and
  // repeated wins alike. Losses work the same way.
  logLevelEvent(resultWord(stateEnd));
  if (stateEnd == WinAgain) logLevelEvent("winagain");
  if (stateEnd == LoseAgain) logLevelEvent("loseagain");
  sendLevelRecord(stateEnd, seconds, where);
  // Compares the uncut time: 10.4 s passes, although the record says 10.
  if (duarationPlayLv > kSecondsWorthACheck && AdsHelper::Instance) AdsHelper::Instance->checkChangeSpecialCon();
}

}  // namespace zuvizi::sdk
