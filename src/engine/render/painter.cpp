/*
 * Turns meshes, sprites and text into vertices and indices at the end of the batcher's lists,
 * already moved into world space. begin sets the view, and setSurroundings the tint and clip that
 * later strokes take up. A stroke first drops out if it can't be seen; in a rehearsal it then only
 * asks for pictures and reports its shader kind. Otherwise it builds a BatchState and hands it to
 * setState before adding geometry, so that the geometry falls under that state.
 */
#include "engine/render/painter.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas_walk.hpp"

namespace engine {
namespace {

/// A plain patch smaller than this many pixels joins the atlas's batch; a larger one is cheaper without a texture.
constexpr float kSmallPatch = 40000;

// Under premultiplied blending an alpha of 0 adds the colour without covering what is behind. (1,
// 0.5, 0, 0.5) becomes (0.5, 0.25, 0) with alpha 0.5, or 0 if additive.
Color premultiplied(Color color, bool additive) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  return {Vec3(color) * alpha, additive ? 0 : alpha};
}

/// The share `inner` of `outer`.
Rect within(const Rect& outer, const Rect& inner) {
  return Rect::between(outer.low() + inner.low() * outer.size(), outer.low() + inner.high() * outer.size());
}

/// Borders that would overlap shrink together, so that corners keep their shape.
float fittedBorderScale(const SpriteStroke& stroke) {
  // Borders of 20 and 20 in a rect 30 wide leave room for a scale of 0.75. The tiny minimum keeps
  // absent borders from dividing by zero; their room is then huge and limits nothing.
  const Vec4 slice = stroke.sprite->slice;
  const Vec2 room = stroke.rect.size() / glm::max(Vec2(slice.x + slice.z, slice.y + slice.w), 1e-6f);
  return std::min({stroke.borderScale, room.x, room.y});
}

}  // namespace

void Painter::begin(const View& view) {
  // What is queued was built for the old view, so it has to go out before the view changes.
  batcher.flush();
  batcher.view = view;
  setSurroundings(kWhite, view.viewport);
}

void Painter::setSurroundings(Color tint, const Rect& clip) {
  tint_ = tint;
  clip_ = clip;
}

Vec2 Painter::pixelsPerUnit(const Mat4& world) const {
  const View& view = batcher.view;
  // The w of the object's origin in clip space. The minimum keeps objects at or behind the camera
  // from giving an infinite or negative size.
  const float distance = std::max((view.viewProjection * world[3]).w, 0.01f);
  // Projects one unit along the camera's up axis, so the object's tilt has no say. If that gives a
  // y of 1.5 at a w of 10 on a viewport 1080 high, a unit covers 1.5 * 540 / 10 = 81 pixels.
  const float zoom = (view.viewProjection * Vec4(view.facing[1], 0)).y * view.viewport.height / 2 / distance;
  return Vec2(glm::length(Vec3(world[0])), glm::length(Vec3(world[1]))) * zoom;
}

bool Painter::inSight(Vec3 low, Vec3 high, const Mat4& world) const {
  const Mat4 toClip = batcher.view.viewProjection * world;
  const Vec4 center = toClip * Vec4((low + high) / 2.f, 1);
  const Vec3 half = glm::abs(high - low) / 2.f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      // How far a point lies within one of the six clip planes, below 0 being outside. The box is
      // out of sight if even its corner nearest to the inside, centre plus reach, falls outside
      // one plane. A box beyond a corner of the view may still pass, which costs only time.
      const auto inside = [&](const Vec4& point) { return point.w + side * point[axis]; };
      const float reach = glm::dot(half, glm::abs(Vec3(inside(toClip[0]), inside(toClip[1]), inside(toClip[2]))));
      // Written as a negation so that NaN counts as out of sight too.
      if (!(inside(center) + reach >= 0)) return false;
    }
  }
  return true;
}

ShaderKind Painter::kindFor(const Material* material, bool textured, bool masked, bool lit) {
  return {material ? material->shader : std::string(), textured, masked, lit};
}

BatchState Painter::stateFor(const Material* material, unsigned texture, bool masked, bool lit, const Mat4& world) {
  // A material without a shader is left out of the state, as its colour, tiling and offset already
  // go into the vertices. Likewise the world matrix goes in only for programs that read it;
  // otherwise every object would have a state of its own.
  const bool custom = material && !material->shader.empty();
  const Program& program = batcher.program(kindFor(material, texture != 0, masked, lit));
  return {.program = &program,
          .material = custom ? material : nullptr,
          .texture = texture,
          .model = program.readsModel() ? world : Mat4(1),
          .clip = clip_,
          .testsDepth = batcher.view.spritesHide};
}

