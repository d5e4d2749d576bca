/*
 * Keeps receivers waiting per world until a frame has been drawn, then reads the screen once and
 * posts them all the same texture.
 */
#include "engine/render/screen_capture.hpp"

#include "engine/scene/world.hpp"

namespace engine {
namespace {

struct Receivers : std::vector<Callback<TexturePtr>> {};

}  // namespace

void captureScreen(Callback<TexturePtr> receiver) { perWorld<Receivers>().push_back(std::move(receiver)); }

void serveScreenCaptures(const std::function<Bitmap()>& readScreen) {
  if (perWorld<Receivers>().empty()) return;
  const TexturePtr picture = makeTexture(readScreen());
  // Emptied first, so a later request waits for another picture.
  for (const auto& receiver : std::exchange(perWorld<Receivers>(), {})) {
    postToMainThread(unowned([receiver, picture] { receiver(picture); }));
  }
}

}  // namespace engine
