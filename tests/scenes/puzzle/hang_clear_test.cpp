/*
 * Checks where HangClear::place puts a hanging thing so that it covers none of the rectangles
 * shown on screen. The first test runs a table of layouts through one call, rebuilds the placed
 * rectangle from the returned scale and shift, and judges that rectangle rather than the numbers
 * alone. The second hands an earlier place back in and checks that it settles a tie between two
 * equally near sides.
 */
#include "scenes/puzzle/hang_clear.hpp"

#include <gtest/gtest.h>

namespace scenes {
namespace {

using engine::Rect;
using engine::Vec2;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one that ends
// at y 584 and one that starts there pass.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.high().x && b.x < a.high().x && a.y < b.high().y && b.y < a.high().y;
}

TEST(HangClearTest, FindsTheLargestPlaceNearestItsRestThatCoversNothing) {
  // A landscape screen, y up: a HUD row along the top and a board below it, whose tubes leave a band of 70 pixels.
  const Rect screen{0, 0, 1280, 720};
  const std::vector<Rect> hud{{10, 654, 110, 54}, {568, 660, 144, 46}, {1160, 654, 110, 54}};
  std::vector<Rect> board = hud;
  // The top edge is 400 + 184 = 584 and the lowest HUD edge is 654, which gives the 70 pixels; the
  // sides are at x 480 and 800.
  board.push_back({480, 400, 320, 184});

  enum Outcome { kAtRest, kSmallerInPlace, kAsideWhole, kOutOfSight };
  struct Case {
    const char* what;
    Rect seen;
    Vec2 hook;
    std::vector<Rect> shown;
    Outcome outcome;
    bool movesAside = true;
  };
  const Case cases[] = {
      {"clear where it hangs", {100, 200, 200, 100}, {200, 300}, board, kAtRest},
      {"a string across the screen fits the band", {-2800, 400, 6880, 180}, {640, 670}, board, kSmallerInPlace},
      {"a ball over the board goes to one side", {540, 470, 200, 200}, {640, 670}, board, kAsideWhole},
      {"a crown over the board goes to one side", {560, 520, 160, 100}, {640, 570}, board, kAsideWhole},
      {"one that keeps to the middle rises into the band, smaller",
       {560, 520, 160, 100},
       {640, 570},
       board,
       kSmallerInPlace,
       false},
      {"with no band, a string rises out of sight",
       {-2800, 400, 6880, 180},
       {640, 670},
       std::vector<Rect>{{0, 300, 1280, 400}},
       kOutOfSight},
  };
  for (const Case& test : cases) {
    const HangClear::Place place = HangClear::place(
        test.seen, test.hook, screen, test.shown, {.slack = 0.3f, .shrinks = true, .movesAside = test.movesAside}, {});
    // Scale works about the hook, and the shift moves the hook itself. At scale 0.38, for example,
    // the string's height of 180 becomes 68.4 and fits the band, while its width still crosses the
    // screen.
    const Vec2 low = test.hook + place.shift + (test.seen.low() - test.hook) * place.scale;
    const Rect placed = Rect::between(low, low + test.seen.size() * place.scale);
    for (const Rect& other : test.shown) EXPECT_FALSE(overlap(placed, other)) << test.what;
    switch (test.outcome) {
      case kAtRest:
        EXPECT_EQ(place.scale, 1) << test.what;
        EXPECT_EQ(place.shift, Vec2(0)) << test.what;
        break;
      case kSmallerInPlace:
        EXPECT_LT(place.scale, 1) << test.what;
        EXPECT_GT(place.scale, 0.3f) << test.what;  // As large as the band allows.
        EXPECT_EQ(place.shift.x, 0) << test.what;
        EXPECT_GT(placed.y, 584) << test.what;
        break;
      case kAsideWhole:
        EXPECT_EQ(place.scale, 1) << test.what;
        EXPECT_TRUE(placed.high().x < 480 || placed.x > 800) << test.what;
        EXPECT_TRUE(placed.x >= 0 && placed.high().x <= 1280) << test.what;
        break;
      case kOutOfSight: EXPECT_GE(placed.y, screen.high().y) << test.what; break;
    }
  }
}

TEST(HangClearTest, OfTwoPlacesAsNearItKeepsTheSideThatItHungOnBefore) {
  // A ball over the middle of a board, which is as near to either side of it.
  const Rect screen{0, 0, 1280, 720}, ball{540, 470, 200, 200};
  const std::vector<Rect> board{{480, 400, 320, 184}};
  for (const float side : {-1.f, 1.f}) {
    // Clearing the board takes 740 - 480 = 260 pixels to the left and 800 - 540 = 260 to the
    // right, so only the earlier place in the last argument can decide.
    const HangClear::Place place =
        HangClear::place(ball, {640, 670}, screen, board, {.shrinks = true}, {1, {side * 400, 0}});
    EXPECT_EQ(place.scale, 1);
    // Multiplying by side lets one check serve both directions.
    EXPECT_GT(place.shift.x * side, 300) << side;
  }
}

}  // namespace
}  // namespace scenes
