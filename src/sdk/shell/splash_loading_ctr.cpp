/*
 * Drives the splash's bar and the loading of the main scene behind it, then hands over to
 * SDKManager. showLoading must run first to set the times; after that onFrame moves the bar,
 * starts the load and later allows the scene to activate. With a load under way, loadNextScene
 * ends the splash when the scene is done; without one, endBar does so when the time is up.
 */
#include "sdk/shell/splash_loading_ctr.hpp"

#include "engine/engine.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

/// The time comes from the remote configuration, where a slip must not lock the player out.
constexpr float kShortestSeconds = 2, kLongestSeconds = 30;
/// The bar covers this much of its length in this share of its time.
constexpr float kQuickFill = 0.9f, kQuickShare = 0.75f;
constexpr float kActivationSpeed = 0.75f;
constexpr int kLoadAtPercent = 20, kActivateAtPercent = 85;
constexpr int kMainSceneIndex = 1;

}  // namespace

void SplashLoadingCtr::showLoading(float time, int /*isWaitCondition*/, float /*minwait*/) {
  object().require<engine::ui::Widget>().place(engine::ui::stretch());
  SDKManager::Instance->isAllowShowFirstOpen = false;
  toTimeWait = std::clamp(time, kShortestSeconds, kLongestSeconds);
  timestep1 = kQuickShare * toTimeWait;
  timeRun = 0;
  kTime = 1;
  isFinishSplash = isLoadNext = false;
  asyncLoadNext = nullptr;
  showProgress();
}

void SplashLoadingCtr::onFrame() {
  // Once the load is done, loadNextScene writes the full bar and 100%; going on here would
  // overwrite them with 99% at most.
  if (isFinishSplash || (asyncLoadNext && asyncLoadNext->isDone)) return;
  slowDownForActivation();
  timeRun += engine::Time::delta() * kTime;
  const int percent = showProgress();

  if (!isLoadNext && percent >= kLoadAtPercent) startSceneLoad();
  if (timeRun >= toTimeWait) return endBar();
  if (asyncLoadNext && !asyncLoadNext->allowActivation && percent >= kActivateAtPercent) {
    engine::log("didaz: splash loading 1");
    asyncLoadNext->allowActivation = true;
  }
}

void SplashLoadingCtr::slowDownForActivation() {
  if (!asyncLoadNext || !asyncLoadNext->allowActivation || kTime == kActivationSpeed) return;
  engine::log("didaz: splash loading 10");
  kTime = kActivationSpeed;
}

int SplashLoadingCtr::showProgress() {
  // With 8 seconds the quick phase lasts 6: after 3 the fill is 0.45, after 7 it is 0.9 + 0.5 *
  // 0.1 = 0.95. Neither divisor can be zero, since showLoading keeps the time at two seconds or
  // more.
  const float quick = std::min(timeRun, timestep1) / timestep1;
  const float slow = std::max(timeRun - timestep1, 0.f) / (toTimeWait - timestep1);
  imgFill->setFill(quick * kQuickFill + slow * (1 - kQuickFill));
  const int percent = std::min(static_cast<int>(imgFill->fill() * 100), asyncLoadNext ? 99 : 100);
  txtFill->text = fmt::format("{}%", percent);
  return percent;
}

void SplashLoadingCtr::endBar() {
  isFinishSplash = true;
  txtFill->text = asyncLoadNext ? "99%" : "100%";
  // Lets the first-open polling show an ad from here on, even while the scene is still loading.
  SDKManager::Instance->isAllowShowFirstOpen = true;
  if (!asyncLoadNext) return finish();
  engine::log("didaz: splash loading 2");
  // Needed when a long frame carries the bar past its end before onFrame could allow activation at
  // 85%; the scene would otherwise stay held back.
  asyncLoadNext->allowActivation = true;
}

void SplashLoadingCtr::startSceneLoad() {
  // Set even when there is no scene to load, so the question is asked once per splash.
  // asyncLoadNext then stays null, and endBar finishes directly.
  isLoadNext = true;
  if (SDKManager::Instance->IndexSceneLoading <= 0) return;
  engine::log("didaz: splash loading 0");
  SDKManager::Instance->start(loadNextScene(this));
}

engine::Routine SplashLoadingCtr::loadNextScene(engine::Ref<SplashLoadingCtr> splash) {
  const auto load = splash->asyncLoadNext = engine::loadSceneInBackground(kMainSceneIndex);
  // Must come before the first wait, or the scene could activate while the bar is still near its
  // beginning.
  load->allowActivation = false;
  while (!load->isDone) co_await engine::nextFrame();
  engine::log("didaz: splash loading 3");
  splash->imgFill->setFill(1);
  splash->txtFill->text = "100%";
  co_await engine::seconds(0.01f);
  splash->finish();
}

void SplashLoadingCtr::finish() {
  // Whatever goes wrong with the first ad, the splash must not stay in front of the game.
  engine::guarded([] { SDKManager::Instance->onSplashFinishLoding(true); });
  object().hide();
  object().destroy();
}

}  // namespace zuvizi::sdk
