/*
 * Draws repeatable numbers from a 64-bit state that each call to next() moves on, so the order and
 * number of draws decide what follows.
 */
#include "engine/scene/random.hpp"

#include <cmath>

namespace engine {

// A counter, scrambled by two rounds of multiplying and folding.
std::uint64_t RandomStream::next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93;
  bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93;
  return bits ^ bits >> 32;
}

int RandomStream::range(int first, int end) {
  if (end <= first) return first;
  // Widened to 64 bits, as the distance between two ints can overflow an int. range(-2, 3) has a
  // count of 5 and gives -2 to 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
  return static_cast<int>(first + static_cast<std::int64_t>(next() % count));
}

float RandomStream::range(float low, float high) { return low + (high - low) * (float(next() >> 40) * 0x1p-24f); }

Vec3 RandomStream::onUnitSphere() {
  const float height = range(-1.f, 1.f);
  const float angle = range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
