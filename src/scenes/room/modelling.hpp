#pragma once

#include <string_view>

#include "engine/render.hpp"
#include "scenes/room/plan.hpp"

// Small tools that the room's models share.
namespace scenes::room {

using engine::kUp;
using engine::MeshBuilder;
using engine::Object;

Object& addAt(Object& parent, std::string name, const Spot& spot);
/// Shows what was modelled, as a new child.
Object& show(Object& parent, const MeshBuilder& model);

enum class Edge { Square, CutOut };
/// One material for each sprite of assets/sprites/room, so that its uses share a draw call.
engine::MaterialPtr paint(std::string_view sprite, Edge edge = Edge::Square, bool repeat = false);
/// An upright picture that takes no light.
engine::MeshRenderer& addPicture(Object& parent, std::string_view sprite, Vec2 size, Vec3 centre,
                                 Edge edge = Edge::Square);

/// A round glow that faces the room's camera.
MeshBuilder::Shape halo(MeshBuilder& model, float radius, Color color, float strength, int sides = 10);
/// A contact shadow, clear of the floor and of the carpet.
void floorShadow(MeshBuilder& model, Vec2 radii, Vec2 centre = Vec2(0));
/// A box without the bottom and the back, which no one sees.
MeshBuilder::Shape block(MeshBuilder& model, Vec3 size, Color color);
/// Four bars round an upright opening of that size, centred on the origin.
MeshBuilder::Shape frame(MeshBuilder& model, Vec2 opening, float width, Color color);

/// Swings the object's position, angles or scale between two values for ever.
enum class Motion { Move, Turn, Scale };
void keepSwinging(Object& object, Motion motion, Vec3 from, Vec3 to, float period);

}  // namespace scenes::room
