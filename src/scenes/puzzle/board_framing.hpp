#pragma once

#include <vector>

#include "engine/render/sprite_renderer.hpp"

namespace game {
class LevelManager;
}

namespace scenes {

/// Fits whatever stands on the board into the part of the screen that the HUD leaves free, and puts a shelf under each
/// row. Its object carries the board's camera, whose own local position belongs to the game.
class BoardFraming : public engine::Component {
 public:
  engine::Ref<game::LevelManager> board;
  /// By row.
  std::vector<engine::Ref<engine::SpriteRenderer>> shelves;

  void onLateFrame() override;

 private:
  void placeShelves(const engine::Rect& tubeFeet);
  void frame(const engine::Rect& content);
};

/// The pixels between the HUD's top and bottom bars.
engine::Rect boardArea();

}  // namespace scenes