void Painter::mesh(const MeshStroke& stroke, const Mat4& world) {
  const Mesh& mesh = stroke.mesh;
  const Material* material = stroke.material;
  const Color tint = stroke.color * tint_ * (material ? material->color : kWhite);
  if (stroke.indices.empty() || tint.a <= 0) return;
  // Bounds without extent can't be tested, so such a mesh is drawn anyway.
  if (mesh.low != mesh.high && !inSight(mesh.low, mesh.high, world)) return;
  // The arguments have to match those of stateFor below, or the rehearsal notes a different
  // program from the one that draws.
  if (batcher.rehearsing) return batcher.willUse(kindFor(material, material && material->mainTexture, false, true));

  const unsigned texture = material && material->mainTexture ? batcher.pictures.texture(material->mainTexture) : 0;
  BatchState state = stateFor(material, texture, false, true, world);
  // The caller chose the faces without knowing the tint of the surroundings. A solid mesh under a
  // tint with alpha 0.5 therefore stops counting as solid here.
  state.solid = stroke.faces == Faces::Solid && tint.a >= 1;
  state.culls = stroke.faces != Faces::TwoSided;
  state.testsDepth = batcher.view.hasDepth;
  batcher.setState(state);

  const glm::mat3 axes(world);
  // A mirroring scale such as (-1, 1, 1) turns triangles inside out and flips the sign of the
  // cofactors. The factor of -1 below corrects the normals, and the reversed indices at the end
  // restore the winding.
  const bool mirrored = glm::determinant(axes) < 0;
  // The cofactors turn normals rightly under any scale.
  const glm::mat3 normalAxes =
      glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
      (mirrored ? -1.f : 1.f);
  const Vec2 tiling = material ? material->tiling : Vec2(1), offset = material ? material->offset : Vec2(0);

  // Copies only the span of vertices that these indices use, as a mesh's solid and blended parts
  // arrive in separate strokes. The list can't be empty here, which minmax requires.
  const auto [first, last] = std::ranges::minmax(stroke.indices);
  if (last >= mesh.vertices.size()) return;
  // May wrap below zero, which unsigned sums undo: with 10 vertices queued and first = 50, index
  // 52 still lands on 12.
  const auto base = static_cast<std::uint32_t>(batcher.vertices.size()) - first;
  for (std::uint32_t i = first; i <= last; ++i) {
    const Mesh::Vertex& vertex = mesh.vertices[i];
    batcher.vertices.push_back({axes * vertex.position + Vec3(world[3]), normalAxes * vertex.normal,
                                vertex.uv * tiling + offset, premultiplied(vertex.color * tint, vertex.additive)});
  }
  const std::size_t start = batcher.indices.size();
  for (const std::uint32_t index : stroke.indices) batcher.indices.push_back(base + index);
  if (mirrored) std::reverse(batcher.indices.begin() + start, batcher.indices.end());
}

Picture Painter::pictureFor(const SpriteStroke& stroke, Vec2 pixels, float borderScale) {
  const Material* material = stroke.material;
  if (material && material->mainTexture) {
    return batcher.pictures.ahead ? Picture{} : Picture{batcher.pictures.texture(material->mainTexture)};
  }
  if (!stroke.sprite) {
    const Vec2 extent = stroke.rect.size() * pixels;
    // An area of 100 by 100 pixels is 10000 and takes the atlas's white; 400 by 200 is 80000 and
    // goes without a texture.
    return !material && extent.x * extent.y < kSmallPatch ? batcher.pictures.white() : Picture{};
  }

  const Sprite& sprite = *stroke.sprite;
  // Pixels for each unit of the sprite. A crop enlarges it: a rect 2 wide at 100 pixels per unit,
  // showing half of a sprite 64 wide, needs 200 / 32 = 6.25. The larger axis wins below, so that
  // neither lacks detail.
  const Vec2 scales = pixels * (sprite.sliced() ? Vec2(borderScale)
                                                : glm::abs(stroke.rect.size()) / (sprite.size * stroke.crop.size()));
  const float scale = stroke.fixedWidth > 0 ? stroke.fixedWidth / sprite.size.x : std::max(scales.x, scales.y);
  // A shader or a shifted or repeated uv may reach beyond the sprite's own area, where an atlas
  // holds other pictures.
  const bool alone =
      material && (!material->shader.empty() || material->tiling != Vec2(1) || material->offset != Vec2(0));
  return counted(batcher.pictures.sprite(stroke.sprite, scale, alone));
}

Picture Painter::counted(const Picture& picture) {
  if (picture.draft && !batcher.rehearsing) ++batcher.stats.drafts;
  return picture;
}

void Painter::applyMask(BatchState& state, const SpriteMask& mask) {
  const Rect rect = mask.rect();
  const Mat4 world = mask.object().worldMatrix();
  // Maps the mask's rect to the square from 0 to 1: with low (2, 1) and size (4, 2), the local
  // point (4, 2) becomes (0.5, 0.5). The rect needs a size, or there is no inverse.
  state.worldToMask = glm::inverse(glm::scale(glm::translate(world, Vec3(rect.low(), 0)), Vec3(rect.size(), 1)));
  if (mask.sprite) {
    // The sprite is requested alone, since only its texture is kept and not its uv.
    const float scale = pixelsPerUnit(world).y * rect.height / mask.sprite->size.y;
    state.maskTexture = counted(batcher.pictures.sprite(mask.sprite, scale, true)).texture;
  }
}

