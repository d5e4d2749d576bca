#pragma once

#include "engine/scene/object.hpp"

namespace scenes {

/// The downloads, the platform facade and the game services.
void addPlatformServices(engine::Object& services);
/// The app shell, with its canvases and the templates of its popups.
void addShell(engine::Object& services);

// The parts of `addShell`.
void registerSplash();
void registerShellPopups();
void registerViewManagers();

}  // namespace scenes
