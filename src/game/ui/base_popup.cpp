/*
 * Takes a popup through its life: Show puts it on the manager's stack and plays the show clip,
 * which ends in OnShowFinish; Hide plays the hide clip, which ends in Destroy, where the popup
 * leaves the stack and is cached or destroyed. `isShowed` rises at the start of the one and falls
 * at the start of the other, so it tells where the popup is heading while a clip still runs.
 */
#include "game/ui/base_popup.hpp"

#include "engine/render/ahead.hpp"
#include "game/ui/popup_manager.hpp"
#include "game/ui/screen_manager.hpp"

namespace GamePlugins {
namespace {

void switchCamera(bool isRenderCamera) {
  if (isRenderCamera) return PopupManager::ActiveCamera();
  PopupManager::DisableCamera();
}

}  // namespace

void BasePopup::onCreate() {
  PopupManager::Instance();
  initView();
}

void BasePopup::Show(engine::Action showCompleted, engine::Action hideCompleted, bool overlay, bool isRenderCamera) {
  logStep("Show");
  initView();
  PopupManager& manager = PopupManager::Instance();
  // Tested before this popup enters the stack, so the screens are told of the first popup and not
  // of those laid over it.
  if (ScreenManager* screens = ScreenManager::CheckInstance(); screens && manager.popupStacks.empty()) {
    screens->showPopup();
  }
  switchCamera(isRenderCamera);
  if (isShowed) return Reshow();

  pendingStep_.stop();  // A hide that is under way must not end in destruction.
  isShowed = true;
  showCompletedCallback = std::move(showCompleted);
  hideCompletedCallback = std::move(hideCompleted);
  enterStack(manager.popupStacks, manager.cachePopup);

  // This popup is on the stack by now, so a count of 1 means that there is nothing to hide.
  const float waitTime = !overlay && manager.popupStacks.count() > 1 ? ForceHideAllCurrent() : 0;
  if (waitTime == 0) return AnimateShow();
  // Its pictures are made while the others go, so that it grows sharp.
  engine::prepareToShow(object());
  pendingStep_ = after(waitTime, [this] { AnimateShow(); });
}

float BasePopup::ForceHideAllCurrent() {
  logStep("ForceHideAllCurrent");
  ViewList& stack = PopupManager::Instance().popupStacks;
  float waitTime = 0;
  // The loop removes from the stack, so it walks a copy. The hides start together, yet their
  // lengths are added: clips of 0.2 and 0.3 seconds give a wait of 0.5.
  const std::vector<StackedView*> open = stack.all();
  for (StackedView* view : std::vector(open.rbegin(), open.rend())) {
    if (view == this) continue;
    stack.remove(*view);
    waitTime += view->GetAnimationClipDuration(view->hideAnimationClip);
    static_cast<BasePopup*>(view)->Hide();
  }
  return waitTime;
}

void BasePopup::AnimateShow() {
  logStep("AnimateShow");
  object().show();
  PopupManager::Instance().ChangeTransparentOrder(object(), true);
  playThen(showAnimationClip, kSettleSeconds, [this] { OnShowFinish(); });
}

void BasePopup::Reshow() {
  logStep("Reshow");
  PopupManager& manager = PopupManager::Instance();
  if (manager.popupStacks.top() != this) MoveElementToTopStack(manager.popupStacks);
  object().show();
  manager.ChangeTransparentOrder(object(), true);
  if (canPlay(showAnimationClip)) playThen(showAnimationClip, 0, [this] { OnShowFinish(); });
}

void BasePopup::OnShowFinish() {
  logStep("OnShowFinish");
  showCompletedCallback();
}

void BasePopup::Hide(engine::Action hideCompleted, bool isRenderCamera) {
  logStep("hide");
  hideCompletedCallback = std::move(hideCompleted);
  switchCamera(isRenderCamera);
  // A second call during the hide clip replaces the callback but does not start the clip again.
  if (std::exchange(isShowed, false)) AnimateHide();
}

void BasePopup::AnimateHide() {
  logStep("AnimateHide");
  PopupManager::Instance().ChangeTransparentOrder(object(), false);
  playHideThen([this] { Destroy(); });
}

void BasePopup::Destroy() {
  logStep("Destroy");
  PopupManager& manager = PopupManager::Instance();
  // Copied, because it is called after the popup has been cached or destroyed.
  const engine::Action hidden = hideCompletedCallback;
  manager.popupStacks.remove(*this);
  cacheOrDestroy(manager.cachePopup);

  hidden();
  manager.ResetOrder();
  if (ScreenManager* screens = ScreenManager::CheckInstance(); screens && manager.popupStacks.empty()) {
    screens->hidePopup();
  }
}

}  // namespace GamePlugins
