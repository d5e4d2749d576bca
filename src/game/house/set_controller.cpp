/*
 * Puts the models of a decoration into the room and onto the stages that present it.
 * LevelDecoration picks the path: at 1 the first look is shown and filled, at 2 upGradeWithTag
 * changes it for the second. onFrame turns the look on show into the unlock and upgrade flags.
 */
#include "game/house/set_controller.hpp"

#include <utility>

#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"

namespace game {
namespace {

using engine::Object;

constexpr int kUiLayer = 5;
/// Slots 12 and 13 are small things on the tables.
constexpr float kTableTopEffectScale = 0.3f;

Object& mountOf(const Object& stage) {
  const bool nested = stage.tag == kInTableTag || stage.tag == kGroundTag;
  return nested ? stage.child(0).child(0) : stage.child(0);
}

}  // namespace

void stageModel(const engine::Template& model, Object& mount) {
  engine::instantiate(model, &mount).setLayerWithChildren(kUiLayer);
}

void SetController::onFrame() {
  // With both looks on or both off there is nothing to tell. The flags are only set here, never
  // cleared.
  if (firstLook->activeSelf() == secondLook->activeSelf()) return;
  (firstLook->activeSelf() ? isUnlock : isUpgrade) = true;
}

void SetController::Spawn() {
  const std::vector<Object*> places = rootFX->children();
  if (places.empty()) engine::instantiate(Spawn_FX, rootFX.get());
  for (Object* place : places) {
    Object& effect = engine::instantiate(Spawn_FX, place);
    if (id == 12 || id == 13) effect.localScale = engine::Vec3(kTableTopEffectScale);
  }
  SoundManager::Instance->PlayOneShot(Sfx::kSpawnDecoration);
}

void SetController::ShowDecoretion() {
  if (PrefsUtils::LevelDecoration() != 1) return;
  firstLook->show();
  secondLook->hide();
  spawnUpgradeClone();
}

void SetController::spawnUpgradeClone() {
  // The models go in at the first call only, so showing the decoration again does not double them.
  if (std::exchange(placed_, true)) return;
  const std::vector<Object*> places = firstLook->children();
  if (places.empty()) engine::instantiate(mesh[kRoomModel], firstLook.get());
  // The first place decides for all. Two places with three children each get six models; two
  // without children get two.
  const bool grouped = !places.empty() && places.front()->childCount() > 0;
  for (Object* place : places) {
    for (Object* mount : grouped ? place->children() : std::vector{place}) engine::instantiate(mesh[kRoomModel], mount);
  }
}

void SetController::showMesh() {
  const int decorationLevel = PrefsUtils::LevelDecoration();
  for (Object* stage : MeshSpawn->children()) {
    if (decorationLevel == 1) {
      stage->setActive(stage->siblingIndex() == PrefsUtils::CurrenselectDeco());
      if (stage->activeSelf()) stageModel(mesh[kStageModel], mountOf(*stage));
    } else if (decorationLevel == 2 && stage->tag == kInTableTag && id == PrefsUtils::currentInTable()) {
      stageModel(mesh[kStageModel], stage->child(1).child(0));
    }
  }
}

void SetController::showMesh_preview() {
  const int next = PrefsUtils::LastDecoration() + 1;
  // After decoration 4, stage 5 gets the preview and stage 4 is hidden. Past the last stage
  // nothing changes.
  if (!MeshSpawn_preview || next < 0 || next >= MeshSpawn_preview->childCount()) return;
  stageModel(mesh[kStageModel], mountOf(MeshSpawn_preview->child(next)));
  if (next > 0) MeshSpawn_preview->child(next - 1).hide();
}

void SetController::upGradeWithTag(std::string_view tag, int index) {
  // Tag and index must both match, so one call can be offered to many controllers.
  if (PrefsUtils::LevelDecoration() != 2 || object().tag != tag || id != index) return;
  firstLook->hide();
  secondLook->show();
  isUpgrade = true;
  level = 2;
}

}  // namespace game
