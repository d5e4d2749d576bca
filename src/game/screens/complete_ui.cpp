/*
 * Pays a win when the screen is enabled, then leads on to the next level. The gold is paid first
 * and the experience after it; when that fills the bar, the way on is locked until the bonus
 * opens. `NextLevel` hides the screen and runs the loading wait, after which the connection and
 * the interstitial are dealt with before `continueGame` moves the game on.
 */
#include "game/screens/complete_ui.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/ad_breaks.hpp"
#include "game/screens/experience_bar.hpp"
#include "game/screens/gold.hpp"
#include "game/screens/money_fx.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/win_prize.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

constexpr int kLaterMultiplier = 5;
constexpr float kNextLevelWait = 1;
constexpr ExperiencePace kPace{.delay = 0.5f, .bonusDelayMillis = 500};

}  // namespace

void CompleteUI::onEnable() {
  xValue = kFirstMultiplier;
  // It shows for a win, and pays what that win has owed since its frame. A win that it has paid is owed no more.
  if (!takeOwedWin()) return engine::logWarning("The win screen shows with no win to pay");
  getMoney = drawWinGold();
  money->text = std::to_string(getMoney);
  addGold(getMoney);
  moneyFx->celebrate();
  GetExp();
}

void CompleteUI::onStart() {
  nextButton->onClick(owned(&CompleteUI::NextLevel));
  x3Button->onClick(owned(&CompleteUI::GetX3Money));
}

void CompleteUI::GetX3Money() {
  isShowGift = false;
  showRewardedAd({.placement = "win", .onReward = owned(&CompleteUI::payMultiplied)});
  zuvizi::sdk::FIRhelper::logEvent("click_x5_money");
}

void CompleteUI::payMultiplied() {
  isShowGift = true;
  // Comes on top of the gold paid when the screen was enabled. With a `getMoney` of 30, the first
  // ad adds 30 * 4 = 120, and each later one adds 30 * 5 = 150.
  addGold(getMoney * xValue);
  moneyFx->celebrate();
  xValue = kLaterMultiplier;
}

void CompleteUI::GetExp() {
  bonusDue_ = gainExperience(*ChestFill, *exp, kPace, owned(&CompleteUI::ShowBonus));
  setGreyedOut(*nextButton, bonusDue_);
}

void CompleteUI::ShowBonus() {
  bonusDue_ = false;
  object().hide();
  GlassBonus->show();
}

void CompleteUI::NextLevel() {
  // The no-connection popup calls this too, so the greyed-out button alone would not hold the step
  // back while a bonus is due.
  if (bonusDue_) return;
  object().hide();
  afterLoading(kNextLevelWait, owned(&CompleteUI::OnNextLevelLoadingComplete));
}

void CompleteUI::OnNextLevelLoadingComplete() {
  // The screen is already hidden here. The popup takes over, and its retry comes back through
  // `NextLevel`.
  if (!UIManager::Instance->conection()) return NoConnectionPopup->show();
  // Read and cleared in one step, so that a rewarded ad spares one interstitial and not those of
  // later wins.
  if (std::exchange(isShowGift, false)) {
    SoundManager::Instance->PlayMusic();
  } else if (showInterstitial("win", PrefsUtils::Level1() - 1, owned(&CompleteUI::continueGame))) {
    // `continueGame` was handed over as the callback. Falling through to the call below would move
    // the game on twice.
    return SoundManager::Instance->soundSource->stop();
  }
  continueGame();
}

void CompleteUI::continueGame() {
  LevelManager::Instance->setStep();
  UIManager::Instance->startNextLevel();
  SoundManager::Instance->soundSource->stop();
  CheckTut();
  UIManager::Instance->askForReviewIfDue(PrefsUtils::Level1());
}

void CompleteUI::CheckTut() {
  LevelManager& board = *LevelManager::Instance;
  // A level file that does not fit the script may have sent the hand away already.
  if (PrefsUtils::Level1() == 2 && PrefsUtils::checkmode() && board.handLeads()) board.tutTap->show();
}

}  // namespace game
