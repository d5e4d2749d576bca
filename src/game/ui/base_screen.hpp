#pragma once

#include "game/ui/stacked_view.hpp"

namespace GamePlugins {

enum class ScreenStatus { Foreground, Background, Destroy };

/// A full screen on the stack of `ScreenManager`; it shows itself when it first runs. A class that overrides one of the
/// hooks must call this class's too, and is told with an error when it does not.
class BaseScreen : public StackedView {
 public:
  BaseScreen() : StackedView("Screen") {}

  ScreenStatus screenStatus = ScreenStatus::Foreground;             ///< As last asked for.
  ScreenStatus screenStatusInLifecycle = ScreenStatus::Foreground;  ///< Whether its object is on.

  /// Sends the current screen to the background.
  void Show(bool isAni = false, engine::Action showCompleted = {}, engine::Action hideCompleted = {});
  /// To the background: switched off, but still on the stack.
  void Hide(engine::Action hideCompleted = {});
  /// Off the stack; the screen under it comes back. A hide is animated exactly when the showing was.
  void Finish(bool isAni = false, engine::Action hideCompleted = {});
  /// Plays the show clip again.
  void GotoForeground();

  /// Its controls may be worked again, or no longer: a popup or another screen lies over it.
  virtual void onEnableControl() { logStep("onEnableControl of"); }
  virtual void onDisableControl() { logStep("onDisableControl of"); }
  virtual void OnShowFinish();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  void checkFlowScreen() const;
  void pushCurrScreenToBg();
  void AnimateShow(bool isAni);
  void AnimateHide(bool isAni, bool isFinish);
  void gotoBackground();
  void Destroy();

  bool isCallShow = false;
  bool isAniShow = false, isAniHide = false;
  int flagCheckFollow = 0;  ///< How many of the creation, enable and first-run hooks have come through.
};

}  // namespace GamePlugins
