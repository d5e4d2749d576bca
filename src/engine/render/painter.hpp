#pragma once

#include <vector>

#include "engine/assets/fonts.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

struct SpriteStroke {
  SpritePtr sprite;  ///< Null: a plain colour, or all the material's work.
  Rect rect;
  Color color = kWhite;
  const Material* material = nullptr;
  bool additive = false;
  Rect crop{0, 0, 1, 1};  ///< The share of the sprite that is shown.
  float borderScale = 1;  ///< Local units for each unit of a nine-slice's borders.
  const SpriteMask* mask = nullptr;
  float fixedWidth = 0;  ///< The pixels across to rasterise it for; 0 follows its size on the screen.
};

enum class Faces { Solid, Translucent, TwoSided };

struct MeshStroke {
  const Mesh& mesh;
  const std::vector<std::uint32_t>& indices;
  Faces faces;
  Color color;
  const Material* material;
};

/// What drawables draw with. It turns their meshes, sprites and text into batches. While the batcher rehearses, it only
/// asks for the sprites' pictures and notes the programs that would draw them.
class Painter {
 public:
  void begin(const View& view);
  /// Applies to all that follows.
  void setSurroundings(Color tint, const Rect& clip);
  Color tint() const { return tint_; }
  const Rect& clip() const { return clip_; }

  void mesh(const MeshStroke& stroke, const Mat4& world);
  void sprite(const SpriteStroke& stroke, const Mat4& world);
  void text(const std::vector<Glyph>& glyphs, Vec2 pen, float size, bool outline, Color color, const Mat4& world);
  /// Meshes drawn here before no longer hide what comes.
  void forgetDepth(const Rect& rect, const Mat4& world);

  /// How large the units of this transform's x and y are on the screen.
  Vec2 pixelsPerUnit(const Mat4& world) const;
  const glm::mat3& facing() const { return batcher.view.facing; }
  const Mat4& space() const { return batcher.view.space; }

  Batcher batcher;

 private:
  static ShaderKind kindFor(const Material* material, bool textured, bool masked, bool lit);
  BatchState stateFor(const Material* material, unsigned texture, bool masked, bool lit, const Mat4& world);
  Picture pictureFor(const SpriteStroke& stroke, Vec2 pixels, float borderScale);
  /// Counts a draft that is drawn.
  Picture counted(const Picture& picture);
  void applyMask(BatchState& state, const SpriteMask& mask);
  bool inSight(Vec3 low, Vec3 high, const Mat4& world) const;
  void quad(const Rect& rect, const Rect& uv, Color color, const Mat4& world);

  Color tint_ = kWhite;
  Rect clip_;
};

}  // namespace engine