void Painter::sprite(const SpriteStroke& stroke, const Mat4& world) {
  const Material* material = stroke.material;
  const Color tint = stroke.color * tint_ * (material ? material->color : kWhite);
  const Vec2 pixels = pixelsPerUnit(world);
  const Vec2 extent = glm::abs(stroke.rect.size()) * pixels;
  // Stops zero sizes and NaN before pictureFor works out a scale from them.
  if (tint.a <= 0 || !(extent.x > 0 && extent.y > 0)) return;
  if (!inSight({stroke.rect.low(), 0}, {stroke.rect.high(), 0}, world)) return;

  const bool sliced = stroke.sprite && stroke.sprite->sliced();
  const float borderScale = sliced ? fittedBorderScale(stroke) : 1;
  const Picture picture = pictureFor(stroke, pixels, borderScale);
  if (batcher.rehearsing)
    return batcher.willUse(kindFor(material, picture.texture != 0, stroke.mask != nullptr, false));
  BatchState state = stateFor(material, picture.texture, stroke.mask != nullptr, false, world);
  if (stroke.mask) applyMask(state, *stroke.mask);
  batcher.setState(state);

  const Color color = premultiplied(tint, stroke.additive);
  const Rect uv =
      material ? within(picture.uv, Rect::between(material->offset, material->offset + material->tiling)) : picture.uv;
  if (!sliced) return quad(stroke.rect, within(uv, stroke.crop), color, world);

  const Vec4 slice = stroke.sprite->slice;
  // slice runs left, top, right, bottom, while y grows upwards; near is thus left and bottom, far
  // right and top.
  const Vec2 near(slice.x, slice.w), far(slice.z, slice.y);
  // Four cutting lines for each axis, in local units here and as shares of the sprite below. A
  // sprite 100 wide with borders of 20, drawn 300 wide at scale 1, is cut at 0, 20, 280, 300 and
  // at 0, 0.2, 0.8, 1.
  const Vec2 places[] = {stroke.rect.low(), stroke.rect.low() + near * borderScale,
                         stroke.rect.high() - far * borderScale, stroke.rect.high()};
  const Vec2 shares[] = {Vec2(0), near / stroke.sprite->size, 1.f - far / stroke.sprite->size, Vec2(1)};
  for (int cell = 0; cell < 9; ++cell) {
    const auto cut = [x = cell % 3, y = cell / 3](const Vec2* lines) {
      return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
    };
    if (!cut(places).empty()) quad(cut(places), within(uv, cut(shares)), color, world);
  }
}

void Painter::text(const std::vector<Glyph>& glyphs, Vec2 pen, float size, bool outline, Color color,
                   const Mat4& world) {
  const float pixelsPerEm = size * pixelsPerUnit(world).y;
  if (!(pixelsPerEm > 0)) return;
  if (batcher.pictures.ahead) return;
  if (batcher.rehearsing) {
    for (const Glyph& glyph : glyphs) batcher.pictures.glyph(glyph, pixelsPerEm, outline);
    return batcher.willUse(kindFor(nullptr, true, false, false));
  }
  const Color ink = premultiplied(color * tint_, false);
  // One state serves the whole text, so glyph pictures must lie in the same texture as the white
  // one.
  batcher.setState(stateFor(nullptr, batcher.pictures.white().texture, false, false, world));
  for (const Glyph& glyph : glyphs) {
    const Picture picture = batcher.pictures.glyph(glyph, pixelsPerEm, outline);
    // A glyph without a picture draws nothing but still moves the pen. Advances are shares of
    // size: 0.5 at size 20 moves it by 10.
    if (picture.texture) quad(within({pen.x, pen.y, size, size}, picture.glyphBox), picture.uv, ink, world);
    pen.x += glyph.advance * size;
  }
}

void Painter::forgetDepth(const Rect& rect, const Mat4& world) {
  // With room for a model that reaches a little out of its frame.
  const Rect bounds = ui::boundsOf(rect, world);
  batcher.clear(Rect::between(bounds.center() - bounds.size(), bounds.center() + bounds.size()).clippedTo(clip_),
                nullptr, true);
}

// Expects a premultiplied colour. The normal is zero because its callers ask for unlit programs.
void Painter::quad(const Rect& rect, const Rect& uv, Color color, const Mat4& world) {
  const auto base = static_cast<std::uint32_t>(batcher.vertices.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    batcher.vertices.push_back({transformPoint(world, Vec3(rect.low() + rect.size() * corner, 0)), Vec3(0),
                                uv.low() + uv.size() * corner, color});
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) batcher.indices.push_back(base + corner);
}

}  // namespace engine
