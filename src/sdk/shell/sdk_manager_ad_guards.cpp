/*
 * Freezes and releases the game around full-screen ads, and holds app-open ads back after a tap on
 * an ad. pauseForAd and resumeAfterAd bracket an ad, and releaseStuckAd steps in from the frame
 * loop when the second does not come. onClickAd starts the hold, which ends through its own timer
 * or through the pause and return seen by guardAdClickAcrossPause.
 */
#include "engine/engine.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr int kWaitFrames = 90;
constexpr int kStuckFrames = 200;
constexpr int kWaitingIndicator = 1;
/// How long after a tap its link may still take the game to the background, and how long the return takes to settle.
constexpr float kLinkSeconds = 2.5f, kReturnSeconds = 0.35f;

void showOverlay(engine::Object& overlay, bool withIndicator) {
  overlay.show();
  if (overlay.childCount() > kWaitingIndicator) overlay.child(kWaitingIndicator).setActive(withIndicator);
}

}  // namespace

bool SDKManager::isGameRunning() { return engine::Time::scale() >= 0.00001f; }

void SDKManager::pauseForAd() {
  flagTimeScale = 1;
  engine::Time::setScale(0);
  CBPauseGame(true);
}

void SDKManager::resumeAfterAd() {
  flagTimeScale = 0;
  engine::Time::setScale(1);
  CBPauseGame(false);
}

void SDKManager::releaseGame() {
  PopupShowFirstAds->hide();
  engine::Time::setScale(1);
}

// When an ad's close never arrives, a finger gets the game back.
void SDKManager::releaseStuckAd() {
  if (flagTimeScale <= 0 || engine::Time::scale() != 0) return;
  // Counting from the 1 that pauseForAd sets, this reaches 201 after 200 frames and stays there,
  // so it cannot overflow. From then on a held pointer releases the game.
  flagTimeScale = std::min(flagTimeScale, kStuckFrames) + 1;
  if (flagTimeScale <= kStuckFrames || !engine::Input::pointerHeldAnywhere()) return;
  SdkUtil::logd("ads SDKManager flagTimeScale resumegame");
  flagTimeScale = 0;
  releaseGame();
}

void SDKManager::showWait4ShowFull() {
  isShowWaitShowfull = kWaitFrames;
  showOverlay(*PopupShowFirstAds, true);
}

void SDKManager::showWaitCommon() { showOverlay(*PopupShowFirstAds, false); }

void SDKManager::closeWaitShowFull() {
  // A count of 0 means that no timed overlay is up, so a plain blocker from showWaitCommon is left
  // alone.
  if (std::exchange(isShowWaitShowfull, 0) > 0) PopupShowFirstAds->hide();
}

void SDKManager::onClickAd() {
  statusClickAd = 1;
  isClickAd = true;
  allowOpenAds(false);
  after(kLinkSeconds, [this] {
    // Still 1 when no pause has come since the tap, so no link took the game away. Otherwise the
    // return lifts the hold.
    if (statusClickAd != 1) return;
    statusClickAd = 0;
    isClickAd = false;
    allowOpenAds(true);
    engine::log("didaz: sdkmanager ad click but not openLink");
  });
}

void SDKManager::guardAdClickAcrossPause(bool paused) {
  if (!isClickAd) return;
  // Leaving clears statusClickAd but keeps isClickAd, which is how the return is known to follow a
  // tap. The return clears isClickAd and allows app-open ads 0.35 seconds later.
  const bool wasWaitingForLink = std::exchange(statusClickAd, 0) == 1;
  if (paused) {
    if (!wasWaitingForLink) return;
    return engine::log(
        "didaz: sdkmanager OnApplicationPause clear flag check click ad wait resume app will allow "
        "show openad");
  }
  engine::log("didaz: sdkmanager OnApplicationPause after openlink when click ad");
  isClickAd = false;
  after(kReturnSeconds, [this] {
    allowOpenAds(true);
    engine::log("didaz: sdkmanager set allow openad after open link");
  });
}

void SDKManager::allowOpenAds(bool allowed) {
  GameHelper::Instance->setAllowShowOpenAd(allowed);
  GameHelper::Instance->isAlowShowOpen = allowed;
}

}  // namespace zuvizi::sdk
