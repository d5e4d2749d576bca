/*
 * Builds the stage end of the club and fills in the DancerController that runs it. The platform,
 * the lamps and the dance floor come first, because the materials of the floor and the lamp wall
 * are handed on to the dance light. That rig starts hidden: showing it raises the lamps' energy
 * through Energizer and brings out its beams and confetti rain, and hiding it undoes both. The
 * dancers' places, costume templates, effects and music are then stored in the controller. Beams
 * and lamps take their timing from kBeatSeconds, so they move to one beat.
 */
#include "scenes/club/stage.hpp"

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/house/dancer_controller.hpp"
#include "game/house/my_dancer.hpp"
#include "game/house/random_looks.hpp"
#include "scenes/club/effects.hpp"
#include "scenes/club/hall.hpp"
#include "scenes/club/shapes.hpp"
#include "scenes/people/clips.hpp"
#include "scenes/people/dancers.hpp"
#include "scenes/people/person.hpp"

namespace scenes::club {
namespace {

using engine::addModel;
using engine::kUp;
using engine::kWhite;
using engine::MaterialPtr;
using engine::Object;
using engine::withAlpha;

// Both are measured from the floor of the hall, so the riser stands 0.6 above the stage.
constexpr float kStageHeight = 0.55f, kRiserHeight = 1.15f;
const Vec3 kStageCentre{0, 0, 6.2f};
// Relative to kStageCentre, with the stage's height already included: the right one lands at (1.7,
// 0.55, 5.25). The glowing discs and the dancers' places both use these, which keeps them
// together.
const Vec3 kDancerSpots[] = {{-1.7f, kStageHeight, -0.95f}, {0, kStageHeight, -1.35f}, {1.7f, kStageHeight, -0.95f}};
const engine::Quat kFacingCamera = engine::euler(0, 180, 0);

/// Rocks its object about the rotation that it was built with.
class Sway : public engine::Component {
 public:
  // `beats` is the length of one full sway and must not be 0; `phase` is a share of a turn, so 0.5
  // starts halfway through.
  Sway(Vec3 degrees, float beats, float phase) : degrees_(degrees), period_(beats * kBeatSeconds), phase_(phase) {}

  // The object must have its final rotation by now, as later changes to it are overwritten in
  // onFrame.
  void onCreate() override { rest_ = object().localRotation; }
  void onFrame() override {
    // Whole turns are dropped before the narrowing to float, which keeps the angle below one turn
    // however long the game runs. With a phase of 0.8, half a period later 1.3 turns become 0.3,
    // or 108 degrees.
    const auto angle = static_cast<float>(2 * engine::kPi * std::fmod(engine::Time::now() / period_ + phase_, 1));
    // Cosine on one axis and sine on the other lead the object round an ellipse instead of to and
    // fro. With the rest rotation on the left, the sway happens in the object's own turned axes.
    object().localRotation = rest_ * engine::euler(degrees_ * Vec3(std::cos(angle), 0, std::sin(angle)));
  }

 private:
  Vec3 degrees_;
  float period_, phase_;
  engine::Quat rest_ = engine::kNoRotation;
};

/// Turns up the floor and the wall of lamps for as long as its object is shown.
class Energizer : public engine::Component {
 public:
  std::vector<MaterialPtr> materials;

  void onEnable() override { set(1); }
  void onDisable() override { set(0); }

