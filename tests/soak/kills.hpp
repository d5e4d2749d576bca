#pragma once

#include <cstdint>

namespace test::soak {

/// Lets a process win, draw, buy or download, as the seed chooses, and ends it with SIGKILL in the middle. Then starts
/// the game on what it left behind, and throws if anything is lost, half written or unplayable. The moment is one of
/// real time, so a seed does not repeat exactly.
void killAndRestart(std::uint64_t seed, bool trace = false);

}  // namespace test::soak
