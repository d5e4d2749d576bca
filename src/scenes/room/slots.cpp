/*
 * Builds the parts of the room where decorations can go. For each slot number below
 * game::decorations::kCount, addSlots() reads the catalog entry of that number and makes a hidden
 * place with its SetController, a group of markers and a viewpoint, each under its own parent. The
 * controller gets two templates, a portrait for the stages and the model for the room. The
 * mounting decides tag, marker and viewing distance through styleOf().
 */
#include "scenes/room/slots.hpp"

#include "engine/engine.hpp"
#include "game/house/room_props.hpp"
#include "game/house/set_controller.hpp"
#include "scenes/room/catalog.hpp"

namespace scenes::room {
namespace {

const Vec2 kStageSize{440, 340};

/// What differs between things on the floor, on a wall and on a table.
struct MountingStyle {
  std::string_view tag;
  float markerSize, markerPitch;
  float middleHeight, viewDistance, viewPitch;
};

// The mounting's numeric value picks the row directly, so the rows must keep the order of that
// enumeration: ground, wall, table.
const MountingStyle& styleOf(const Decoration& decoration) {
  static constexpr MountingStyle kStyles[] = {{game::kGroundTag, 0.7f, 90, 0.6f, 7.5f, 32},
                                              {game::kWallTag, 0.55f, 0, 0, 9, 18},
                                              {game::kInTableTag, 0.26f, 90, 0.2f, 5.5f, 28}};
  return kStyles[static_cast<int>(decoration.mounting)];
}

void fillSpawnEffect(Object& effect) {
  effect.addChild("Puff").add<engine::ParticleSystem>(engine::ParticleSettings{.sprite = engine::loadSprite("ui/puff"),
                                                                               .burst = 12,
                                                                               .playOnEnable = true,
                                                                               .lifetime = {0.7f, 1},
                                                                               .spread = 180,
                                                                               .speed = {1.2f, 2.2f},
                                                                               .drag = 3,
                                                                               .size = {0.5f, 0.8f},
                                                                               .endScale = 1.5f,
                                                                               .fadeOut = 0.5f,
                                                                               .spin = {-60, 60}});
  effect.addChild("Stars").add<engine::ParticleSystem>(
      engine::ParticleSettings{.sprite = engine::loadSprite("ui/sparkle"),
                               .palette = {kBrass, engine::kWhite, rgb(0xff8ac8)},
                               .burst = 10,
                               .rate = 22,
                               .duration = 0.8f,
                               .playOnEnable = true,
                               .lifetime = {0.6f, 1.1f},
                               .spread = 180,
                               .speed = {1.5f, 3.2f},
                               .drag = 2,
                               .size = {0.2f, 0.42f},
                               .endScale = 0.3f,
                               .spin = {-180, 180}});
  // One timer clears away the whole effect, both systems included. The stars finish last: they are
  // emitted for 0.8 s and live up to 1.1 s, so 1.9 s at most, and 2.5 s leaves them time to fade.
  effect.getInChildren<engine::ParticleSystem>()->after(2.5f, [&effect] { effect.destroy(); });
}

// The template keeps its own copy of the chair list but only a reference to the catalog entry, so
// the catalog must outlive it.
engine::Template roomModel(int slot, const std::vector<engine::Ref<Object>>& singleChairs) {
  const Decoration& decoration = catalog()[slot];
  return {decoration.name, [slot, &decoration, singleChairs](Object& placed) {
            Object& model = placed.addChild("Model");
            decoration.fill(model);
            // The model starts at a twentieth of its size for the tween to grow from, and OutBack
            // carries it a little past 1 before it settles.
            model.localScale = Vec3(0.05f);
            engine::tween::scale(model, 1, 0.45f).ease(engine::Ease::OutBack);
            // Only the long chairs go further: their model is hidden and handed to upgradeBaseDeco
            // together with the single chairs they replace.
            if (slot != kLongChair) return;
            model.hide();
            auto& replacement = placed.add<game::upgradeBaseDeco>();
            replacement.longchair = model;
            replacement.chair = singleChairs;
          }};
}

game::SetController& addPlace(Object& places, int slot) {
  const Decoration& decoration = catalog()[slot];
  Object& place = places.addChild(decoration.name);
  place.tag = styleOf(decoration).tag;
  place.hide();

  auto& set = place.add<game::SetController>();
  set.id = slot;
  Object& looks = place.addChild("Looks");
  set.firstLook = looks.addChild("First");
  set.secondLook = looks.addChild("Second");
  set.firstLook->hide();
  set.secondLook->hide();
  set.rootFX = place.addChild("Effects");
  // One mount and one effect are added per spot in the same order, so child n of First and child n
  // of Effects belong to the same spot. The effect is lifted to the middle of the decoration by
  // its mounting's middleHeight. Second gets no mounts here.
  for (const Spot& spot : decoration.spots) {
    addAt(*set.firstLook, "Mount", spot);
    set.rootFX->addChild("Effect", spot.position + Vec3(0, styleOf(decoration).middleHeight, -0.3f));
  }
  set.Spawn_FX = {"SpawnEffect", fillSpawnEffect};
  return set;
}

void addMarker(Object& markers, const Decoration& decoration) {
  const MountingStyle& style = styleOf(decoration);
  Object& marks = markers.addChild(decoration.name).addChild("Marks");
  for (const Spot& spot : decoration.spots) {
    const Vec2 size(style.markerSize);
    engine::MeshRenderer& mark = addPicture(addAt(marks, "Mark", spot), "marker", size, kUp * 0.02f, Edge::CutOut);
    mark.object().localRotation = engine::euler(style.markerPitch, 0, 0);
    mark.color = engine::withAlpha(kCream, 0.45f);
  }
}

/// Viewpoints only pitch: a flight does not wrap angles, and would go the long way round to a yaw below zero.
void addViewpoint(Object& viewpoints, const Decoration& decoration) {
  const MountingStyle& style = styleOf(decoration);
  const engine::Quat gaze = engine::euler(style.viewPitch, 0, 0);
  // The first spot alone sets the view, so a decoration needs at least one. Stepping back from its
  // middle against the gaze by viewDistance keeps that middle straight ahead whatever the pitch.
  const Vec3 middle = decoration.spots.front().position + kUp * style.middleHeight;
  viewpoints.addChild(decoration.name, middle - gaze * engine::kForward * style.viewDistance).localRotation = gaze;
}

}  // namespace

Slots addSlots(Object& room, Object& stages, const std::vector<engine::Ref<Object>>& singleChairs) {
  Slots slots{room.addChild("Slots"), room.addChild("Markers"), room.addChild("Viewpoints"), {}};
  for (int slot = 0; slot < game::decorations::kCount; ++slot) {
    const Decoration& decoration = catalog()[slot];
    game::SetController& set = addPlace(slots.places, slot);
    set.MeshSpawn = stages;
    set.mesh = {
        engine::Template{decoration.name, [&decoration](Object& on) { addPortrait(on, decoration, kStageSize); }},
        roomModel(slot, singleChairs)};
    addMarker(slots.markers, decoration);
    addViewpoint(slots.viewpoints, decoration);
    // The far tables' mounts exist only once addPlace() has run for this slot. They are collected
    // from First, which holds nothing else at this point.
    if (slot != kExtraTables) continue;
    for (Object* mount : set.firstLook->children()) slots.extraTables.emplace_back(mount);
  }
  return slots;
}

}  // namespace scenes::room
