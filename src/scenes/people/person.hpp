#pragma once

#include <string>

#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/animator.hpp"
#include "scenes/people/look.hpp"

// A person stands on its origin and faces +z, in metres. Furniture is cut to the measures below.
namespace scenes {

inline constexpr float kPersonHeight = 1.7f;
inline constexpr float kSeatHeight = 0.4f;
/// Sitting down moves the hips back: the middle of the seat is this far behind the origin.
inline constexpr float kSeatSetback = 0.3f;
/// Of a table whose edge is 0.2 or more in front of the origin.
inline constexpr float kTableHeight = 0.68f;

/// The parts of a person that a scene wires up.
struct Person {
  engine::Object& object;
  engine::Animator& animator;
  engine::Object& hand;  ///< The right one. A cup that stands on its origin is upright while the person drinks.
  engine::Object& head;
  engine::MeshRenderer& hair;
  engine::MeshRenderer& torso;
  engine::MeshRenderer& hips;
};

/// A new child with an animator, which starts in "Idle".
///
/// Triggers, standing: "waving", "longidle", "longidle2", "victory", "celebrate", "lose" and "phucvu" (serves a drink),
/// which all end in "Idle"; "walk"; "dance" (a few seconds of strutting, good while walking).
/// Triggers, seated: "sitdown" (0.9 s, then "Sit"), "talk", "drink" (about 4.3 s), "situp" (1.1 s, then "Idle").
/// States: "Idle", "Walk", "Sit", "dancing", "dancing0" to "dancing3", "Mixing", and the seated cheers "Action0" to
/// "Action7".
Person addPerson(engine::Object& parent, std::string name, const Look& look, Detail detail = Detail::Full,
                 engine::Vec3 position = engine::Vec3(0));

/// Keeps the face in sight of a camera high above. Gives the person back.
const Person& liftChin(const Person& person);

/// Makes the person walk whenever it is moved while standing, at a pace that fits, and stand when it is not.
void walkWhenMoved(const Person& person);

/// Registers the regulars as the avatars that a `CharacterState` queues up.
void registerAvatarTemplates();

/// A filled glass that stands on its origin, for a hand or a table.
engine::MeshPtr cupMesh(engine::Color drink);

}  // namespace scenes
