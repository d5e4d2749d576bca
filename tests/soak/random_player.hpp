#pragma once

#include <cstdint>
#include <filesystem>

namespace test::soak {

struct PlayOptions {
  double minutes = 10;         ///< Of game time.
  bool trace = false;          ///< Prints each action before it is taken.
  bool draw = false;           ///< Draws every frame, as a player's screen does; otherwise none but a `shot`.
  std::filesystem::path shot;  ///< Where the screen is saved at a fault, if anywhere.
};

/// How long a seed may take in real time before it counts as hung: its game time at a pace that allows for drawing
/// every frame in software and for a sanitizer, on a busy machine, and more besides for the starts and the way on.
unsigned hangSecondsOf(const PlayOptions& options);

/// Plays at random from a random save, with every check after every action, and then wins a level to show that there
/// is a way on. Throws at the first fault. A seed always plays the same way.
void playAtRandom(std::uint64_t seed, const PlayOptions& options);

}  // namespace test::soak
