#pragma once

#include <array>
#include <string_view>

#include "engine/scene/object.hpp"

namespace game {

/// The groups in which second looks are raised: tags of slots and of stages.
inline constexpr std::string_view kGroundTag = "ground", kWallTag = "wall", kInTableTag = "intable";

/// Makes a copy of the model for showing among widgets.
void stageModel(const engine::Template& model, engine::Object& mount);

/// One decoration's place in the room.
class SetController : public engine::Component {
 public:
  enum Model { kStageModel, kRoomModel };

  int id = 0;
  int level = 0;
  bool isUpgrade = false, isUnlock = false;

  /// The children of the first look, or their children, are where the room model goes; with none it goes on the look.
  engine::Ref<engine::Object> firstLook, secondLook;
  engine::Ref<engine::Object> rootFX;  ///< Likewise for the effect, with one level of children.
  engine::Template Spawn_FX;
  std::array<engine::Template, 2> mesh;  ///< By `Model`.
  /// Child k is the stage of decoration k, in the claim panel and in the preview. A scene may leave the preview out.
  engine::Ref<engine::Object> MeshSpawn, MeshSpawn_preview;

  void Spawn();
  /// Shows the first look, with its room model, which is made once.
  void ShowDecoretion();
  /// Puts the model on the claim panel's stage of the chosen decoration, and shows that stage alone.
  void showMesh();
  void showMesh_preview();
  /// Changes to the second look, if this is that slot of that group.
  void upGradeWithTag(std::string_view tag, int index);

  void onStart() override { level = 1; }
  void onFrame() override;

 private:
  void spawnUpgradeClone();

  bool placed_ = false;
};

}  // namespace game
