/*
 * Finds the nearest enabled box on a ray by testing every box in the world's roster whose layer is
 * asked for. Each test happens in the box's own space, where its faces are aligned with the axes,
 * so turned and scaled boxes need no special case.
 */
#include "engine/scene/collider.hpp"

#include "engine/scene/stage.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

/// Narrows the stretch of the ray that lies between each pair of faces, in the box's own space.
std::optional<RayHit> hit(BoxCollider& box, const Ray& ray) {
  const Mat4 toWorld = box.object().worldMatrix();
  // A box scaled to nothing along an axis has no inverse, and is never hit.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 origin = transformPoint(toLocal, ray.origin) - box.center;
  // Deliberately not normalized, so that `enter` stays a distance in the world. For a unit box
  // scaled by 2 and a ray from z = -5 along z, the local origin is -2.5 and the direction 0.5,
  // which gives (-0.5 + 2.5) / 0.5 = 4.
  const Vec3 direction(toLocal * Vec4(ray.direction, 0));

  // Stays negative when the ray starts inside the box or has it behind, which the last test
  // rejects.
  float enter = -1, leave = std::numeric_limits<float>::infinity();
  Vec3 normal(0);
  for (int axis = 0; axis < 3; ++axis) {
    const float half = std::abs(box.size[axis]) / 2;
    // Parallel to these faces: the ray is between them all the way or not at all, and dividing
    // would fail.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0 ? -1.f : 1.f;
    const float near = (side * half - origin[axis]) / direction[axis];
    leave = std::min(leave, (-side * half - origin[axis]) / direction[axis]);
    if (near > enter) {
      enter = near;
      normal = Vec3(toWorld[axis]) * side;
    }
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  return RayHit{box, ray.at(enter), glm::normalize(normal), enter};
}

}  // namespace

void BoxCollider::onEnable() { perWorld<Roster<BoxCollider>>().join(this); }

void BoxCollider::onDisable() { perWorld<Roster<BoxCollider>>().leave(this); }

std::optional<RayHit> raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  if (ray.direction == Vec3(0)) return std::nullopt;
  // Unit length makes `distance` comparable with `maxDistance` and between boxes.
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::optional<RayHit> nearest;
  for (BoxCollider* box : perWorld<Roster<BoxCollider>>().members) {
    if (!(layers & layerBit(box->object().layer))) continue;
    const std::optional<RayHit> found = hit(*box, unit);
    if (found && found->distance <= maxDistance && (!nearest || found->distance < nearest->distance)) nearest = found;
  }
  return nearest;
}

}  // namespace engine
