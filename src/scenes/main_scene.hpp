#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
class Camera;
}
namespace engine::ui {
class Button;
}
namespace game {
class LevelManager;
class UIManager;
}  // namespace game

namespace scenes {

/// The layers of the main scene.
enum Layer { kRoomLayer = 0, kUiLayer = 5, kBoardLayer = 8, kClubLayer = 9, kBackdropLayer = 10, kTankLayer = 11 };

/// What the builders of the main scene hand to one another. Each adds the pieces that a later one wires up.
struct MainScene {
  // The board.
  engine::Ref<game::LevelManager> board;
  engine::Ref<engine::Object> boardRoot;  ///< Covers the screen while it is shown.

  // The screens.
  engine::Ref<game::UIManager> ui;
  engine::Ref<engine::ui::Button> backToRoom;

  // The room.
  engine::Ref<engine::Camera> roomCamera;
  /// The middles of the empty frames on the back wall, each looking into the wall. Their local units are metres.
  std::vector<engine::Ref<engine::Object>> posterSpots;
  engine::Vec2 posterSize{0};  ///< Of a frame's opening, in world units.

  // The club.

  // The daily level.
};

engine::Scene mainScene();

}  // namespace scenes
