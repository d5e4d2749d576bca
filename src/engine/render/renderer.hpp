#pragma once

#include <memory>

#include "engine/assets/texture.hpp"

namespace engine {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  int drafts = 0;  ///< Sprites shown from a coarser picture than their size asks for.
};

/// Draws the world, and changes nothing in it. From its first draw on it needs a current OpenGL ES 3 context for the
/// rest of its life, and the world only while it draws or rehearses. The window needs neither depth nor multisampling.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Goes through the frame as a draw would, and has its pictures made, without drawing. It needs no context, so that
  /// the first frame's pictures can be made while the window opens.
  void rehearse();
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
