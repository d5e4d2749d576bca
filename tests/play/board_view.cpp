/*
 * Builds a snapshot of the running puzzle for the tests: with no level manager it is blank, with
 * the board hidden it holds just the win state, and otherwise each tube is placed on the screen.
 */
#include "play/board_view.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/collider.hpp"
#include "engine/ui/inspect.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "play/driver.hpp"

namespace test {

BoardView viewBoard() {
  const auto board = game::LevelManager::Instance;
  if (!board) return {};

  BoardView view;
  view.won = game::GameManager::Instance->IsWin || game::GameManager::Instance->IsWinDaily;
  if (!board->TubeInLevel->activeInHierarchy()) return view;
  const engine::ui::TapMap widgets;
  for (const auto& tube : board->tubes) {
    const engine::Vec2 pixel = board->Camre2D->worldToScreen(tube->collider->worldCenter());
    // A button over the tube's centre, or another tube found there first, makes it unreachable.
    const bool reachable = board->takesTaps() && !widgets.at(pixel) && board->tubeAt(pixel) == tube.get();
    view.tubes.push_back({tube->tubeColors, fromTopLeft(pixel), reachable});
    view.busy |= tube->isMoving;
  }
  return view;
}

}  // namespace test
