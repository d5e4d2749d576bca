#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math.hpp"

namespace engine {

/// A stream of draws that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t next();
  /// `end` is left out; an empty range gives `first`.
  int range(int first, int end);
  float range(float low, float high);
  Vec3 onUnitSphere();

 private:
  std::uint64_t state_;
};

/// The world's draws, from its seed.
namespace Random {

RandomStream& stream();
/// For what only decorates, so that a change of art does not change how a seed plays.
RandomStream& cosmetic();

inline int range(int first, int end) { return stream().range(first, end); }
inline float range(float low, float high) { return stream().range(low, high); }
inline float value() { return range(0.f, 1.f); }

/// Throws for an empty list.
template <class List>
auto& pick(List& list) {
  return list.at(range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace engine
