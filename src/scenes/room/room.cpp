/*
 * Assembles the bar room and connects it to the level in the same scene. `build` makes the room
 * and the camera, then the `cameraTransition` and `BgController` components, because the screens'
 * buttons are wired to these as they are made. Furniture, decoration slots and people follow, and
 * their objects are handed to the two components. The room is modelled in metres and scaled by
 * `kUnitsPerMetre`, while the camera stands outside that scaling and gets its lengths already
 * multiplied.
 */
#include "scenes/room/room.hpp"

#include "engine/assets/resources.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/touch_camera.hpp"
#include "game/house/bg_controller.hpp"
#include "game/house/camera_transition.hpp"
#include "game/house/character.hpp"
#include "game/screens/menu_ui.hpp"
#include "game/screens/ui_manager.hpp"
#include "scenes/people/person.hpp"
#include "scenes/room/guests.hpp"
#include "scenes/room/interior.hpp"
#include "scenes/room/panels.hpp"
#include "scenes/room/slots.hpp"
#include "scenes/style.hpp"

namespace scenes::room {
namespace {

using game::cameraTransition;

const Vec2 kPosterSize{0.86f, 1.08f};

/// The largest first, since each goes to the next free worker; the walls and floor repeat theirs. A picture left out of
/// this list is rasterised when the room is built, and one that the room no longer shows costs a worker's time only.
struct Picture {
  const char* sprite;
  bool repeats;
};
const Picture kPictures[] = {
    {"back_bar", false},     {"inlay", false},  {"window_moon", false},  {"window_stars", false},
    {"parquet", true},       {"tiles", true},   {"panelling", true},     {"wallpaper", true},
    {"window_round", false}, {"marker", false}, {"poster_board", false},
};

/// In metres, and so placed that the eye is where the camera trip expects the room's view.
Object& createRoom() {
  Object& room = Object::create("Room");
  room.layer = kRoomLayer;
  room.localScale = Vec3(kUnitsPerMetre);
  // A point p of the room lands at `localPosition` + 40 p, so `kEye` falls on `kRoomPosition`.
  // Changing `kEye` therefore shifts the room and leaves the camera where it is.
  room.localPosition = cameraTransition::kRoomPosition - kEye * kUnitsPerMetre;
  return room;
}

// The view is a child of the room, so `position` is in metres and is scaled with it.
Object& addView(Object& room, std::string name, Vec3 position, float pitch) {
  Object& view = room.addChild(std::move(name), position);
  view.localRotation = engine::euler(pitch, 0, 0);
  return view;
}

engine::Rect inUnits(Vec2 low, Vec2 high) { return engine::Rect::between(low * kUnitsPerMetre, high * kUnitsPerMetre); }

engine::Camera& createCamera() {
  Object& eye = Object::create("RoomCamera");
  eye.tag = engine::kMainCameraTag;
  eye.localPosition = cameraTransition::kRoomPosition;
  eye.localRotation = engine::euler(kEyePitch, 0, 0);
  eye.add<engine::AudioListener>();

  auto& touch = eye.add<engine::TouchCamera>();
  // Takes the position set above, so that has to come first.
  touch.home = eye.localPosition;
  touch.focusDistance = 16 * kUnitsPerMetre;
  touch.maxApproach = 7.5f * kUnitsPerMetre;
  // Sideways travel grows from 40 units either way at the far end to 104 at the near end.
  touch.farLimits = inUnits({-1, -0.4f}, {1, 0.6f});
  touch.nearLimits = inUnits({-2.6f, -1.8f}, {2.6f, 3});

  auto& camera = eye.add<engine::Camera>();
  camera.layers = engine::layerBit(kRoomLayer);
  camera.background = style::kNight;
  camera.fieldOfView = 48;
  camera.minAspect = 9.f / 16;
  camera.nearPlane = 0.5f * kUnitsPerMetre;
  camera.farPlane = 40 * kUnitsPerMetre;
  camera.skyLight = rgb(0xc8b4b4);
  camera.groundLight = rgb(0x8c6878);
  return camera;
}

game::Character& addHost(Object& room) {
  const Person host = addPerson(room, "Host", hostLook(), Detail::Full, {0.62f, 0, kCounterZ + 0.8f});
  // Half a turn to face the door, and 8 degrees more toward the aisle, since the host stands 0.62
  // m to its right.
  host.object.localRotation = engine::euler(0, 188, 0);
  return host.object.add<game::Character>();
}

/// Gives their chairs.
std::vector<engine::Ref<Object>> addNearTables(Object& furniture) {
  std::vector<engine::Ref<Object>> chairs;
  // The near pair, left before right, which is also the order in which `addSlots` receives the
  // chairs.
  for (const Vec3 position : {kTables[0], kTables[1]}) {
    Object& place = furniture.addChild("Table", position);
    addTable(place);
    chairs.emplace_back(addChairs(place, kTeal));
  }
  return chairs;
}

// Needs the board, the HUD and the back button to exist already. The calls at the end go through
// references set here and make the room the starting view, with the board and the level's controls
// hidden and the money bar shown.
void connectToLevel(cameraTransition& trip, MainScene& scene) {
  game::UIManager& ui = *scene.ui;
  trip.Tube = scene.boardRoot;
  trip.Ingame = ui.uiIngame;
  trip.Moneybar = ui.moneybar;
  trip.txtLevel_main = ui.level;
  trip.Undo = ui.btn_BackStep;
  trip.Add_Tube = ui.btn_AddTube;
  scene.backToRoom->onClick(trip.owned(&cameraTransition::back));

  trip.Tube->hide();
  trip.Ingame->hide();
  trip.Moneybar->show();
}

void build(MainScene& scene) {
  Object& room = createRoom();
  engine::Camera& camera = createCamera();
  auto& trip = camera.object().add<cameraTransition>();
  auto& decorator = room.add<game::BgController>();
  connectToLevel(trip, scene);

  Object& canvas = engine::ui::addCanvas(nullptr, "RoomCanvas", style::kHudOrder).object();
  const Controllers controllers{trip, decorator, *scene.ui};
  buildRoomScreen(canvas, controllers);
  buildPicker(canvas, controllers);
  // `addSlots` needs these stages, so the panel is built before the slots.
  Object& stages = buildClaimPanel(canvas, controllers);

  buildShell(room);
  Object& furniture = room.addChild("Furniture");
  buildBar(furniture);
  buildFishTank(furniture);
  const Slots slots = addSlots(room, stages, addNearTables(furniture));

  decorator.Upgrade = decorator.rootUpgrade = slots.places;
  decorator.mesh = slots.markers;
  decorator.basedeco = furniture;
  decorator.music = addRadio(furniture);
  decorator.MenuGame = scene.ui->menuUI->object();

  // The first view has the camera's own starting place and pitch, because `kEye` maps to
  // `kRoomPosition`.
  trip.views = {addView(room, "RoomView", kEye, kEyePitch), addView(room, "TubeView", {0, 1.6f, 0.5f}, 6)};
  trip.transitionSpeed = 14 * kUnitsPerMetre;
  trip.DecoNew = slots.viewpoints;
  trip.DecoDisable = {slots.markers};
  trip.character = addHost(room);
  trip.customer = addCustomers(room, slots.extraTables);

  scene.roomCamera = camera;
  scene.posterSpots = hangPosterFrames(room, kPosterSize);
  // The spots lie inside the scaled room, but the size is handed over in units: 34.4 by 43.2.
  scene.posterSize = kPosterSize * kUnitsPerMetre;
}

}  // namespace
}  // namespace scenes::room

void scenes::buildRoom(MainScene& scene) { room::build(scene); }

void scenes::prepareRoomPictures() {
  std::vector<engine::TextureWanted> wanted;
  // The path and the repeat flag have to match what `paint` passes to `loadTexture`.
  for (const auto& [sprite, repeats] : room::kPictures) wanted.push_back({std::string("room/") + sprite, repeats});
  engine::prepareTextures(wanted);
}
