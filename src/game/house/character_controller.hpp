#pragma once

#include <vector>

#include "engine/render/mesh_renderer.hpp"

namespace game {

/// Dresses a tube's dancing character in the colour of its liquid.
class CharacterController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Hair;
  std::vector<engine::Ref<engine::MeshRenderer>> MaterialClothes;
  std::vector<engine::TexturePtr> Clothes;
  engine::Ref<engine::MeshRenderer> HairMesh;  ///< Optional.
  int thisHair = 0;

  /// Shows one of `Hair`, in this colour.
  void RandomHair(engine::Color color);
  void ChangeColorHair(engine::Color color);
  /// For a number that has no texture, each renderer draws its own.
  void ChangeColorClothes(int idColor);
};

}  // namespace game
