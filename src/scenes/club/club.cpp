#include "scenes/club/club.hpp"

#include "engine/engine.hpp"
#include "game/house/back_building.hpp"
#include "game/house/camera_handler.hpp"
#include "game/house/my_table.hpp"
#include "game/house/popup_info_table.hpp"
#include "game/house/table_rules.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/screens/menu_ui.hpp"
#include "game/screens/ui_manager.hpp"
#include "scenes/club/booths.hpp"
#include "scenes/club/effects.hpp"
#include "scenes/club/hall.hpp"
#include "scenes/club/shapes.hpp"
#include "scenes/club/signs.hpp"
#include "scenes/club/stage.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/people/person.hpp"

namespace scenes {
namespace {

using namespace club;
using engine::Object;
using game::CameraHandler;

/// The camera's steps are in world units, and at this scale they keep up with a finger.
constexpr float kUnitsPerMetre = 10;
constexpr float kPitch = 45, kFieldOfView = 16, kDistance = 67 * kUnitsPerMetre;
const Vec3 kFocus{0, 0, 0.2f};

/// By number, from the stage toward the door. All are in view when the club opens.
const Vec2 kTablePlaces[] = {{-3.3f, 1.5f}, {3.3f, 1.5f}, {-3.3f, -3.1f}, {3.3f, -3.1f}, {-3.3f, -7.7f}, {3.3f, -7.7f}};

engine::Camera& addCamera(Object& club) {
  Object& rig = club.addChild("ClubCamera", CameraHandler::kStart);
  rig.localRotation = engine::euler(kPitch, CameraHandler::kYaw, 0);
  auto& camera = rig.add<engine::Camera>();
  camera.order = 20;
  camera.layers = engine::layerBit(kClubLayer);
  camera.background = rgb(0x221C52);
  camera.fieldOfView = kFieldOfView;
  camera.minAspect = 9.f / 16;
  camera.nearPlane = kDistance * 0.55f;
  camera.farPlane = kDistance * 1.5f;
  camera.skyLight = {0.74f, 0.7f, 0.8f, 1};
  camera.groundLight = {0.6f, 0.46f, 0.62f, 1};

  // The leeway alone is the range. Its middle lies toward the door, where there is more to see than behind the stage.
  const Vec3 middle = CameraHandler::kStart + around(-2 * kUnitsPerMetre, CameraHandler::kYaw);
  auto& handler = rig.add<CameraHandler>();
  handler.BoundsX = Vec2(middle.x);
  handler.BoundsZ = Vec2(middle.z);
  return camera;
}

/// The space in which the club is built: in metres, square to the camera and with the focus in the middle of its view.
Object& addGrounds(Object& club, const Object& camera) {
  Object& grounds = club.addChild("Grounds");
  grounds.localRotation = engine::euler(0, CameraHandler::kYaw, 0);
  grounds.localScale = Vec3(kUnitsPerMetre);
  grounds.localPosition =
      camera.position() + camera.forward() * kDistance - grounds.localRotation * kFocus * kUnitsPerMetre;

  Object& sun = grounds.addChild("Sun");
  sun.localRotation = engine::euler(38, 24, 0);
  auto& light = sun.add<engine::Light>();
  light.color = rgb(0xFFF0DC);
  light.intensity = 0.48f;
  return grounds;
}

game::MyTable& addTable(Object& grounds, int id, Vec2 place, const std::vector<engine::MeshPtr>& booths,
                        engine::Camera& camera) {
  Object& spot = grounds.addChild("Table", {place.x, 0, place.y});
  auto& table = spot.add<game::MyTable>();
  table.idTable = id;
  for (int level = 0; level < std::ssize(booths); ++level)
    table.TableTemplate.push_back(boothTemplate(level, booths[level]));
  table.RootSpawnTable = spot.addChild("Model");
  table.RootSpawnTable->localRotation = engine::euler(0, place.x < 0 ? -14 : 14, 0);
  table.RootSpawnFX = spot.addChild("Effects", {0, 0.8f, -0.4f});
  table.FXColect = coinFountain();

  // The table places this effect in tenths of a metre, off to one side; the anchor brings it back.
  Object& anchor = spot.addChild("DustAnchor", {-0.5f, 1.9f, 0});
  anchor.localScale = Vec3(0.1f);
  table.FxUpgrade = addBuildingDust(anchor);
  addTableSigns(table, camera, {0, 0, 0.1f - kBoothRadius});
  return table;
}

void connect(Object& club, const MainScene& scene) {
  auto& exit = Object::create("ClubExit").add<game::BackBuilding>();
  exit.BtnBack = addExitButton(club);
  exit.BuildingTemplate = club;
  exit.LevelManager = scene.board->object();
  exit.Cam2D = scene.board->Camre2D->object();
  exit.Cam3D = scene.ui->menuUI->cam;
  scene.ui->menuUI->BuildingTemplate = club;
}

}  // namespace

void buildClub(MainScene& scene) {
  Object& club = Object::create("Club");
  club.layer = kClubLayer;
  engine::Camera& camera = addCamera(club);
  Object& grounds = addGrounds(club, camera.object());
  buildHall(grounds);
  buildStreet(grounds);
  buildStage(grounds, addTipButtons(grounds, camera, kStageFront));

  std::vector<engine::MeshPtr> booths;
  for (int level = game::kLockedTable; level <= game::kTopTableLevel; ++level) booths.push_back(boothMesh(level));
  game::PopupInfoTable& popup = addTablePopup(club, {booths.begin() + 1, booths.end()});
  int id = 0;
  for (const Vec2 place : kTablePlaces) popup.AllTable.emplace_back(addTable(grounds, ++id, place, booths, camera));

  connect(club, scene);
  registerAvatarTemplates();
  club.hide();
}

}  // namespace scenes
