/*
 * Turns touches into a target position and a target field of view, and eases the camera towards
 * both. Each frame reads the touches first, as one finger to pan or as two or three to track, and
 * then runs zoomCam and moveCam, which go on easing after the fingers have left. The pan steps
 * pass through delMoveCam into newposcam, which is held within the current bounds.
 */
#include "game/house/camera_handler.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/house/popup_info_table.hpp"

namespace game {
namespace {

using engine::Touch;
using engine::Vec2;
using engine::Vec3;

// The cosine and sine of the angle in kYaw, without its sign. They must change together with it,
// or the picture no longer follows the finger.
constexpr float kCos = 0.52532196f, kSin = 0.8509035f;
constexpr float kUnitsPerPixel = 0.85f;
constexpr float kPanEasing = 0.1f, kPanArrival = 0.1f;
constexpr float kZoomEasing = 0.4f, kZoomArrival = 0.01f;
constexpr float kCloseUp = 15, kCloseUpStep = 0.2f;
constexpr float kPixelsPerDegree = 70;

}  // namespace

void CameraHandler::onCreate() {
  Instance = this;
  cam = object().require<engine::Camera>();
  ContainCamera = object();
  currentBoundX = BoundsX + Vec2(-kLeeway, kLeeway);
  currentBoundZ = BoundsZ + Vec2(-kLeeway, kLeeway);
}

void CameraHandler::onEnable() {
  ContainCamera->setPosition(kStart);
  lastDis4Zoom = 0;
  willZoom = cam->fieldOfView;
  // Read after the camera has been put at kStart. A target left from before would pull it away
  // again.
  newposcam = ContainCamera->position();
  engine::Input::setMultiTouch(true);
}

void CameraHandler::onFrame() {
  if (PopupInfoTable::isOpen()) return;
  const std::vector<Touch>& touches = engine::Input::touches();
  if (touches.empty()) {
    listTouch.clear();
    // Ends the easing of the zoom where it stands. If flagZoom is set and no close-up is running,
    // zoomCam then clears it and sets the new bounds in this same frame.
    willZoom = cam->fieldOfView;
    lastPanPosition = ContainCamera->position();
  } else if (touches.size() == 1) {
    pan(touches.front());
  } else if (touches.size() <= 3) {
    trackFingers(touches);
  }
  zoomCam();
  moveCam();
}

void CameraHandler::trackFingers(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches) {
    if (touch.phase == Touch::Phase::Began) checkAddTouch(touch);
    if (touch.lifted()) checkRemoveTouch(touch);
  }
  // Moves come in a second pass, when the list already holds this frame's new fingers and has lost
  // the lifted ones.
  for (const Touch& touch : touches) {
    if (touch.phase == Touch::Phase::Moved) checkmoveTouch(touch);
  }
}

void CameraHandler::pan(const Touch& touch) {
  const Vec3 finger{touch.position, 0};
  if (flagZoom) {
    // While a pinch settles, the finger is followed without panning, so the first pan step
    // afterwards is measured from where it is now.
    lastPanPosition = finger;
  } else if (touch.phase == Touch::Phase::Began) {
    lastPanPosition = finger;
    checkAddTouch(touch);
  } else if (touch.phase == Touch::Phase::Moved) {
    Handmove(finger);
  } else if (touch.lifted()) {
    lastPanPosition = finger;
    delMoveCam = Vec3(0);
  }
}

void CameraHandler::Handmove(Vec3 pos) {
  const Vec3 moved = pos - std::exchange(lastPanPosition, pos);
  delMoveCam = {moved.x * kCos - moved.y * kSin, moved.y * kCos + moved.x * kSin, moved.z};
}

