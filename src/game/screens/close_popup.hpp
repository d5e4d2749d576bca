#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"

namespace game {

class CompleteUI;

/// The no-connection popup. With `AdsLoading`, closing it tries again and it stays until the device is online.
class ClosePopup : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> BtnClose;
  engine::Ref<engine::Object> panel;         ///< The part that grows and shrinks.
  engine::Ref<engine::Object> AdsLoading;    ///< Optional: shown while it waits.
  engine::Ref<game::CompleteUI> CompleteUI;  ///< Optional: the win screen whose next step is taken again.

  void Close();

  void onCreate() override;
  void onEnable() override { appear(); }

 private:
  void appear();
  engine::Tween scalePanel(engine::Vec3 scale);
  engine::Routine retry();
  void release();

  engine::Vec3 fullScale_{1};
};

}  // namespace game
