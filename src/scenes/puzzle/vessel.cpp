#include "scenes/puzzle/vessel.hpp"

#include <algorithm>

namespace scenes {
namespace {

using engine::Vec2;

constexpr float kOutlineTolerance = 0.012f;
/// A bottle would have to stand on its head to lose its last drop; nobody misses that.
constexpr float kDeepestTilt = 112;

/// The x in `low`..`high` at which a rising function reaches `target`.
template <class Function>
float solve(float low, float high, float target, Function rising) {
  constexpr int kHalvings = 14;
  for (int step = 0; step < kHalvings; ++step) {
    const float middle = (low + high) / 2;
    (rising(middle) < target ? low : high) = middle;
  }
  return (low + high) / 2;
}

glm::mat2 tipping(float tilt) {
  const float sine = std::sin(glm::radians(tilt)), cosine = std::cos(glm::radians(tilt));
  return {cosine, -sine, sine, cosine};
}

/// From the top down.
std::vector<Vec2> rightWall(const engine::Bitmap& mask, const engine::Rect& frame) {
  std::vector<Vec2> wall;
  for (int row = 0; row < mask.height; ++row) {
    float covered = 0;
    for (int column = 0; column < mask.width; ++column) covered += mask.pixel(column, row).a;
    const float y = frame.high().y - (row + 0.5f) / mask.height * frame.height;
    if (covered > 1) wall.emplace_back(covered / mask.width * frame.width / 2, y);
  }
  return wall;
}

/// Keeps the points of `wall` after `first`, up to `last`, that its shape depends on.
void simplify(const std::vector<Vec2>& wall, int first, int last, std::vector<Vec2>& kept) {
  const Vec2 along = glm::normalize(wall[last] - wall[first]);
  int farthest = first;
  float greatest = kOutlineTolerance;
  for (int index = first + 1; index < last; ++index) {
    const float distance = std::abs(glm::dot(wall[index] - wall[first], Vec2(-along.y, along.x)));
    if (distance > greatest) std::tie(farthest, greatest) = std::pair(index, distance);
  }
  if (farthest == first) return kept.push_back(wall[last]);
  simplify(wall, first, farthest, kept);
  simplify(wall, farthest, last, kept);
}

}  // namespace

Vessel::Vessel(const engine::Bitmap& mask, const engine::Rect& frame) {
  const std::vector<Vec2> wall = rightWall(mask, frame);
  outline_ = {wall.at(0)};
  simplify(wall, 0, static_cast<int>(wall.size()) - 1, outline_);
  for (auto index = std::ssize(outline_) - 1; index >= 0; --index) outline_.push_back(outline_[index] * Vec2(-1, 1));
}

// Each edge adds the strip between itself and the axis, as far as it is under the plane.
Vessel::Slice Vessel::sliceAt(float height, float tilt) const {
  const glm::mat2 turn = tipping(tilt);
  Slice slice{.left = INFINITY, .right = -INFINITY};
  Vec2 previous = turn * outline_.back();
  for (const Vec2 point : outline_) {
    Vec2 from = previous, to = previous = turn * point;
    if (from.y >= height && to.y >= height) continue;
    if (from.y >= height || to.y >= height) {
      const Vec2 crossing = glm::mix(from, to, (height - from.y) / (to.y - from.y));
      (from.y >= height ? from : to) = crossing;
      slice.left = std::min(slice.left, crossing.x);
      slice.right = std::max(slice.right, crossing.x);
    }
    slice.volume += (from.x + to.x) / 2 * (from.y - to.y);
  }
  if (slice.left > slice.right) slice.left = slice.right = 0;
  return slice;
}

float Vessel::volumeAt(float height) const { return sliceAt(height, 0).volume; }

Vessel::Surface Vessel::surface(float volume, float tilt) const {
  const float reach = lip().y + 1;
  const float height = solve(-reach, reach, volume, [&](float level) { return sliceAt(level, tilt).volume; });
  const Slice slice = sliceAt(height, tilt);
  return {height, slice.left, slice.right};
}

float Vessel::spillTilt(float volume) const {
  return solve(0, kDeepestTilt, -volume, [&](float tilt) { return -sliceAt((tipping(tilt) * lip()).y, tilt).volume; });
}

}  // namespace scenes
