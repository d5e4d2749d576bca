#pragma once

#include "engine/assets/texture.hpp"

struct SDL_Surface;

namespace engine {

/// Copies the surface's pixels and frees it. Empty for a null surface.
Bitmap takeSurface(SDL_Surface* surface);

}  // namespace engine
