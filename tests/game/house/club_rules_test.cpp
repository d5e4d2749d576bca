/*
 * Checks when a batch left alone is resumed and how the club's camera answers fingers. The camera
 * tests send pointer events through the world and read newposcam, the spot the camera is heading
 * for, which the camera itself reaches only after some time.
 */
#include "game/house/camera_handler.hpp"
#include "game/house/table_rules.hpp"
#include "support/world_test.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::CameraHandler;
using Phase = platform::PointerEvent::Phase;

TEST(TableRules, ABatchGoesOnOnlyWithinTheMinute) {
  const platform::DateTime left{2026, 12, 31, 10, 15, 20};
  const struct {
    const char* what;
    platform::DateTime now;
    std::optional<float> progress;
  } cases[] = {
      {"ten seconds on", {2026, 12, 31, 10, 15, 30}, 13},
      {"exactly due", {2026, 12, 31, 10, 15, 32}, 15},
      {"overdue", {2026, 12, 31, 10, 15, 33}, std::nullopt},
      {"the next minute", {2026, 12, 31, 10, 16, 5}, std::nullopt},
      {"the next hour", {2026, 12, 31, 11, 0, 0}, std::nullopt},
      {"the new year", {2027, 1, 1, 0, 0, 0}, std::nullopt},
      {"the clock set back", {2026, 12, 31, 10, 14, 10}, -7},
  };
  // Left at 10:15:20 with 3 of 15: ten seconds on give 13, twelve give 15, which still counts, and
  // thirteen would give 16. The clock set back is expected to give 3 + (10 - 20) = -7, from the
  // seconds alone, although it is 70 seconds earlier.
  for (const auto& row : cases) EXPECT_EQ(game::resumedBatch(3, 15, left, row.now), row.progress) << row.what;
}

class ClubCamera : public test::WorldTest {
 protected:
  CameraHandler& rig = spawn<CameraHandler>([](CameraHandler& made) {
    made.object().add<engine::Camera>().fieldOfView = 16;
    made.BoundsX = {500, 550};
    made.BoundsZ = {-500, -450};
  });

  /// `y` counts upward.
  void touch(Phase phase, float x, float y, int finger = 0) {
    engine::world().send(platform::PointerEvent{phase, finger, x, 900 - y});
    frame();
  }
  Vec2 targetOffset() const {
    return {rig.newposcam.x - CameraHandler::kStart.x, rig.newposcam.z - CameraHandler::kStart.z};
  }
};

TEST_F(ClubCamera, ADragIsTurnedOntoTheFloorAndARestingFingerAddsNothing) {
  touch(Phase::Down, 100, 100);
  touch(Phase::Move, 100.5f, 100.5f);
  EXPECT_EQ(targetOffset(), Vec2(0));
  touch(Phase::Move, 110.5f, 100.5f);
  run(2);
  // Ten pixels from the last event make 8.5 units on the floor, the length of this offset; the
  // half pixel before them is not added later.
  EXPECT_NEAR(targetOffset().x, -4.4652f, 0.001f);
  EXPECT_NEAR(targetOffset().y, -7.2327f, 0.001f);
  EXPECT_LT(glm::distance(rig.object().position(), rig.newposcam), 0.11f);
}

TEST_F(ClubCamera, ItStopsAtItsLimitsAndStartsAfreshEachTime) {
  touch(Phase::Down, 100, 100);
  touch(Phase::Move, 100, 800);
  // Both limits lie 40 outside the fixture's bounds: 550 + 40 and -500 - 40.
  EXPECT_EQ(rig.newposcam, Vec3(590, 1441, -540));
  rig.object().hide();
  rig.object().show();
  run(1);
  EXPECT_EQ(rig.object().position(), CameraHandler::kStart);
}

TEST_F(ClubCamera, TwoFingersDoNotPanAndTheOneThatStaysGoesOnWithoutAJump) {
  touch(Phase::Down, 100, 100);
  touch(Phase::Down, 300, 100, 1);
  touch(Phase::Move, 440, 100, 1);
  rig.handZoom();
  EXPECT_FLOAT_EQ(std::exchange(rig.willZoom, 16), 14);
  rig.flagZoom = false;
  touch(Phase::Up, 100, 100);
  EXPECT_EQ(targetOffset(), Vec2(0));
  // Measured from this finger's own last place, ten pixels up give 8.5 units again, at a right
  // angle to the sideways drag above.
  touch(Phase::Move, 440, 110, 1);
  EXPECT_NEAR(targetOffset().x, 7.2327f, 0.001f);
  EXPECT_NEAR(targetOffset().y, -4.4652f, 0.001f);
}

TEST_F(ClubCamera, ACloseUpNarrowsTheLimits) {
  rig.isTouchItem = true;
  run(0.5);
  EXPECT_FALSE(rig.isTouchItem);
  EXPECT_NEAR(rig.currentBoundX[0], -36, 0.1f);
  EXPECT_NEAR(rig.currentBoundX[1], 132, 0.2f);
  EXPECT_NEAR(rig.currentBoundZ[0], -462, 0.2f);
  // The target is pulled in to the new limit too.
  EXPECT_EQ(rig.newposcam.x, rig.currentBoundX[1]);
}

}  // namespace
