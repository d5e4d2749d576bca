/*
 * Three independent camera components: one fits the view to tall screens, one turns a camera by
 * dragging, and one cuts between the room and the play view. The last keeps its position in the
 * preferences, where `cameraChangeCounter` reads it to find the next.
 */
#include "game/house/small_cameras.hpp"

#include "engine/engine.hpp"
#include "game/house/character.hpp"

namespace game {
namespace {

constexpr float kTallFieldOfView = 92;
constexpr float kDragPitch = 9, kDegreesPerLimit = 100;
constexpr const char* kCameraPositionKey = "CameraPosition";
const engine::Vec3 kRoomCameraPosition{0, -85, -480};

}  // namespace

void CameraSetup::onStart() {
  // A screen of 1080 by 2160 is widened, one of 1080 by 1920 is not.
  if (engine::Screen::height() < 2 * engine::Screen::width()) return;
  object().require<engine::Camera>().fieldOfView = kTallFieldOfView;
}

void CameraDrag::onFrame() {
  engine::Object& rig = cam->object();
  const engine::Vec2 pointer = cam->screenToViewport(engine::Input::pointerPosition());
  const float y = rig.rotation().y;
  const bool withinLimits = y >= minY && y <= maxY;

  if (engine::Input::pointerDown()) previousPosition = pointer;
  if (engine::Input::pointerHeld()) {
    // Past a limit the drag has no effect until the pointer is released and the branch below
    // brings the camera back.
    if (!withinLimits) return;
    rig.setRotation(engine::turnAbout(engine::kUp, (previousPosition.x - pointer.x) * speed) * rig.rotation());
  } else if (!withinLimits) {
    // The limit is a quaternion component, not an angle. 0.1 becomes 10 degrees, whose component
    // is about 0.087, so the camera lands inside the limits and can be dragged again.
    rig.setRotation(engine::euler(kDragPitch, (y < minY ? minY : maxY) * kDegreesPerLimit, 0));
  }
}

void CameraSwitch::onStart() { engine::prefs().setInt(kCameraPositionKey, 0); }

void CameraSwitch::cameraChangeCounter() { cameraPositionChange(engine::prefs().getInt(kCameraPositionKey, 0) + 1); }

void CameraSwitch::cameraPositionChange(int camPosition) {
  // From 1 the counter asks for 2, which becomes 0.
  const int position = camPosition < 2 ? camPosition : 0;
  engine::prefs().setInt(kCameraPositionKey, position);
  if (position == 1) {
    showPlaying(true);
    character->OnHello();
  } else if (position == 0) {
    // The play view comes at once, but the room only after 2 seconds.
    after(2, [this] {
      showPlaying(false);
      camera1->setPosition(kRoomCameraPosition);
    });
  }
}

void CameraSwitch::showPlaying(bool playing) {
  for (const auto& part : {camera2, ingame, back, tube}) part->setActive(playing);
  for (const auto& part : {camera1, play, sceneView, BaseDeco, Cupred, bottle}) part->setActive(!playing);
}

void CameraSwitch::showDecorating(bool decorating) {
  sceneView->setActive(!decorating);
  back2->setActive(decorating);
  upgrade->setActive(decorating);
  BaseDeco->show();
}

}  // namespace game
