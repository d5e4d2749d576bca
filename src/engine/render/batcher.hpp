#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shaders.hpp"

namespace engine {

/// How a camera or a canvas sees and lights what it draws.
struct View {
  Mat4 viewProjection{1};
  Rect viewport;  ///< In pixels.
  glm::mat3 facing{1};
  Mat4 space{1};             ///< From the units of a canvas to pixels; the identity for a camera.
  bool hasDepth = false;     ///< Whether it draws solid faces, which hide the meshes behind them,
  bool spritesHide = false;  ///< and the sprites too.
  Vec3 skyLight{1}, groundLight{1};
  std::array<Vec4, Light::kMaxLights> lightPlaces{};
  std::array<Vec3, Light::kMaxLights> lightColors{};
};

/// All that two things must have in common to be drawn in one call.
struct BatchState {
  const Program* program = nullptr;
  const Material* material = nullptr;  ///< Only where the program reads its properties.
  unsigned texture = 0, maskTexture = 0;
  Mat4 model{1}, worldToMask{1};
  Rect clip;
  bool solid = false, testsDepth = false, culls = false;

  bool operator==(const BatchState&) const = default;
};

/// Gathers triangles, already in world space, and hands them to OpenGL when the state changes.
class Batcher {
 public:
  struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;  ///< Premultiplied.
  };

  Batcher() = default;
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  /// Makes what it keeps in the graphics driver, in the context that is current now and for the rest of its life.
  /// Until then it can only rehearse.
  void attachContext();

  View view;
  DrawStats stats;
  PictureCache pictures{[this] { flush(); }};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  /// While it is set, nothing reaches OpenGL, and what is gathered is dropped.
  bool rehearsing = false;

  const Program& program(const ShaderKind& kind);
  /// Notes a program that a rehearsal asks for. It is built before the next batch waits for the workers, and so while
  /// they make the pictures that the rehearsal asked for.
  void willUse(const ShaderKind& kind);
  const BatchState& state() const { return state_; }
  void setState(const BatchState& state);
  void flush();
  void clear(const Rect& area, const Color* color, bool depth);

 private:
  void setUniforms();

  BatchState state_;
  std::map<ShaderKind, Program> programs_;
  std::set<ShaderKind> wanted_;
  unsigned vertexArray_ = 0, buffers_[2] = {};
};

}  // namespace engine
