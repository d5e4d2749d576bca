#pragma once

#include "game/ui/view_manager.hpp"

namespace scenes {

/// The house ad that stands alone and the overlay that waits for an interstitial. Both are made hidden.
void registerAdPopups();

/// The house ad of the popup stack, for the popup manager's list.
GamePlugins::ViewTemplate staticHouseAdTemplate();

}  // namespace scenes
