#pragma once

#include "engine/math.hpp"

namespace engine {

/// Colour and depth to draw into, off the screen.
class Framebuffer {
 public:
  /// 0 samples is no multisampling.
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
