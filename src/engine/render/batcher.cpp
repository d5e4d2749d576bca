/*
 * Collects triangles that share one BatchState and sends them to OpenGL as a single draw call.
 * Callers fill `vertices` and `indices`; setState flushes them before it takes a different state,
 * so a batch is drawn with the state it was gathered under. The view is read only at the flush, so
 * a change to `view` while triangles are waiting affects those too.
 */
#include "engine/render/batcher.hpp"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/scene/time.hpp"

namespace engine {
namespace {

// Beyond an hour a float is too coarse for smooth motion.
constexpr double kTimePeriod = 3600;

// Rounds both edges and not the size, so that areas which share an edge still meet. From 10.4 with
// width 5.2 the high edge is 15.6, which gives pixels 10 to 16.
void setScissor(const Rect& area) {
  const glm::ivec2 low = glm::round(area.low()), size = glm::ivec2(glm::round(area.high())) - low;
  glScissor(low.x, low.y, size.x, size.y);
}

void setSwitch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

void Batcher::attachContext() {
  if (vertexArray_) return;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(2, buffers_);
  // The vertex array and both buffers stay bound from here on: flush uploads and draws without
  // binding them again.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  std::size_t offset = 0;
  GLuint location = 0;
  // These counts must follow the order of the members of Vertex: position, normal, uv, colour.
  // They give byte offsets 0, 12, 24 and 32, and locations 0 to 3.
  for (const int floats : {3, 3, 2, 4}) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    offset += floats * sizeof(float);
  }
  // The source factor is one because colours arrive already multiplied by their alpha. A colour
  // with alpha 0 therefore adds its light and hides nothing.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  pictures.attachContext();
}

Batcher::~Batcher() {
  if (!vertexArray_) return;
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Builds the program on first use. Map entries do not move when others are added, so BatchState
// can hold a pointer to one.
const Program& Batcher::program(const ShaderKind& kind) { return programs_.try_emplace(kind, kind).first->second; }

void Batcher::willUse(const ShaderKind& kind) {
  if (!programs_.contains(kind)) wanted_.insert(kind);
}

void Batcher::setState(const BatchState& state) {
  if (state == state_) return;
  flush();
  state_ = state;
}

void Batcher::setUniforms() {
  const Program& shader = *state_.program;
  shader.use();
  glUniformMatrix4fv(shader.uniform("u_viewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
  glUniformMatrix4fv(shader.uniform("u_worldToMask"), 1, GL_FALSE, &state_.worldToMask[0][0]);
  glUniform3fv(shader.uniform("u_skyLight"), 1, &view.skyLight.x);
  glUniform3fv(shader.uniform("u_groundLight"), 1, &view.groundLight.x);
  glUniform4fv(shader.uniform("u_lightPlace"), Light::kMaxLights, &view.lightPlaces[0].x);
  glUniform3fv(shader.uniform("u_lightColor"), Light::kMaxLights, &view.lightColors[0].x);
  // The remainder is taken in double, before the cast loses precision: 3601.5 seconds becomes 1.5.
  glUniform1f(shader.uniform("u_time"), static_cast<float>(std::fmod(Time::now(), kTimePeriod)));
  if (shader.readsModel()) {
    const Mat4 inverse = glm::inverse(state_.model);
    glUniformMatrix4fv(shader.uniform("u_model"), 1, GL_FALSE, &state_.model[0][0]);
    glUniformMatrix4fv(shader.uniform("u_inverseModel"), 1, GL_FALSE, &inverse[0][0]);
  }

  // Uploading a texture binds it, so all are fetched before any is bound.
  std::vector<std::pair<int, unsigned>> samplers{{shader.uniform("u_texture"), state_.texture},
                                                 {shader.uniform("u_mask"), state_.maskTexture}};
  if (state_.material) {
    for (const auto& [name, value] : state_.material->properties) {
      const int location = shader.uniform(name);
      // The program does not read this name. Skipping it here also avoids fetching a texture that
      // nothing would sample.
      if (location < 0) continue;
      if (const auto* number = std::get_if<float>(&value)) glUniform1f(location, *number);
      if (const auto* vector = std::get_if<Vec4>(&value)) glUniform4fv(location, 1, &vector->x);
      if (const auto* texture = std::get_if<TexturePtr>(&value)) {
        samplers.emplace_back(location, *texture ? pictures.texture(*texture) : 0);
      }
    }
  }
  int unit = 0;
  for (const auto& [location, texture] : samplers) {
    if (location < 0) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(location, unit++);
  }
}

void Batcher::flush() {
  if (rehearsing) {
    vertices.clear();
    indices.clear();
    return;
  }
  for (const ShaderKind& kind : std::exchange(wanted_, {})) program(kind);
  pictures.finishJobs();
  // The programs and pictures above are seen to even when there is nothing to draw.
  if (indices.empty()) return vertices.clear();
  setUniforms();
  glViewport(int(view.viewport.x), int(view.viewport.y), int(view.viewport.width), int(view.viewport.height));
  setScissor(state_.clip);
  setSwitch(GL_SCISSOR_TEST, state_.clip != view.viewport);
  setSwitch(GL_BLEND, !state_.solid);
  setSwitch(GL_DEPTH_TEST, state_.testsDepth);
  setSwitch(GL_CULL_FACE, state_.culls);
  // What blends leaves the depth buffer alone, so it cannot hide what is drawn after it.
  glDepthMask(state_.solid);

  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(indices.size() / 3);
  vertices.clear();
  indices.clear();
}

void Batcher::clear(const Rect& area, const Color* color, bool depth) {
  if (rehearsing) return;
  // What was gathered earlier must reach the target before the clear, or it would be drawn on top
  // of it.
  flush();
  setScissor(area);
  glEnable(GL_SCISSOR_TEST);
  // glClear obeys the depth mask, which a blended batch leaves off, and the scissor, which limits
  // it to `area`.
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, 1);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace engine
