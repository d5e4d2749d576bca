#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// The HUD and the course of a daily run.
class DailyLevel : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> TxtMoveCount, TxtTimers;
  engine::Ref<engine::ui::Button> buttonRePlay;
  engine::Ref<engine::Object> BtnUndo, BtnRestart;
  bool isPlay = false;
  int m = 0;  ///< The moves of this run.

  void AddMove();
  void ResetTime();
  /// Shows or hides the undo and restart buttons.
  void DisableBtn(bool status);
  /// The days since the stored date, which then becomes today.
  int CountDayPassed();
  /// Hands a won run over.
  void PushData();
};

}  // namespace game
