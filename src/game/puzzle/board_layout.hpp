#pragma once

#include <optional>

#include "engine/math.hpp"

// Where the tubes of a board stand.
namespace game {

inline constexpr float kNarrowScreenOrtho = 9, kWideScreenOrtho = 10.3f;
inline constexpr int kMostTubes = 16;

struct TubePlace {
  float x = 0;
  int row = 0;
  float spacing = 0;   ///< 0 for a tube that stands alone.
  bool small = false;  ///< The board is so crowded that its tubes shrink.
};

/// Nothing on a board of more than `kMostTubes`. `ortho` is the width class of the screen.
std::optional<TubePlace> tubePlace(int id, int tubeCount, float ortho);
engine::Vec3 goalPlace(int index, int goalCount);

}  // namespace game
