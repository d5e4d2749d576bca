/*
 * Takes a screen through its life on the manager's stack. Show sends the current screen to the
 * background, makes this one current and plays its clip; Hide and Finish share AnimateHide, which
 * ends in gotoBackground for the one and in Destroy for the other. `screenStatus` changes as soon
 * as a call is made, before any clip has run, so other screens can tell that this one is leaving.
 * The engine's hooks are counted on the side, to catch an override that leaves out the base call.
 */
#include "game/ui/base_screen.hpp"

#include "engine/log.hpp"
#include "game/ui/screen_manager.hpp"
#include "platform/text.hpp"

namespace GamePlugins {
namespace {

// onCreate, onEnable and onStart add one each. Later enablings take the count past 3, so the check
// asks for at least this many.
constexpr int kHooksBeforeFirstFrame = 3;
constexpr float kFlowCheckSeconds = 0.5f;

}  // namespace

void BaseScreen::onCreate() {
  ++flagCheckFollow;
  initView();
}

void BaseScreen::onEnable() {
  screenStatusInLifecycle = ScreenStatus::Foreground;
  ++flagCheckFollow;
}

void BaseScreen::onStart() {
  ++flagCheckFollow;
  checkFlowScreen();
  if (!isCallShow) Show();
}

void BaseScreen::onDisable() { screenStatusInLifecycle = ScreenStatus::Background; }

void BaseScreen::checkFlowScreen() const {
  if (flagCheckFollow >= kHooksBeforeFirstFrame) return;
  throw std::logic_error(fmt::format(
      "the flow of screen {} is incorrect: an overriding onCreate, onEnable or onStart must call that of BaseScreen",
      object().name));
}

void BaseScreen::Show(bool isAni, engine::Action showCompleted, engine::Action hideCompleted) {
  logStep("show");
  initView();
  ScreenManager& manager = ScreenManager::Instance();
  // Set before the object is switched on, so that onStart finds it and does not show the screen a
  // second time.
  isCallShow = true;
  // A screen whose last hide was animated comes back animated, even when the caller does not ask
  // for it.
  isAniShow = isAni || isAniHide;
  object().show();
  screenStatus = ScreenStatus::Foreground;
  showCompletedCallback = std::move(showCompleted);
  hideCompletedCallback = std::move(hideCompleted);

  ViewList& stack = manager.screenStacks;
  // Must come before `currentScreen` is replaced, since it hides the screen found there.
  if (!stack.empty()) pushCurrScreenToBg();
  manager.currentScreen = this;
  if (stack.contains(*this) && stack.top() != this) MoveElementToTopStack(stack);
  enterStack(stack, manager.cacheScreen);
  AnimateShow(isAniShow);
}

void BaseScreen::pushCurrScreenToBg() {
  logStep("pushCurrScreenToBg");
  BaseScreen* current = ScreenManager::Instance().currentScreen.get();
  // One that is being finished is on its way out already.
  if (!current || current == this || current->screenStatus == ScreenStatus::Destroy) return;
  current->logStep("pushCurrScreenToBg");
  current->Hide();
}

void BaseScreen::AnimateShow(bool isAni) {
  engine::log("didaz: Screen {} isAni={}", object().name, platform::flagText(isAni));
  playThen(isAni ? showAnimationClip : nullptr, kSettleSeconds, [this] { OnShowFinish(); });
}

void BaseScreen::OnShowFinish() {
  engine::log("didaz: Screen {} OnShowFinish", object().name);
  onEnableControl();
  // An override that leaves out the base onStart leaves out the check there too, so the count is
  // tested again here.
  after(kFlowCheckSeconds, [this] {
    if (running()) checkFlowScreen();
  });
  showCompletedCallback();
}

void BaseScreen::GotoForeground() {
  logStep("GotoForeground");
  if (canPlay(showAnimationClip)) playThen(showAnimationClip, 0, [this] { OnShowFinish(); });
}

void BaseScreen::Hide(engine::Action hideCompleted) {
  logStep("hide");
  hideCompletedCallback = std::move(hideCompleted);
  screenStatus = ScreenStatus::Background;
  onDisableControl();
  if (std::exchange(isCallShow, false) || object().activeInHierarchy()) AnimateHide(false, false);
}

void BaseScreen::Finish(bool isAni, engine::Action hideCompleted) {
  logStep("finish");
  hideCompletedCallback = std::move(hideCompleted);
  screenStatus = ScreenStatus::Destroy;
  onDisableControl();
  if (std::exchange(isCallShow, false)) AnimateHide(isAni, true);
}

void BaseScreen::AnimateHide(bool isAni, bool isFinish) {
  engine::log("didaz: Screen {} AnimateHide, isAni={}, isFinish={}", object().name, platform::flagText(isAni),
              platform::flagText(isFinish));
  const auto end = [this, isFinish] { isFinish ? Destroy() : gotoBackground(); };
  // The `isAni` parameter is only logged: the way the screen was shown decides. The result is kept
  // for the next Show.
  isAniHide = isAniShow && canPlay(hideAnimationClip);
  if (isAniHide) return playHideThen(end);
  // Without a clip the end runs at once, so a step still waiting is stopped first and cannot
  // follow it.
  pendingStep_.stop();
  end();
}

void BaseScreen::gotoBackground() {
  logStep("gotoBackground");
  object().hide();
  hideCompletedCallback();
  ScreenManager::Instance().ResetOrder();
}

void BaseScreen::Destroy() {
  logStep("Destroy");
  ScreenManager& manager = ScreenManager::Instance();
  const engine::Action hidden = hideCompletedCallback;
  manager.screenStacks.remove(*this);
  if (manager.currentScreen == this) {
    // Cleared first, so that the Show below finds no current screen to send to the background.
    manager.currentScreen = nullptr;
    if (auto* under = static_cast<BaseScreen*>(manager.screenStacks.top())) under->Show();
  }
  cacheOrDestroy(manager.cacheScreen);

  hidden();
  manager.ResetOrder();
}

}  // namespace GamePlugins
