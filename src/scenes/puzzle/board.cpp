/*
 * Builds the puzzle's object tree: the game components sit on the top object, and beneath it come
 * the backdrops, the camera rig, the tube and goal groups, the shelves and the tutorial hand. The
 * board receives references to these parts as they are made. The camera must exist before the
 * tutorial hand, which dereferences it, and the framing before the shelves, which register with
 * it.
 */
#include "scenes/puzzle/board.hpp"

#include "engine/render.hpp"
#include "engine/tween/animator.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/load_level.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/puzzle/backdrops.hpp"
#include "scenes/puzzle/board_framing.hpp"
#include "scenes/puzzle/tube_look.hpp"
#include "scenes/puzzle/tube_templates.hpp"
#include "scenes/screens/tutorial_hand.hpp"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec3;

/// The layouts centre on this x. Pours choose their side by the world's origin, which must be the middle.
constexpr float kLayoutMiddle = 2.5f;
constexpr float kGoalScale = 0.36f;
// Shelves are made for this many rows; a further row of tubes would stand without one.
constexpr int kRows = 2;

BoardFraming& addCamera(Object& root, game::LevelManager& board) {
  auto& framing = root.addChild("CameraRig").add<BoardFraming>();
  framing.board = board;

  Object& eye = framing.object().addChild("Camre2D", {0, 2, -10});
  eye.tag = engine::kMainCameraTag;
  auto& camera = eye.add<engine::Camera>();
  camera.order = kBackdropCameraOrder + 1;
  // The camera and the board's layerMask take the same mask, so both refer to one layer.
  camera.layers = board.layerMask = engine::layerBit(kBoardLayer);
  camera.orthographic = true;
  camera.farPlane = 30;
  camera.skyLight = {0.82f, 0.8f, 0.86f, 1};
  camera.groundLight = {0.58f, 0.52f, 0.62f, 1};
  board.Camre2D = camera;

  Object& sun = root.addChild("DancersLight");
  sun.localRotation = engine::euler(25, 25, 0);
  sun.add<engine::Light>().intensity = 0.45f;
  return framing;
}

Object& addGoalGroup(Object& level) {
  using Clip = engine::AnimationClip;
  // The scale shrinks the layout's middle too, so the offset shrinks with it: a goal at x 2.5
  // lands on 2.5 * 0.36 - 0.9 = 0.
  Object& goals = level.addChild("Goals", {-kLayoutMiddle * kGoalScale, 0, 0});
  goals.localScale = Vec3(kGoalScale);
  auto& animator = goals.add<engine::Animator>();
  Clip appear{.name = "appear", .length = 0.4f};
  appear.tracks = {{"", Clip::Channel::Scale, {{0, Vec3(0.6f)}, {appear.length, Vec3(1), engine::Ease::OutBack}}}};
  animator.defaultState = appear.name;
  animator.add(std::move(appear));
  return goals;
}

void addShelves(Object& level, BoardFraming& framing) {
  for (int row = 0; row < kRows; ++row) {
    auto& shelf = engine::addSprite(level, "Shelf", "board/shelf", Vec3(0), {6, 1.2f}, kShelfOrder);
    // With the pivot on the middle of the top edge, a shelf placed at the height of the tubes'
    // feet hangs below them.
    shelf.pivot = {0.5f, 1};
    // The index in this list is the row number that placeShelves() multiplies by the row distance.
    framing.shelves.push_back(shelf);
  }
}

}  // namespace

void buildBoard(MainScene& scene) {
  Object& puzzle = Object::create("Puzzle");
  puzzle.layer = kBoardLayer;
  puzzle.add<game::GameManager>();
  auto& board = puzzle.add<game::LevelManager>();
  puzzle.add<game::LoadLevel>();
  addTubeTemplates(board);

  Object& root = puzzle.addChild("Board");
  addBackdrops(root, board);
  BoardFraming& framing = addCamera(root, board);

  Object& level = root.addChild("TubeInLevel");
  board.TubeInLevel = level;
  board.tubeGroup = level.addChild("Tubes", {-kLayoutMiddle, 0, 0});
  board.goalGroup = addGoalGroup(level);
  addShelves(level, framing);

  board.tutTap = level.addChild("tutTap");
  addTutorialHand(board.tutTap->addChild("Fingertip", {0, 1.2f, 0}), *board.Camre2D).show();

  scene.board = board;
  scene.boardRoot = root;
}

}  // namespace scenes
