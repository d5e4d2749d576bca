#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/window.hpp"

namespace app {

struct GameOptions {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<platform::desktop::WindowSize> size;
};

/// Runs the game in a window until that is closed. Throws `FatalError` when it cannot start or go on.
void playOnDesktop(const GameOptions& options);

}  // namespace app
