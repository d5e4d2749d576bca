#pragma once

#include <array>
#include <vector>

#include "game/house/decorations.hpp"
#include "scenes/room/modelling.hpp"

namespace scenes::room {

enum class Mounting { Floor, Wall, TableTop };

struct Decoration {
  const char* name;
  void (*fill)(Object&);
  Mounting mounting;
  std::vector<Spot> spots;     ///< A copy stands at each. The camera visits the first.
  Vec3 portrait{-16, -22, 0};  ///< How it is turned in its pictures: tipped by x, after y.
};

inline constexpr int kExtraTables = 0, kLongChair = 1;

/// By slot, from the cheapest to the dearest.
const std::array<Decoration, game::decorations::kCount>& catalog();

/// A new child that shows the decoration in its portrait pose, centred and as large as fits `size`.
Object& addPortrait(Object& parent, const Decoration& decoration, Vec2 size);

}  // namespace scenes::room
