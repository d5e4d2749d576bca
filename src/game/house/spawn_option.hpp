#pragma once

#include <vector>

#include "engine/ui/label.hpp"

namespace game {

/// Builds the picker's thumbnails when it is first opened. It shares its object with the `dragGrid`.
class spawnOption : public engine::Component {
 public:
  /// How a thumbnail holds its model, in canvas units and degrees.
  struct Pose {
    engine::Vec3 offset;
    float scale;
    engine::Vec3 rotation;
  };
  static const Pose& poseOf(int decoration);

  std::vector<engine::Template> mesh;  ///< By decoration.
  engine::Template origin;             ///< A thumbnail; the first child of its first child holds the model.
  engine::Ref<engine::Object> root;
  engine::Ref<engine::ui::Label> txtPrice;

  bool isInit = false;
  int id = 0;  ///< The thumbnails built so far.
  int tabCount = 0;

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
};

}  // namespace game
