/*
 * Rebuilds a ribbon mesh in each late frame in which the pouring stream shows. The stream gives
 * the stretch to draw, from `tail` to `head`, as shares of a course fixed by the lip and the
 * target's liquid. Joints are sampled along that course in world space and then taken into this
 * object's space. The end comes from the target's `TubeLook`, so the target must carry one.
 */
#include "scenes/puzzle/stream_look.hpp"

#include "game/puzzle/pour_stream.hpp"
#include "game/puzzle/tube.hpp"
#include "scenes/puzzle/tube_look.hpp"

namespace scenes {
namespace {

using engine::Vec2;

constexpr int kSegments = 14;
constexpr float kCurlShare = 0.5f;  ///< Of the segments.
constexpr float kCurlDrop = 0.7f, kLeastReach = 0.1f, kStartInside = 0.16f;
constexpr float kHalfWidth = 0.085f;

/// The way of the stream, from 0 just inside the mouth to 1 on the surface.
struct Course {
  Vec2 start, corner;
  float surface;

  // A quadratic curve up to `kCurlShare`, then a straight fall. Both halves give `curlEnd` at 0.5,
  // so they join without a gap; 0.75 lies halfway from there to the surface.
  Vec2 at(float share) const {
    const Vec2 curlEnd{corner.x, corner.y - kCurlDrop};
    if (share > kCurlShare) return {corner.x, std::lerp(curlEnd.y, surface, (share - kCurlShare) / (1 - kCurlShare))};
    const float t = share / kCurlShare;
    return glm::mix(glm::mix(start, corner, t), glm::mix(corner, curlEnd, t), t);
  }
};

}  // namespace

void StreamLook::onLateFrame() {
  const float head = stream->head(), tail = stream->tail();
  ribbon->setEnabled(stream->isPlaying() && stream->target && head > tail);
  if (!ribbon->enabled()) return;

  const game::Tube& target = *stream->target;
  const Vec2 lip = object().position();
  const float side = object().parent()->localPosition.x > 0 ? 1 : -1;
  // The least reach keeps the curl bending outward even when the target is right below the lip or
  // behind it.
  const float reach = std::max(side * (target.worldHome().x - lip.x), kLeastReach);
  const float halfWidth = kHalfWidth * (0.45f + 0.55f * std::sqrt(stream->flow()));
  const Course course{lip + Vec2(-side * kStartInside, halfWidth * 0.6f), lip + Vec2(side * reach, halfWidth * 1.6f),
                      target.object().require<TubeLook>().surfaceHeight() - 0.02f};

  const engine::Mat4 toLocal = glm::inverse(object().worldMatrix());
  auto mesh = std::make_shared<engine::Mesh>();
  for (int joint = 0; joint <= kSegments; ++joint) {
    const float share = std::lerp(tail, head, static_cast<float>(joint) / kSegments);
    const Vec2 centre = course.at(share), along = glm::normalize(course.at(share + 0.01f) - centre);
    // It thins as it gathers speed.
    const Vec2 across = Vec2(-along.y, along.x) * halfWidth * (1.15f - 0.4f * share);
    for (const float edge : {-1.f, 1.f}) {
      const engine::Vec3 corner(centre + across * edge, object().position().z);
      mesh->vertices.push_back({.position = engine::transformPoint(toLocal, corner), .uv = {edge, share}});
    }
    const auto next = static_cast<std::uint32_t>(2 * joint);
    // Each joint adds two vertices, so joint 1 closes the quad 0 to 3 with the triangles 0, 1, 2
    // and 1, 3, 2.
    if (joint > 0) mesh->blended.insert(mesh->blended.end(), {next - 2, next - 1, next, next - 1, next + 1, next});
  }
  mesh->updateBounds();
  ribbon->mesh = std::move(mesh);
  ribbon->color = stream->color;
}

}  // namespace scenes
