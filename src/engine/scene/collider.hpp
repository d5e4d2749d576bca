#pragma once

#include <limits>
#include <optional>

#include "engine/scene/object.hpp"

namespace engine {

/// A box that rays can hit while it is enabled.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0)) : size(boxSize), center(boxCenter) {}

  Vec3 size;
  Vec3 center;

  Vec3 worldCenter() const { return transformPoint(object().worldMatrix(), center); }

  void onEnable() override;
  void onDisable() override;
};

struct RayHit {
  Ref<BoxCollider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// The nearest hit. A box that the ray starts inside is not hit.
std::optional<RayHit> raycast(const Ray& ray, LayerMask layers = kAllLayers,
                              float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace engine
