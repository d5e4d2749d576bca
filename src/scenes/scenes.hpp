#pragma once

namespace scenes {

inline constexpr int kBootScene = 0;  ///< The services, which outlive it.
inline constexpr int kMainScene = 1;  ///< The room, the club, the board and their screens.

/// Registers both scenes and every template with the world, and loads the first.
void startGame();

}  // namespace scenes