void CameraHandler::moveCam() {
  const Vec3 here = ContainCamera->position();
  if (std::abs(delMoveCam.x) > zeroCheckFloat || std::abs(delMoveCam.y) > zeroCheckFloat) {
    // The target is measured from the present position, so a new step replaces what was left of
    // the last one. A drag of 10 pixels to the right is turned into (5.25, 8.51), and the target
    // lies 4.47 lower in x and 7.23 lower in z.
    newposcam = withinBounds(here - kUnitsPerPixel * Vec3(delMoveCam.x, 0, delMoveCam.y));
    delMoveCam = Vec3(0);
  }
  if (glm::distance(here, newposcam) > kPanArrival) ContainCamera->setPosition(here + (newposcam - here) * kPanEasing);
}

Vec3 CameraHandler::withinBounds(Vec3 position) const {
  return {glm::clamp(position.x, currentBoundX[0], currentBoundX[1]), position.y,
          glm::clamp(position.z, currentBoundZ[0], currentBoundZ[1])};
}

void CameraHandler::zoomCam() {
  float& view = cam->fieldOfView;
  if (isTouchItem) {
    // A close-up takes precedence over other zooming. From 30 it narrows by 0.2 a frame, so it
    // takes about 75 frames to pass 15, and only then are the bounds set.
    view -= kCloseUpStep;
    if (view >= kCloseUp) return;
    isTouchItem = false;
    willZoom = kCloseUp;
    calcuBound();
  } else if (std::abs(willZoom - view) > kZoomArrival) {
    view += (willZoom - view) * kZoomEasing;
  } else if (std::exchange(flagZoom, false)) {
    calcuBound();
  }
}

void CameraHandler::calcuBound() {
  // Runs from 0 at minzoom to 1 at maxzoom, which must differ. At a view of 17.5 it is 0.5, giving
  // x from -35 to 130 and z from -460 to -360.
  const float widened = (cam->fieldOfView - minzoom) / (maxzoom - minzoom);
  currentBoundX = {10 * widened - 40, 140 - 20 * widened};
  currentBoundZ = {20 * widened - 470, -360};
  newposcam = withinBounds(ContainCamera->position());
  engine::log("mini: calcuBound cz={}, cz={}", newposcam.x, newposcam.z);
}

void CameraHandler::handZoom() {
  const float spread = calcuDis();
  if (std::abs(spread - lastDis4Zoom) <= zeroCheckFloat) return;
  flagZoom = true;
  // Spreading the fingers narrows the view: from 200 to 340 pixels takes off 2 degrees. Changes
  // within the dead zone leave lastDis4Zoom alone, so a slow pinch adds up until it counts.
  willZoom = glm::clamp(willZoom - (spread - lastDis4Zoom) / kPixelsPerDegree, minzoom, maxzoom);
  lastDis4Zoom = spread;
}

std::vector<MyTouch>::iterator CameraHandler::tracked(const Touch& touch) {
  return std::ranges::find(listTouch, touch.finger, &MyTouch::touchid);
}

void CameraHandler::checkAddTouch(const Touch& touch) {
  if (tracked(touch) != listTouch.end()) return;
  listTouch.push_back({touch.finger, touch.position});
  // Another finger changes the sum of distances at once. Measuring again here keeps that jump from
  // being taken for a pinch.
  lastDis4Zoom = calcuDis();
}

void CameraHandler::checkmoveTouch(const Touch& touch) {
  if (const auto known = tracked(touch); known != listTouch.end()) {
    known->pos = touch.position;
  } else {
    checkAddTouch(touch);
  }
}

void CameraHandler::checkRemoveTouch(const Touch& touch) {
  const auto known = tracked(touch);
  if (known == listTouch.end()) return;
  listTouch.erase(known);
  lastDis4Zoom = calcuDis();
  if (listTouch.size() == 1) {
    // The pan goes on from the finger that stays, with no jump.
    newposcam = ContainCamera->position();
    lastPanPosition = {listTouch.front().pos, 0};
  } else if (listTouch.empty()) {
    willZoom = cam->fieldOfView;
  }
}

float CameraHandler::calcuDis() const {
  float sum = 0;
  for (auto one = listTouch.begin(); one != listTouch.end(); ++one) {
    for (auto other = one + 1; other != listTouch.end(); ++other) sum += glm::distance(one->pos, other->pos);
  }
  return sum;
}

}  // namespace game
