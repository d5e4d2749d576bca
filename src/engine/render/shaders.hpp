#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Which program draws a batch. Each feature that a batch does not need is left out of its program, since in software
/// every instruction is paid for at every pixel.
struct ShaderKind {
  std::string name;  ///< Empty: the built-in one.
  bool textured = false, masked = false, lit = false;

  auto operator<=>(const ShaderKind&) const = default;
};

class Program {
 public:
  /// One that does not compile ends the game.
  explicit Program(const ShaderKind& kind);
  Program(const Program&) = delete;
  ~Program();

  void use() const;
  /// -1, which OpenGL ignores, for a uniform that the program does not read.
  int uniform(std::string_view name) const;
  bool readsModel() const { return readsModel_; }

 private:
  unsigned id_;
  bool readsModel_;
  mutable std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace engine
