/*
 * Carries a win through to the next level, for whichever of two stored level numbers is active.
 * OnWin raises that number and records the prize at once, then leaves the applause and a follow-up
 * to timers; the follow-up opens either the bonus or the win screen. NextLevel clears the win flag
 * and loads whatever number is stored by then, so the number must be raised before it is called.
 */
#include "game/puzzle/game_manager.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/win_prize.hpp"
#include "game/ui/delayed_start_launcher.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

using namespace zuvizi::sdk;

constexpr int kApplauseMillis = 1000, kFollowUpMillis = 1500;
constexpr float kApplauseVolume = 0.8f;
constexpr float kBannerDelay = 1;
constexpr const char* kBannerPlacement = "show_banner";
constexpr int kAdaptiveBannerWidth = -2;
constexpr engine::Stored<int> kOpenedBefore{"c_open_app"};

// Returns the stored number itself, not its value, so that reading and raising it act on the same
// mode.
const PrefsUtils::LevelNumber& activeLevelNumber() {
  return PrefsUtils::checkmode() ? PrefsUtils::Level1 : PrefsUtils::Level;
}

}  // namespace

int activeLevel() { return activeLevelNumber()(); }

void advanceActiveLevel() { activeLevelNumber().set(activeLevel() + 1); }

void GameManager::onCreate() {
  Instance = this;
  PrefsUtils::seedFirstItems();
}

void GameManager::onStart() {
  payWinLeftUnpaid();
  after(kBannerDelay, [this] { ShowBanner(); });
}

void GameManager::onFrame() {
  if (!engine::Input::keyDown('n') || !engine::host().settings.flag("debug_keys")) return;
  LevelManager::Instance->leaveBoard(owned(&GameManager::skipLevel));
}

// Goes round OnWin, so no prize is owed and no win flag is set.
void GameManager::skipLevel() {
  advanceActiveLevel();
  NextLevel();
}

void GameManager::OnWin() {
  isWaitWin = IsWin = true;
  const auto applaud = [] { SoundManager::Instance->PlayOneShot(Sfx::kApplause, kApplauseVolume); };
  DelayedStartLauncher::Instance().PerformAction(owned(&GameManager::followUpWin), kFollowUpMillis);
  DelayedStartLauncher::Instance().PerformAction(owned(applaud), kApplauseMillis);
  // Stored at once, with what the win earns, so that leaving during the celebration loses nothing.
  advanceActiveLevel();
  oweWinPrize();
}

void GameManager::followUpWin() {
  isWaitWin = false;
  // OnWin has already raised the active number: when that is Level1, winning level 12 leaves 13
  // here, and the event says 012.
  const int wonLevel = PrefsUtils::Level1() - 1;
  if (LevelManager::Instance->hasDancers()) {
    engine::log("bonus");
    LevelManager::Instance->LevelBonus();
    FIRhelper::logEvent(fmt::format("ranking_win_{:03}", wonLevel));
  } else {
    engine::log("win2");
    UIManager::Instance->ShowWin();
    if (!viewEventName().empty()) FIRhelper::logEvent(fmt::format("level_{:03}_win_{}", wonLevel, viewEventName()));
  }
}

void GameManager::NextLevel() {
  IsWin = IsWait = false;
  LevelManager::Instance->LoadLevel(activeLevel(), false);
}

void GameManager::ShowBanner() {
  if (const auto ads = AdsHelper::Instance) {
    ads->showBanner(kBannerPlacement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, false,
                    kAdaptiveBannerWidth, 0);
    ads->loadGift4ThisTurn(kBannerPlacement, PrefsUtils::Level1(), nullptr);
  }
  // Read before it is set, or the first start would look like a later one and leave `adsLoading`
  // up.
  const bool isFirstStart = kOpenedBefore() == 0;
  if (isFirstStart) kOpenedBefore.set(1);
  showStartAds(!isFirstStart);
  PrefsUtils::Mode.set(kWholeRun);
}

void GameManager::showStartAds(bool show) {
  adStart = show;
  if (!show && adsLoading) adsLoading->hide();
}

}  // namespace game
