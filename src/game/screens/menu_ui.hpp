#pragma once

#include <vector>

#include "engine/ui/button.hpp"

namespace game {

/// The menu: the two switches, and the ways to the store's page, the shop and the club.
class MenuUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> resumeButton, btnRate, closeButton, soundButton, vibrateButton, btnShop, btnHouse;
  engine::Ref<engine::Object> BuildingTemplate;  ///< The club.
  engine::Ref<engine::Object> cam;               ///< The 3D camera of the puzzle.
  std::vector<engine::Ref<engine::ui::Button>> button;
  /// Tells the scene, at each showing, whether it was opened inside a level: the shop leads back to one, so it is not
  /// offered elsewhere.
  engine::Callback<bool> onOpened;

  void ClickSound();
  void ClickVibrate();
  void ClickRate();
  void ClickShop();
  void ClickHouse();
  /// The board and the HUD are released whenever the menu goes, by this way or any other.
  void Close() { object().hide(); }

  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  void setSound(bool on);
  void setVibration(bool on);
  void showSwitches();
  void loadClub();
  void enterClub();
};

}  // namespace game
