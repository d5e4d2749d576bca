#pragma once

#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

/// Varies a costume when it first runs. Of several flags the first one counts.
class RandomClothes : public engine::Component {
 public:
  std::vector<engine::TexturePtr> textClothes;
  std::vector<engine::Ref<engine::MeshRenderer>> MeshClothes;
  engine::Ref<engine::MeshRenderer> MeshHair;
  std::vector<engine::Ref<engine::Object>> girlHair;
  bool isSanta = false, isSquid1 = false, isSquid2 = false, isWitch = false, isGirl = false;

  void onStart() override;

 private:
  void changeClothes();
  void dyeHair();
  void changeHairStyle();
};

/// A disco light.
class RandomColor : public engine::Component {
 public:
  engine::Ref<engine::Light> light;

  void PlayRandomcolor() { start(cycle()); }

  void onEnable() override { PlayRandomcolor(); }

 private:
  engine::Routine cycle();
};

/// Switches on one of several avatars.
class RandomPlayer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Character;

  void onCreate() override;
};

}  // namespace game
