/*
 * Owns an OpenGL framebuffer with its renderbuffers, and copies its colour to another one or to
 * the window. The constructor leaves the new framebuffer bound.
 */
#include "engine/render/framebuffer.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/fatal_error.hpp"

namespace engine {

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
  constexpr GLenum kFormats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
  constexpr GLenum kAttachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glGenFramebuffers(1, &id_);
  glGenRenderbuffers(2, storage_);
  bind();
  // Depth is attached only with samples. With 0, the second renderbuffer has a name but no
  // storage.
  for (int i = 0; i < (samples > 0 ? 2 : 1); ++i) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage_[i]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kFormats[i], size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, kAttachments[i], GL_RENDERBUFFER, storage_[i]);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw platform::FatalError(fmt::format("the graphics driver cannot draw {}x{} pixels", size.x, size.y));
  }
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &id_);
  glDeleteRenderbuffers(2, storage_);
}

void Framebuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id_); }

void Framebuffer::copyTo(const Framebuffer* target) const {
  // A blit is clipped by the scissor test, so an area left from earlier drawing would cut the
  // copy. Afterwards the target remains bound for drawing and this one for reading.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->id_ : 0);
  // Both rectangles are the same, as resolving a multisampled picture requires.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
