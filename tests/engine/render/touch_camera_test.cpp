/*
 * Sends pointer and wheel events to a touch camera and checks where it ends up. Each test sends
 * events, lets frames pass, then reads the result as focusPixel(), the focus on the screen, or as
 * offset(), the camera's position along its own axes.
 */
#include "engine/render/touch_camera.hpp"

#include "engine/render/camera.hpp"
#include "support/world_test.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using Phase = platform::PointerEvent::Phase;

class TouchCameraTest : public test::WorldTest {
 protected:
  engine::TouchCamera& touch = spawn<engine::TouchCamera>([](engine::TouchCamera& made) {
    made.object().add<engine::Camera>();
    made.object().localRotation = engine::euler(30, 0, 0);
    made.farLimits = {-1, -1, 2, 2};
    made.nearLimits = {-3, -3, 6, 6};
  });
  const Vec3 focus = touch.object().forward() * touch.focusDistance;

  void finger(int number, Phase phase, float x, float y) {
    engine::world().send(platform::PointerEvent{phase, number, x, y});
  }
  Vec2 focusPixel() { return touch.object().require<engine::Camera>().worldToScreen(focus); }
  // Turning the position back by the camera's rotation takes the 30 degree pitch out, so z is the
  // depth towards the focus.
  Vec3 offset() { return glm::inverse(touch.object().rotation()) * touch.object().position(); }
};

TEST_F(TouchCameraTest, TheFocusSticksToTheFingerUpToTheLimit) {
  const Vec2 before = focusPixel();
  finger(0, Phase::Down, 200, 500);
  frame();
  finger(0, Phase::Move, 240, 480);
  run(0.5);
  // Pointer y grows downward and worldToScreen's y upward, so going from (200, 500) to (240, 480)
  // is a shift of (+40, +20).
  EXPECT_LT(glm::distance(focusPixel(), before + Vec2(40, 20)), 0.1f);

  finger(0, Phase::Move, 530, 480);
  frame();
  finger(0, Phase::Up, 530, 480);
  run(2);
  EXPECT_NEAR(offset().x, -1, 1e-4f);
}

TEST_F(TouchCameraTest, PinchAndWheelMoveInAndBackOutWithinTheLimits) {
  finger(0, Phase::Down, 220, 480);
  finger(1, Phase::Down, 320, 480);
  frame();
  // The gap widens from 100 to 125 pixels while its middle stays at 270, so only the depth
  // changes.
  finger(0, Phase::Move, 207.5f, 480);
  finger(1, Phase::Move, 332.5f, 480);
  frame();
  EXPECT_LT(glm::distance(offset(), Vec3(0, 0, 2)), 1e-3f);
  finger(0, Phase::Up, 207.5f, 480);
  finger(1, Phase::Up, 332.5f, 480);
  frame();

  finger(0, Phase::Move, 540, 0);
  engine::world().send(platform::WheelEvent{40});
  frame();
  EXPECT_NEAR(offset().z, touch.maxApproach, 1e-4f);
  engine::world().send(platform::WheelEvent{-40});
  frame();
  EXPECT_NEAR(offset().z, 0, 1e-4f);
  EXPECT_LE(std::max(std::abs(offset().x), std::abs(offset().y)), 1.0001f);
}

}  // namespace
