#pragma once

#include "engine/scene/object.hpp"

namespace scenes {

/// The analytics facade and the attribution services, with the account keys of the settings.
void addAnalytics(engine::Object& services);

}  // namespace scenes
