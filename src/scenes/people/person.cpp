#include "scenes/people/person.hpp"

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh_builder.hpp"
#include "game/house/character.hpp"
#include "game/house/character_state.hpp"
#include "scenes/people/body.hpp"
#include "scenes/people/clips.hpp"
#include "scenes/people/head.hpp"

namespace scenes {
namespace {

using engine::addModel;
using engine::Object;
using engine::Vec3;

/// Chooses between standing and walking by how fast its object really moves.
class Gait : public engine::Component {
 public:
  explicit Gait(engine::Animator& animator) : animator_(animator) {}

  void onEnable() override { last_ = object().position(); }

  void onFrame() override {
    if (engine::Time::delta() <= 0) return;
    const Vec3 now = object().position();
    const float metre = glm::length(Vec3(object().worldMatrix()[0]));
    const float speed = glm::distance(now, std::exchange(last_, now)) / (metre * engine::Time::delta());
    const bool moving = speed > kStandingSpeed;
    if (animator_->state() == (moving ? "Idle" : "Walk")) animator_->crossFade(moving ? "Walk" : "Idle", 0.15f);
    animator_->speed = animator_->state() == "Walk" ? glm::clamp(speed / kWalkClipSpeed, 0.6f, 1.8f) : 1;
  }

 private:
  static constexpr float kStandingSpeed = 0.1f;

  engine::Ref<engine::Animator> animator_;
  Vec3 last_{0};
};

/// Keeps the contact shadow under the hips.
class FollowHips : public engine::Component {
 public:
  explicit FollowHips(Object& hips) : hips_(hips) {}

  void onLateFrame() override {
    object().localPosition.x = hips_->localPosition.x;
    object().localPosition.z = hips_->localPosition.z * 0.6f;
  }

 private:
  engine::Ref<Object> hips_;
};

/// Gives the lower half.
Object& addLimb(Object& parent, const std::string& upperName, const std::string& lowerName, Vec3 joint, float length,
                const engine::MeshPtr& upper, const engine::MeshPtr& lower) {
  Object& limb = addModel(parent, upperName, upper, joint).object();
  return addModel(limb, lowerName, lower, {0, -length, 0}).object();
}

void addShadow(Object& person, Object& hips) {
  engine::MeshBuilder model;
  model.shadow({0.42f, 0.38f}, 0.45f);
  addModel(person, "Shadow", model.build(), {0, 0.025f, 0}).object().add<FollowHips>(hips);
}

}  // namespace

Person addPerson(Object& parent, std::string name, const Look& look, Detail detail, Vec3 position) {
  const BodyMeshes body = bodyMeshes(look, detail);
  Object& person = parent.addChild(std::move(name), position);
  auto& hips = addModel(person, "Hips", body.hips, {0, kThighLength + kShinLength + 0.02f, 0});
  auto& torso = addModel(hips.object(), "Torso", body.torso, {0, 0.03f, 0});
  addModel(torso.object(), "Trim", body.trim);
  Object& neck = torso.object().addChild("Head", {0, kTorsoLength, 0});
  Object& head = addModel(neck, "Skull", headMesh(look, detail)).object();
  head.localScale = Vec3(1.07f);
  auto& hair = addModel(head, "Hair", hairMesh(look.hairStyle, detail));
  hair.color = look.hair;

  const float shoulder = kTorsoLength - 0.1f;
  addLimb(torso.object(), "ArmL", "ForearmL", {-0.19f, shoulder, 0}, kUpperArmLength, body.upperArm, body.forearm);
  Object& forearm =
      addLimb(torso.object(), "ArmR", "ForearmR", {0.19f, shoulder, 0}, kUpperArmLength, body.upperArm, body.forearm);
  Object& hand = forearm.addChild("Grip", {0, -kForearmLength, 0}).addChild("Hand", {-0.04f, -0.05f, 0.04f});
  addLimb(hips.object(), "ThighL", "ShinL", {-0.088f, -0.02f, 0}, kThighLength, body.thigh, body.shin);
  addLimb(hips.object(), "ThighR", "ShinR", {0.088f, -0.02f, 0}, kThighLength, body.thigh, body.shin);
  addShadow(person, hips.object());

  auto& animator = person.add<engine::Animator>();
  teachMoves(animator);
  animator.defaultState = "Idle";
  animator.play(animator.defaultState);
  return {person, animator, hand, head, hair, torso, hips};
}

const Person& liftChin(const Person& person) {
  person.head.localRotation = engine::euler(-17, 0, 0);
  return person;
}

void walkWhenMoved(const Person& person) { person.object.add<Gait>(person.animator); }

void registerAvatarTemplates() {
  for (int number = 0; number < kGuestLooks; ++number) {
    engine::registerTemplate(game::CharacterState::templatePath(number), [number](Object& avatar) {
      walkWhenMoved(addPerson(avatar, "Body", guestLook(number)));
      avatar.add<game::Character>();
    });
  }
}

engine::MeshPtr cupMesh(engine::Color drink) {
  engine::MeshBuilder model;
  model.cone(0.05f, 0.068f, 0.17f, drink, 6).without(-engine::kUp).fadedDownTo(engine::shaded(drink, 0.55f));
  model.rod({0, 0.15f, 0}, {0.035f, 0.26f, 0}, 0.011f, engine::kWhite, 3);
  return model.build();
}

}  // namespace scenes
