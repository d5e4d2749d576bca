/*
 * Models, places, paints and animates the parts from which the room is put together. Shapes are
 * added to the caller's `MeshBuilder` and come back as handles that can still be turned or moved,
 * and `show` then builds the mesh into a child object. `addPicture` makes a textured quad of its
 * own instead, with a material from the cache behind `paint`.
 */
#include "scenes/room/modelling.hpp"

#include <map>

#include "engine/engine.hpp"
#include "engine/tween/animator.hpp"

namespace scenes::room {
namespace {

struct Paints {
  std::map<std::string, engine::MaterialPtr> bySprite;
};

}  // namespace

Object& addAt(Object& parent, std::string name, const Spot& spot) {
  Object& child = parent.addChild(std::move(name), spot.position);
  child.localRotation = engine::euler(0, spot.yaw, 0);
  return child;
}

Object& show(Object& parent, const MeshBuilder& model) {
  return engine::addModel(parent, "Model", model.build()).object();
}

engine::MaterialPtr paint(std::string_view sprite, Edge edge, bool repeat) {
  const std::string path = "room/" + std::string(sprite);
  // A reference into the map, so filling `material` fills the cache too. The path alone is the
  // key: `edge` and `repeat` take effect at a sprite's first use, and later calls share that
  // material.
  engine::MaterialPtr& material = engine::perWorld<Paints>().bySprite[path];
  if (!material) {
    material = engine::makeMaterial();
    material->mainTexture = engine::loadTexture(path, repeat);
    material->transparent = edge == Edge::CutOut;
  }
  return material;
}

engine::MeshRenderer& addPicture(Object& parent, std::string_view sprite, Vec2 size, Vec3 centre, Edge edge) {
  MeshBuilder model;
  model.quad(size, engine::kWhite).glowing();
  engine::MeshRenderer& picture = engine::addModel(parent, std::string(sprite), model.build(), centre);
  picture.material = paint(sprite, edge);
  // Flat against something solid, it goes under the glows and shadows that fall on it.
  picture.sortingOrder = -1;
  return picture;
}

MeshBuilder::Shape halo(MeshBuilder& model, float radius, Color color, float strength, int sides) {
  // The disc is modelled lying flat; -75 degrees stands it up to face -z and a little upward.
  return model.disc(radius, engine::withAlpha(color, strength), engine::withAlpha(color, 0), sides)
      .additive()
      .turned(-75, 0, 0);
}

void floorShadow(MeshBuilder& model, Vec2 radii, Vec2 centre) {
  const Color shade = rgb(0x3a1020);
  // A unit disc is stretched to `radii` before it is moved, so the stretch leaves `centre` alone.
  model.disc(1, engine::withAlpha(shade, 0.75f), engine::withAlpha(shade, 0), 10)
      .glowing()
      .scaled({radii.x, 1, radii.y})
      .at(centre.x, 0.025f, centre.y);
}

MeshBuilder::Shape block(MeshBuilder& model, Vec3 size, Color color) {
  return model.box(size, color).without(-kUp).without(engine::kForward);
}

MeshBuilder::Shape frame(MeshBuilder& model, Vec2 opening, float width, Color color) {
  const auto whole = model.group();
  const Vec2 half = opening / 2.f;
  // Blocks rise from their base. For an opening 1.08 high and bars 0.06 wide, the two bases lie at
  // -0.6 and 0.54.
  for (const float y : {-half.y - width, half.y})
    block(model, {opening.x + 2 * width, width, width}, color).at(0, y, 0);
  for (const float side : {-1.f, 1.f}) {
    block(model, {width, opening.y, width}, color).without(kUp).at(side * (half.x + width / 2), -half.y, 0);
  }
  return whole;
}

void keepSwinging(Object& object, Motion motion, Vec3 from, Vec3 to, float period) {
  using Channel = engine::AnimationClip::Channel;
  const Channel channel = motion == Motion::Move   ? Channel::Position
                          : motion == Motion::Turn ? Channel::Rotation
                                                   : Channel::Scale;
  engine::AnimationClip clip{.name = "Swing", .length = period, .loop = true};
  // The last key repeats the first, so the loop closes without a jump.
  clip.tracks.push_back({"", channel, {{0, from}, {period / 2, to}, {period, from}}});
  auto& animator = object.add<engine::Animator>();
  // The name has to be read here, before `clip` is moved away.
  animator.defaultState = clip.name;
  animator.add(std::move(clip));
  if (animator.running()) animator.play(animator.defaultState);
}

}  // namespace scenes::room
