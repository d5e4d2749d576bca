#pragma once

#include <functional>

#include "engine/assets/texture.hpp"
#include "engine/ref.hpp"

namespace engine {

/// Hands `receiver` the screen as it is next drawn, opaque, in the frame after that. Never, while nothing draws.
void captureScreen(Callback<TexturePtr> receiver);

/// For the renderer, once it has drawn. `readScreen` is called only when someone waits.
void serveScreenCaptures(const std::function<Bitmap()>& readScreen);

}  // namespace engine
