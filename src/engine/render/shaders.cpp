/*
 * Builds an OpenGL program from text files, with the features of its kind switched by defines in
 * front of the source. The constructor compiles both stages, links them and throws a fatal error
 * with the driver's log if a step fails. Uniform locations are looked up on first use and kept.
 */
#include "engine/render/shaders.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/render/camera.hpp"
#include "platform/fatal_error.hpp"

namespace engine {
namespace {

// Serves shaders and programs alike: `query` and `readLog` must be the pair that belongs to the
// type of `id`.
void check(GLuint id, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
           const ShaderKind& kind) {
  GLint good = 0;
  query(id, status, &good);
  if (good) return;
  std::string text(1024, '\0');
  readLog(id, static_cast<GLsizei>(text.size()), nullptr, text.data());
  std::ranges::replace(text, '\n', ' ');
  throw platform::FatalError(fmt::format("the shader \"{}\" does not compile: {}", kind.name, text.c_str()));
}

void attach(GLuint program, GLenum stage, const ShaderKind& kind, const std::string& body) {
  const std::string source = fmt::format(
      "#version 300 es\nprecision highp float;\n#define PLAIN {:d}\n#define TEXTURED {:d}\n#define MASKED {:d}\n"
      "#define LIT {:d}\n#define MAX_LIGHTS {}\n{}",
      kind.name.empty(), kind.textured, kind.masked, kind.lit, Light::kMaxLights, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: while attached it lives on with the program, so its status
  // can still be read below.
  glDeleteShader(shader);
  check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, kind);
}

std::string shaderFile(std::string_view name) { return loadText(fmt::format("shaders/{}.glsl", name)); }

}  // namespace

Program::Program(const ShaderKind& kind) : id_(glCreateProgram()) {
  attach(id_, GL_VERTEX_SHADER, kind, shaderFile("engine/vertex"));
  attach(id_, GL_FRAGMENT_SHADER, kind,
         shaderFile("engine/fragment") + "#line 1\n" + shaderFile(kind.name.empty() ? "engine/plain" : kind.name));
  glLinkProgram(id_);
  check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, kind);
  readsModel_ = uniform("u_model") >= 0 || uniform("u_inverseModel") >= 0;
}

Program::~Program() { glDeleteProgram(id_); }

void Program::use() const { glUseProgram(id_); }

// A location of -1 is kept too, so an absent uniform is also asked for just once.
int Program::uniform(std::string_view name) const {
  auto found = uniforms_.find(name);
  if (found == uniforms_.end())
    found = uniforms_.emplace(name, glGetUniformLocation(id_, std::string(name).c_str())).first;
  return found->second;
}

}  // namespace engine
