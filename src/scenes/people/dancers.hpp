#pragma once

#include <vector>

#include "engine/scene/object.hpp"

namespace scenes {

/// In the order of the tube skins that have a character.
enum class Costume { Party, Santa, Witch, Squid };
inline constexpr int kCostumes = 4;

/// A new child "Character" for a completed tube: a person with a `CharacterController`, who dances whenever shown.
/// `colors` holds the colour of the clothes for each colour number. It faces the board's camera (-z), stands on its
/// origin, and is `kPersonHeight` tall before its hat. It is lit: the camera needs bright sky light or a sun.
engine::Object& addTubeDancer(engine::Object& parent, Costume costume, const std::vector<engine::Color>& colors);

/// A dancer for the club's stage, who picks the colours of the costume afresh each time.
engine::Template stageDancer(Costume costume);

}  // namespace scenes
