#pragma once

#include <vector>

#include "sound.hpp"

namespace synth {

// One file to write. The names are those by which the game asks for its sounds.
struct Clip {
  const char* name;
  Sound (*make)();
  double peak;  // dB; this column is the game's mix
};

std::vector<Clip> effectClips();
std::vector<Clip> musicClips();

}  // namespace synth
