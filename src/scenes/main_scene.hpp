#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/scenes.hpp"

namespace engine::ui {
class Button;
}
namespace game {
class LevelManager;
class LevelManager;
class UIManager;
}  // namespace game

namespace scenes {

/// The layers of the main scene.
enum Layer { kRoomLayer = 0, kUiLayer = 5, kBoardLayer = 8, kClubLayer = 9, kBackdropLayer = 10 };

/// What the builders of the main scene hand to one another. Each adds the pieces that a later one wires up.
struct MainScene {
  // The board.
  engine::Ref<game::LevelManager> board;
  engine::Ref<engine::Object> boardRoot;  ///< Covers the screen while it is shown.

  // The screens.
  engine::Ref<game::UIManager> ui;
  engine::Ref<engine::ui::Button> backToRoom;

  // The room.

  // The club.

  // The daily level.
};

engine::Scene mainScene();

}  // namespace scenes
