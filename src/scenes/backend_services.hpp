#pragma once

#include "engine/scene/object.hpp"

namespace scenes {

/// The web client, the analytics facade and the attribution services, with the account keys of the settings.
void addBackendServices(engine::Object& services);

}  // namespace scenes
