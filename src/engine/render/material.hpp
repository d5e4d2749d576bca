#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/texture.hpp"

namespace engine {

/// How a mesh or sprite is painted. Things without a material, or sharing one, are drawn in one call.
///
/// `shader` names assets/shaders/<shader>.glsl, which defines `vec4 shade()`, the premultiplied colour of a pixel, and
/// declares a uniform for each named property that it reads. It may use:
///   v_uv      the texture coordinate, after tiling and offset (0 to 1 over a sprite, from its lower left)
///   v_color   the premultiplied tint, lit where the mesh is lit
///   v_world   the position in the world
///   u_texture the main texture (or the sprite), premultiplied like every texture
///   u_model   the object's world matrix, and u_inverseModel; reading either costs a draw call for each object
///   u_time    game time in seconds, starting over each hour
struct Material {
  using Property = std::variant<float, Vec4, TexturePtr>;

  std::string shader;  ///< Empty: the main texture times the tint.
  TexturePtr mainTexture;
  Color color = kWhite;
  Vec2 tiling{1};
  Vec2 offset{0};
  bool transparent = false;  ///< Blends a whole mesh over what is behind it. Sprites always are.
  std::map<std::string, Property, std::less<>> properties;

  void set(std::string_view name, Property value);
  /// 0, or null, when it is not set.
  float getFloat(std::string_view name) const;
  Vec4 getVector(std::string_view name) const;
  TexturePtr getTexture(std::string_view name) const;
};
using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr makeMaterial(std::string shader = {});

}  // namespace engine
