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
  /// Four bytes a pixel for colour, and as many for depth, in each sample.
  std::size_t bytes() const { return std::size_t(size_.x) * size_.y * 4 * (samples_ > 0 ? 2 * samples_ : 1); }
  void bind() const;
  /// To the window's when `target` is null.
  void copyTo(const Framebuffer* target) const;

 private:
  glm::ivec2 size_;
  int samples_;
  unsigned id_ = 0, storage_[2] = {};
};

}  // namespace engine
