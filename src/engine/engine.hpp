#pragma once

// What nearly every behaviour needs. Widgets are in engine/ui.hpp, and what shows in the world in engine/render.hpp.
#include "engine/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/random.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
