#pragma once

#include "engine/render/camera.hpp"

namespace game {

class Character;

/// Widens the view of its object's camera on a screen that is at least twice as high as wide.
class CameraSetup : public engine::Component {
 public:
  engine::Ref<engine::Object> baseDeco;

  void onEnable() override { baseDeco->hide(); }
  void onStart() override;
};

/// Turns a camera for as long as the pointer is held, the faster the farther it is from where it went down.
class CameraDrag : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  float minY = -0.1f, maxY = 0.1f;  ///< Limits of the y component of the camera's rotation.
  float speed = 1;
  engine::Vec2 previousPosition{0};

  void onFrame() override;
};

/// The forerunner of `cameraTransition`: cuts between a room camera and a play camera.
class CameraSwitch : public engine::Component {
 public:
  engine::Ref<engine::Object> camera1, camera2;
  engine::Ref<engine::Object> sceneView, ingame, play, upgrade, tube, back, back2, BaseDeco, Cupred, bottle;
  engine::Ref<Character> character;

  void switchCamera() { cameraChangeCounter(); }
  void cameraChangeCounter();
  /// 0 is the room and 1 the tubes; more wraps round to the room.
  void cameraPositionChange(int camPosition);
  void Deco() { showDecorating(true); }
  void Butt_back() { showDecorating(false); }

  void onStart() override;

 private:
  void showPlaying(bool playing);
  void showDecorating(bool decorating);
};

}  // namespace game
