#pragma once

#include "engine/ui/button.hpp"

namespace game {

/// The club's exit, which leads back to the level that was being played, or else to the room.
class BackBuilding : public engine::Component {
 public:
  /// What the way in switched off: the puzzle's cameras and its board.
  engine::Ref<engine::Object> Cam2D, Cam3D, LevelManager;
  engine::Ref<engine::ui::Button> BtnBack;
  engine::Ref<engine::Object> BuildingTemplate;

  void ClickBtnBack();

  void onStart() override;

 private:
  void returnToBoard();
};

}  // namespace game