 private:
  // The materials are shared with the models that show them, so setting a value here changes the
  // lamps at once.
  void set(float energy) const {
    for (const MaterialPtr& material : materials) material->set("energy", energy);
  }
};

// Each call makes a new material, because the tiling differs between floor and wall. The energy
// starts at 0, in step with a rig that starts hidden.
MaterialPtr lampMaterial(const char* shader, Vec2 lamps) {
  MaterialPtr material = engine::makeMaterial(shader);
  material->tiling = lamps;
  material->set("beatsPerSecond", 1 / kBeatSeconds);
  material->set("energy", 0.f);
  return material;
}

MaterialPtr addDanceFloor(Object& parent) {
  // Tiles of 0.8 m, 4 by 14 of them, make a floor of 3.2 by 11.2 m.
  const Vec2 tiles{4, 14}, size = tiles * 0.8f;
  const Vec3 centre{0, 0, -2.7f};
  MeshBuilder frame, glass;
  pool(frame, 1, rgb(0xB04CFF), 0.75f).scaled({3.6f, 1, 8.2f});
  block(frame, {size.x + 0.2f, 0.06f, size.y + 0.2f}, rgb(0xCFC4FF));
  // The glass lies just above the frame's top at 0.06, and the guests below stand at the same
  // 0.075. It has a mesh of its own because it takes a different material.
  glass.plane(size, kWhite).glowing().at(0, 0.075f, 0);
  addModel(parent, "FloorFrame", frame.build(), centre);

  const std::pair<int, Vec2> guests[] = {{6, {-0.7f, 3.1f}}, {9, {0.65f, 0.3f}}, {12, {-0.45f, -3.4f}}};
  for (const auto& [look, spot] : guests) {
    const Person guest =
        addPerson(parent, "Guest", guestLook(look), Detail::Crowd, centre + Vec3(spot.x, 0.075f, spot.y));
    // 180 degrees faces the camera, and the rest turns a guest toward the middle: x -0.7 gives
    // 162.5 degrees and x 0.65 gives 196.25.
    liftChin(guest).object.localRotation = engine::euler(0, 180 + 25 * spot.x, 0);
    // Looks 6, 9 and 12 give dancing2, dancing1 and dancing0, so no two of these guests dance
    // alike.
    guest.animator.defaultState = fmt::format("dancing{}", look % 4);
  }
  return addModel(parent, "DanceFloor", glass.build(), centre).material = lampMaterial("dance_floor", tiles);
}

MaterialPtr addLampWall(Object& parent) {
  const Vec2 lamps{22, 9};
  MeshBuilder model;
  model.quad({6.6f, 2.5f}, kWhite).glowing().at(0, kStageHeight + 1.65f, kBackWall - 0.25f);
  const MaterialPtr material = addModel(parent, "LampWall", model.build()).material = lampMaterial("equalizer", lamps);
  material->set("rows", lamps.y);
  // The tilt of 25 degrees leans the sign's top back, so that it faces somewhat upward.
  engine::addSprite(parent, "Neon", "club/neon_club", {-0.1f, 4.0f, kBackWall - 0.6f}, {3.3f, 1.02f})
      .object()
      .localRotation = engine::euler(25, 0, 0);
  return material;
}

MeshBuilder::Shape addSpeaker(MeshBuilder& model) {
  const auto speaker = model.group();
  block(model, {0.95f, 1.7f, 0.75f}, rgb(0x3A2A86));
  // A disc lies flat as built; -90 degrees about x stands it up to face the camera. The dark disc
  // is 0.05 smaller and 0.02 further forward, which leaves a glowing ring round it.
  for (const auto& [height, radius] : {std::pair(0.52f, 0.37f), std::pair(1.28f, 0.25f)}) {
    model.disc(radius, kNeonBlue, kNeonBlue, 10).glowing().turned(-90, 0, 0).at(0, height, -0.39f);
    model.disc(radius - 0.05f, rgb(0x6A58C8), rgb(0x120A30), 10).glowing().turned(-90, 0, 0).at(0, height, -0.41f);
  }
  return speaker;
}

void addDesk(MeshBuilder& model) {
  constexpr float kTop = 0.72f;
  block(model, {2.1f, kTop, 0.7f}, rgb(0x3A2A86));
  model.quad({1.9f, 0.42f}, kNeonPink).fadedDownTo(rgb(0x7A3DF0)).glowing().at(0, 0.4f, -0.37f);
  model.plane({0.4f, 0.45f}, kNeonAmber).glowing().at(0, kTop + 0.02f, 0);
  for (const float x : {-0.62f, 0.62f}) {
    model.disc(0.3f, rgb(0xE8E4FF), rgb(0xE8E4FF), 10).at(x, kTop + 0.02f, 0);
    model.disc(0.24f, kNeonPink, rgb(0x120A30), 8).at(x, kTop + 0.04f, 0);
  }
}

void addPlatform(Object& parent) {
  constexpr int kSides = 20;
  const Vec3 oval{1, 1, 0.62f};
  MeshBuilder model;
  const auto stage = model.group();
  drum(model, 3.7f, kStageHeight, rgb(0xB02A8C), rgb(0x7A2DB8), kSides);
  // Two colours in turn need an even number of sides, or two segments alike would meet where the
  // ring closes.
  arc(model, {{3.55f, kStageHeight + 0.015f}, {3.72f, kStageHeight + 0.015f}}, 360, kSides, {rgb(0xFFE9A8), kNeonAmber})
      .glowing()
      .turned(0, 180.f / kSides, 0);
  // Squashed before it is moved: the other way round, the scale would also pull the centre from z
  // 6.2 to about 3.84.
  stage.scaled(oval).at(kStageCentre);

  for (const Vec3 spot : kDancerSpots) {
    const Vec3 centre = kStageCentre + spot + kUp * 0.02f;
    // These are outside the stage's group, so they stay round and are placed directly in the
    // parent's coordinates.
    model.disc(0.72f, rgb(0xFFF3C4), rgb(0xFF8AC8), 12).glowing().at(centre);
  }
  drum(model, 1.75f, kRiserHeight, kMidnight, rgb(0x6A4CD8), 12).scaled(oval).at(0, 0, kBackWall - 0.85f);
  const auto desk = model.group();
  addDesk(model);
  desk.at(0, kRiserHeight, kBackWall - 1.3f);
  for (const float side : {-1.f, 1.f}) addSpeaker(model).turned(0, 20 * side, 0).at(2.85f * side, kStageHeight, 7);
  addModel(parent, "Stage", model.build());

  const Person jockey =
      addPerson(parent, "DiscJockey", discJockeyLook(), Detail::Crowd, {0, kRiserHeight + 0.1f, kBackWall - 0.7f});
  liftChin(jockey).object.localRotation = kFacingCamera;
  jockey.animator.defaultState = "Mixing";
}

void addMirrorBall(Object& parent, Vec3 place) {
  constexpr int kSides = 8, kRings = 5;
  const Color tints[] = {kWhite, rgb(0x9FB4F5), rgb(0xFFC4EC), rgb(0x7C74D8), rgb(0xBFF2FF)};
  std::vector<Vec2> outline;
  for (int ring = 0; ring <= kRings; ++ring) {
    // Half a circle from pole to pole, read as an outline: x serves as the radius and z as the
    // height. Ring 0 gives (0, 0.48), the top, and ring 5 gives (0, -0.48), the bottom.
    const Vec3 point = around(0.48f, 180.f * float(ring) / kRings);
    outline.emplace_back(point.x, point.z);
  }
  MeshBuilder model;
  for (int ring = 0; ring < kRings; ++ring) {
    std::vector<Color> facets;
    // The index moves by 3 from side to side and by 2 from ring to ring, neither a multiple of the
    // 5 tints, so neighbours differ. This holds at the seam too: side 7 gives 21 % 5 = 1 against 0
    // for side 0.
    for (int side = 0; side < kSides; ++side) facets.push_back(tints[(side * 3 + ring * 2) % std::size(tints)]);
    arc(model, {outline[ring], outline[ring + 1]}, 360, kSides, facets).glowing();
  }
  model.rod(Vec3(0), kUp * 1.3f, 0.025f, rgb(0xCFC4FF), 3);
  Object& ball = addModel(parent, "MirrorBall", model.build(), place).object();
  // Linear easing keeps the speed even, so the join between two turns does not show.
  engine::tween::spin(ball, {0, 360, 0}, 8).ease(engine::Ease::Linear).loops(engine::Tween::kForever);
  // Added to the parent and not to the ball, so the glitter does not spin with it.
  addGlitter(parent, place, Vec3(1.3f));
}

/// A fan of light that falls from its origin and fades toward its edges and its end.
engine::MeshPtr beamMesh(Color color, float length, float strength) {
  const Color clear = withAlpha(color, 0);
  engine::Mesh fan;
  // In order: the origin, the left edge, the middle, the right edge and the tip. The corners are
  // shares of the length, so a beam of 5 reaches 5.5 down at its tip and is 1.7 wide.
  for (const auto& [corner, tint] : {std::pair(Vec2(0), withAlpha(color, strength)),
                                     {{-0.17f, -0.9f}, clear},
                                     {{0, -0.8f}, withAlpha(color, strength * 0.35f)},
                                     {{0.17f, -0.9f}, clear},
                                     {{0, -1.1f}, clear}}) {
    fan.vertices.push_back({Vec3(corner * length, 0), Vec3(0), Vec2(0), tint, true});
  }
  // Four triangles that share the middle vertex, 2; the light fades from there to the clear
  // corners. The order of the vertices above must not change without this list.
  fan.blended = {0, 1, 2, 0, 2, 3, 2, 1, 4, 2, 4, 3};
  fan.updateBounds();
  return std::make_shared<engine::Mesh>(std::move(fan));
}

/// Beams either end behind the dancers or pass outside them: across them, they would wash them out.
enum class Aim { Stage, Hall };

void addBeam(Object& parent, float x, Color color, Aim aim, float beats) {
  const bool onStage = aim == Aim::Stage;
  const float length = onStage ? 5 : 11, strength = onStage ? 0.55f : 0.4f;
  Object& beam =
      addModel(parent, "Beam", beamMesh(color, length, strength), {x, kWallHeight, kBackWall - 0.8f}).object();
  // Stage beams lean in toward the middle and hall beams lean out: at x 3.2 the roll is -19.2
  // degrees for the one and 9.6 for the other.
  beam.localRotation = onStage ? engine::euler(24, 0, -6 * x) : engine::euler(54, 0, 3 * x);
  // Added after the rotation, which Sway takes as its rest. The sideways sway changes sign with x
  // while the phase depends on its size alone, so the left and right beams move as mirror images.
  beam.add<Sway>(Vec3(4, 0, x < 0 ? 13 : -13), beats, std::abs(x) / 4);
}

engine::Light& addDanceLight(Object& parent, std::vector<MaterialPtr> lamps) {
  Object& rig = parent.addChild("DanceLight", {0, 3, 3.5f});
  auto& light = rig.add<engine::Light>();
  // The range is scaled by hand with the length of the parent's x axis: a parent at half size
  // gives 4.5 instead of 9. The parent must therefore have its final scale before this runs.
  light.range = 9 * glm::length(Vec3(parent.worldMatrix()[0]));
  light.intensity = 0.35f;
  rig.add<game::RandomColor>().light = light;
  rig.add<Energizer>().materials = std::move(lamps);

  // Cancels the rig's own offset, so that the beams and the rain can be placed in the parent's
  // coordinates.
  Object& beams = rig.addChild("Beams", -rig.localPosition);
  for (const float side : {-1.f, 1.f}) {
    addBeam(beams, 2.3f * side, kNeonAmber, Aim::Stage, 4);
    addBeam(beams, 3.2f * side, side < 0 ? kNeonPink : kNeonBlue, Aim::Hall, 8);
  }
  addConfettiRain(beams, {0, 4.2f, 5});
  // Hidden last, once all is attached, so that the dance begins by showing this one object.
  rig.hide();
  return light;
}

}  // namespace

void buildStage(Object& parent, game::DancerController& dancers) {
  addPlatform(parent);
  for (const float side : {-1.f, 1.f}) {
    // These beams stay lit outside the dance. They sway more slowly than those of the rig, and
    // their colours are swapped against its hall beams.
    addBeam(parent, 3.2f * side, side < 0 ? kNeonBlue : kNeonPink, Aim::Stage, 16);
    addMirrorBall(parent, {2.5f * side, 3.5f, kBackWall - 0.9f});
  }
  const MaterialPtr floor = addDanceFloor(parent), wall = addLampWall(parent);
  dancers.light = addDanceLight(parent, {floor, wall});

  // The controller's list follows kDancerSpots, so dancer 0 stands on the left, 1 in the middle
  // and 2 on the right.
  for (const Vec3 spot : kDancerSpots) {
    Object& place = parent.addChild("DancerPlace", kStageCentre + spot + kUp * 0.02f);
    place.localRotation = kFacingCamera;
    place.localScale = Vec3(1.15f);
    dancers.MyDancer.emplace_back(place.add<game::MyDancer>());
  }
  // Pushed in the order of the enum, so a costume's number is also its index in the list, provided
  // that the list was empty before.
  for (int costume = 0; costume < kCostumes; ++costume) dancers.TemplateDancer.push_back(stageDancer(Costume(costume)));
  dancers.FXMinusMoney = addCoinToss(parent, kStageFront + kUp);
  dancers.FXOpenShop = addConfettiBurst(parent, {0, 2, -1});
  dancers.DancingMusic = parent.addChild("Music").add<engine::AudioSource>(engine::loadAudioClip("club_music"), true);
}

}  // namespace scenes::club
