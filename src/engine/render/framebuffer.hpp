#pragma once

#include "engine/math.hpp"

namespace engine {

/// A picture to draw into, off the screen.
class Framebuffer {
 public:
  /// With samples it is multisampled and has depth, for solid faces; with 0 it has neither.
  Framebuffer(glm::ivec2 size, int samples);
  Framebuffer(const Framebuffer&) = delete;
  ~Framebuffer();

  glm::ivec2 size() const { return size_; }
  void bind() const;
  /// To the window's when `target` is null.
  void copyTo(const Framebuffer* target) const;

 private:
  glm::ivec2 size_;
  unsigned id_ = 0, storage_[2] = {};
};

}  // namespace engine
