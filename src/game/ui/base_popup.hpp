#pragma once

#include "game/ui/stacked_view.hpp"

namespace GamePlugins {

/// A popup on the stack of `PopupManager`. An overriding `onCreate` must call this one.
class BasePopup : public StackedView {
 public:
  BasePopup() : StackedView("popup") {}

  bool isShowed = false;  ///< Shown, or about to be.

  /// Without `overlay` it replaces the popups that are open. One that is already shown comes to the front and keeps its
  /// first callbacks.
  void Show(engine::Action showCompleted = {}, engine::Action hideCompleted = {}, bool overlay = true,
            bool isRenderCamera = false);
  void Hide(engine::Action hideCompleted = {}, bool isRenderCamera = false);

  virtual void OnShowFinish();
  virtual void OnCloseClick() { Hide(); }

  void onCreate() override;

 private:
  void Reshow();
  void AnimateShow();
  void AnimateHide();
  void Destroy();
  /// Hides all other popups, and gives the length of their hide clips together.
  float ForceHideAllCurrent();
};

}  // namespace GamePlugins
