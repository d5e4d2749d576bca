#pragma once

#include <memory>

#include "engine/assets/texture.hpp"

namespace engine {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  int drafts = 0;  ///< Sprites shown from a coarser picture than their size asks for.
};

/// Draws the world, and changes nothing in it. It needs a current OpenGL ES 3 context for all its life, and the world
/// only while it draws. The window needs neither depth nor multisampling.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws into its own framebuffer, at the size of the screen.
  DrawStats draw();
  /// Copies the last picture into the window's framebuffer, ready for the swap.
  void present();
  /// Waits until the picture is really there.
  void finish();
  /// The last picture drawn, as it was shown. Draws one first if there is none.
  Bitmap screenshot();
  /// What its framebuffers, textures and atlas take in the graphics driver, by their sizes.
  std::size_t heldBytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
