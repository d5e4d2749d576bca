/*
 * Helpers for dressing avatars at random: colours, shared materials and a choice among objects.
 * Only the materials are kept between calls, in one map for each world.
 */
#include "game/house/wardrobe.hpp"

#include <map>

#include "engine/engine.hpp"

namespace game::wardrobe {
namespace {

struct Materials : std::map<engine::TexturePtr, engine::MaterialPtr> {};

}  // namespace

engine::Color randomColor() {
  const float hue = engine::Random::value();
  const float brightness = engine::Random::range(0.5f, 1.f);
  // Each channel is a wave over the hue, shifted by a third. Hue 0 gives 3, 1 and 1, which after
  // the subtraction and the clamp is pure red.
  const engine::Vec3 wheel = glm::abs(glm::fract(hue + engine::Vec3(0, 2, 1) / 3.f) * 6.f - 3.f);
  return {glm::clamp(wheel - 1.f, 0.f, 1.f) * brightness, 1};
}

void wear(engine::MeshRenderer& renderer, const engine::TexturePtr& texture) {
  // The first to wear a texture finds an empty entry and fills it; later wearers get the same
  // material, so changing it changes them all.
  engine::MaterialPtr& material = engine::perWorld<Materials>()[texture];
  if (!material) {
    material = engine::makeMaterial();
    material->mainTexture = texture;
  }
  renderer.material = material;
}

int showOneOf(const std::vector<engine::Ref<engine::Object>>& objects) {
  const int chosen = engine::Random::range(0, static_cast<int>(objects.size()));
  for (const auto& object : objects) object->setActive(object == objects.at(chosen));
  return chosen;
}

void dye(engine::Object& hair, engine::Color color) {
  if (auto* renderer = hair.getInChildren<engine::MeshRenderer>()) renderer->color = color;
}

}  // namespace game::wardrobe
