#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class Character;
class dragGrid;

/// On the room's camera: flies it between the room, the tubes and the decorations, and switches the screens to match.
class cameraTransition : public engine::Component {
 public:
  enum View { kRoomView, kTubeView };
  enum Mode { kClassic, kNewMode };

  static inline engine::Ref<cameraTransition> Instance;
  /// Where the camera is put when the picker opens or closes.
  static inline const engine::Vec3 kRoomPosition{0, -100, -600};

  std::array<engine::Ref<engine::Object>, 2> views;  ///< By `View`.
  engine::Ref<engine::Object> DecoNew;               ///< Child i is the viewpoint of decoration i.
  engine::Ref<engine::Object> currentView;           ///< Where the next flight goes.
  float transitionSpeed = 500;

  engine::Ref<engine::Object> UISceneview, Ingame, Moneybar, panel_deco_preview;
  engine::Ref<engine::Object> Deco, DecobacktoMain;  ///< A scene may leave these two out.
  engine::Ref<engine::ui::Label> txtLevel_main;
  std::array<engine::Ref<engine::ui::Label>, 2> mode;  ///< The level on each play button, by `Mode`.
  engine::Ref<engine::ui::Button> Add_Tube, Undo;
  engine::Ref<game::dragGrid> dragGrid;

  engine::Ref<engine::Object> Tube;  ///< The board. It covers the screen, so this camera rests while it is shown.
  engine::Ref<Character> character;
  std::vector<engine::Ref<engine::Object>> customer;
  std::vector<engine::Ref<engine::Object>> DecoDisable;  ///< Hidden during a level.

  void _classic() { startMode(kClassic); }
  void _newmode() { startMode(kNewMode); }
  void back();
  /// Goes on playing after a free decoration.
  void CheckFreeDeco();

  void Decoshow();
  void DecoBack();
  void Show_panel_deco_preview();
  void back_deco_view();
  /// Visits the decoration just placed.
  void Claim_move_cam();

  /// Flies to `currentView`, in the seconds that it gives. A flight that is replaced never completes.
  float Move(engine::Action complete = nullptr);

  /// Undo and the extra tube are greyed on the first two levels of the active mode.
  void Active_Btn_Undo();
  void EnableBtnUndo();
  void DisableBtnUndo();
  void EnableBtnAddTube();
  void DisableBtnAddTube();

  void EnableDrag() { setDrag(true); }
  void DisableDrag() { setDrag(false); }
  /// The room makes way for the club, or comes back.
  void showRoom(bool shown);
  void ActiveInGame() { setDrag(true); }
  void DeActiveInGame() { setDrag(false); }
  void EnableMoneyBar() { Moneybar->show(); }
  void DisableMoneyBar() { Moneybar->hide(); }
  void EnableCustomer();
  void DisableCustomer();

  void onCreate() override { Instance = this; }
  void onStart() override { currentView = views[kRoomView]; }

 private:
  void startMode(Mode chosen);
  void arriveAtTubes();
  void returnToRoom();
  void showBoard(bool shown);
  void setDrag(bool enabled);
  void switchScreens(bool toRoom, float seconds);
  engine::Routine _wait(bool tru, float time);
  static engine::Routine visitDecoration(engine::Ref<cameraTransition> self);

  engine::TaskHandle screenSwitch_, visit_;
};

}  // namespace game
