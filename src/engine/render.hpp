#pragma once

#include "engine/assets/resources.hpp"
#include "engine/render/ahead.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
