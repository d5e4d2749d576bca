/*
 * Checks a Vessel's volume, surface and spill angle against plain geometry.
 */
#include "scenes/puzzle/vessel.hpp"

#include <gtest/gtest.h>

namespace scenes {
namespace {

TEST(VesselTest, LiquidInABoxLiesAsGeometrySays) {
  const Vessel box(engine::Bitmap(100, 400, engine::kWhite), {-0.5f, 0, 1, 4});
  EXPECT_NEAR(box.volumeAt(3), 3, 0.02);
  EXPECT_NEAR(box.surface(3, 0).height, 3, 0.02);

  // Depth 2 times cos 60 is 1; width 1 over cos 60 is 2.
  const Vessel::Surface tilted = box.surface(2, 60);
  EXPECT_NEAR(tilted.height, 1, 0.02);
  EXPECT_NEAR(tilted.right - tilted.left, 2, 0.02);

  // At 3.5 of 4 the empty corner is a 1 by 1 triangle, hence 45 degrees.
  EXPECT_NEAR(box.spillTilt(3.5f), 45, 1);
  EXPECT_NEAR(box.spillTilt(2), glm::degrees(std::atan(4.f)), 0.5);
}

}  // namespace
}  // namespace scenes
