/*
 * Drives the parts of the house scene through simulated time: a test spawns a component, wires its
 * fields in the lambda given to spawn, feeds in prefs or pointer events, and advances the clock
 * with frame() or run(seconds) before it reads the result. The prefs, the log and the clock come
 * from WorldTest. Timed behaviour is mostly pinned by one check shortly before the change is due
 * and one shortly after.
 */
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/inspect.hpp"
#include "game/house/character.hpp"
#include "game/house/debug_helpers.hpp"
#include "game/house/decorations.hpp"
#include "game/house/fish.hpp"
#include "game/house/room_props.hpp"
#include "game/house/small_cameras.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "scenes/room/interior.hpp"
#include "support/world_test.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using Phase = platform::PointerEvent::Phase;
namespace PrefsUtils = game::PrefsUtils;

class RoomPartsTest : public test::WorldTest {
 protected:
  void finger(int number, Phase phase, float x, float y) {
    engine::world().send(platform::PointerEvent{phase, number, x, y});
  }
};

TEST_F(RoomPartsTest, GiftsFollowTheLevelsAtLaunch) {
  struct Case {
    int classic, newer, stage;
    int stageAfter, chosen, last;
    bool ownsSecond;
  };
  // Both levels and the stored stage decide together. Classic 6 with newer 1 grants the second
  // item from stage 1 but nothing from stage 0, and classic 1 with newer 7 at stage 2 only moves
  // the stage to 3.
  for (const Case& c : {Case{1, 3, 0, 0, -1, -1, false}, Case{4, 9, 3, 1, 0, 0, false}, Case{4, 5, 0, 1, 0, 0, false},
                        Case{1, 5, 0, 2, 1, -1, true}, Case{6, 1, 1, 3, 1, 1, true}, Case{6, 1, 0, 0, -1, -1, false},
                        Case{1, 7, 2, 3, -1, -1, false}}) {
    SCOPED_TRACE(fmt::format("levels {} and {}, stage {}", c.classic, c.newer, c.stage));
    // The rows share one set of prefs, so what an earlier row granted would otherwise count as
    // owned in the next.
    for (const char* key : {"unlocked_deco_1", "CurrenselectDeco", "Decoration"}) prefs.remove(key);
    prefs.setInt("Level2", c.classic);
    prefs.setInt("Level", c.newer);
    prefs.setInt("free", c.stage);
    game::decorations::grantGifts();
    EXPECT_EQ(PrefsUtils::Free(), c.stageAfter);
    EXPECT_EQ(PrefsUtils::CurrenselectDeco(), c.chosen);
    EXPECT_EQ(PrefsUtils::LastDecoration(), c.last);
    // One decoration counts as owned even in the rows that grant nothing.
    EXPECT_EQ(game::decorations::ownedCount(), c.ownsSecond ? 2 : 1);
  }
}

TEST_F(RoomPartsTest, TheLongChairComesLateAfterTheNewerModeAndRewritesTheSharedKey) {
  PrefsUtils::lastplayMode.set(2);
  Object& single = Object::create("Single");
  spawn<game::upgradeBaseDeco>([&](auto& made) {
    made.longchair = made.object().addChild("Long");
    made.chair = {single};
  });
  // The single chair is still shown after 0.1 s and gone by 0.8 s, so the swap waits for a delay
  // in between.
  run(0.1);
  EXPECT_TRUE(single.activeSelf());
  run(0.7);
  EXPECT_FALSE(single.activeSelf());
  EXPECT_EQ(PrefsUtils::lastplayMode(), 1);
}

TEST_F(RoomPartsTest, ASetKeepsItsItemUntilItHasBeenOffForAMoment) {
  Object &first = Object::create("First"), &second = Object::create("Second");
  auto& set = spawn<game::Decorate>([&](auto& made) { made.items = {first, second}; });
  set.SetEnable(2);
  for (const double secondsOff : {0.05, 0.2}) {
    // The first pass checks SetEnable(2). The second checks that SetEnable(1) changed nothing
    // after only 0.05 s off; the call after 0.2 s off is the one that takes effect. Item numbers
    // count from 1.
    EXPECT_FALSE(first.activeSelf());
    set.object().hide();
    run(secondsOff);
    set.object().show();
    run(0.2);
    set.SetEnable(1);
  }
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
}

TEST_F(RoomPartsTest, FishRoamTheirTankAndNeverLeaveIt) {
  engine::build([] {
    Object& room = Object::create("Room");
    room.localScale = Vec3(scenes::room::kUnitsPerMetre);
    scenes::room::buildFishTank(room);
  });
  const std::vector<game::Fish*> shoal = engine::findAll<game::Fish>();
  ASSERT_FALSE(shoal.empty());
  Vec3 low(0), high(0);
  // 72,000 frames are 20 minutes at 60 frames a second, long enough for the fish to reach the ends
  // of their range.
  for (int i = 0; i < 60 * 60 * 20; ++i) {
    frame();
    for (const game::Fish* fish : shoal) {
      // Local positions keep the limits independent of the scale given to the room.
      low = glm::min(low, fish->object().localPosition);
      high = glm::max(high, fish->object().localPosition);
    }
  }
  EXPECT_GT(high.x - low.x, 0.8f);
  EXPECT_LT(std::max(high.x, -low.x), 0.68f);
  EXPECT_LT(std::max(high.z, -low.z), 0.3f);
}

TEST_F(RoomPartsTest, AFishWithoutATankSaysSoOnce) {
  auto& fish = spawn<game::Fish>();
  run(1);
  EXPECT_EQ(log.count("[Spawned] The tankCenterGoal parameter is required but is null."), 1);
  // The bound is 1.062 times swimSpeedMin, so the fish must keep swimming although its tank is
  // null.
  EXPECT_GE(glm::length(fish.object().position()), 59 * 0.02f * fish.swimSpeedMin * 0.9f);
}

TEST_F(RoomPartsTest, TheViewWidensFromTwoToOne) {
  // A display of 1080 by 2159 is just under two to one and keeps 60 degrees; 2160 is exactly two
  // to one and already gets 92.
  for (const auto& [height, degrees] : {std::pair{2159, 60.f}, {2160, 92.f}}) {
    engine::world().setDisplay({1080, height});
    auto& setup = spawn<game::CameraSetup>([](auto& made) {
      made.object().template add<engine::Camera>();
      made.baseDeco = made.object().addChild("Deco");
    });
    frame();
    EXPECT_EQ(setup.object().require<engine::Camera>().fieldOfView, degrees);
  }
}

TEST_F(RoomPartsTest, ADraggedCameraStopsPastItsLimitAndSpringsBack) {
  auto& drag = spawn<game::CameraDrag>([](auto& made) { made.cam = made.object().template add<engine::Camera>(); });
  finger(0, Phase::Down, 500, 400);
  frame();
  finger(0, Phase::Move, 100, 400);
  // The finger stays down 400 pixels to the left, so the camera settles at the end of its give
  // instead of following further. Only the release lets it return to its resting angles.
  run(2);
  EXPECT_NEAR(engine::eulerAngles(drag.object().rotation()).y, 11.85f, 0.5f);
  finger(0, Phase::Up, 100, 400);
  run(0.1);
  EXPECT_LT(glm::distance(engine::eulerAngles(drag.object().rotation()), Vec3(9, 10, 0)), 0.01f);
}

TEST_F(RoomPartsTest, TheOldSwitchCutsToPlayAtOnceAndBackAfterTwoSeconds) {
  Object &room = Object::create("Room"), &level = Object::create("Level");
  auto& cut = spawn<game::CameraSwitch>([&](game::CameraSwitch& made) {
    // One object stands in for the whole room side and another for the whole level side, so a
    // single active flag tells which side is shown.
    made.camera1 = made.play = made.sceneView = made.BaseDeco = made.Cupred = made.bottle = room;
    made.camera2 = made.ingame = made.back = made.tube = level;
    made.character = made.object().add<game::Character>();
  });
  frame();
  cut.switchCamera();
  EXPECT_EQ(prefs.getInt("CameraPosition"), 1);
  // The pref changes within the call, while the objects follow two seconds later: the room is
  // still off at 1.9 s and on at 2.1 s.
  cut.switchCamera();
  EXPECT_EQ(prefs.getInt("CameraPosition"), 0);
  run(1.9);
  EXPECT_FALSE(room.activeSelf());
  run(0.2);
  EXPECT_TRUE(room.activeSelf());
  EXPECT_FALSE(level.activeSelf());
}

TEST_F(RoomPartsTest, SpreadingTwoFingersToDoubleHalvesTheDistanceToThePlane) {
  auto& drag = spawn<game::testDrag>([](game::testDrag& made) {
    Object& eye = Object::create("Eye");
    eye.localPosition = {0, 10, 0};
    eye.localRotation = engine::euler(90, 0, 0);
    made.Camera = eye.add<engine::Camera>();
  });
  finger(0, Phase::Down, 270, 480);
  finger(1, Phase::Down, 320, 480);
  // This frame registers the starting spread of 50 pixels. The move then makes it 100, and the
  // camera drops from height 10 to 5.
  frame();
  finger(1, Phase::Move, 370, 480);
  frame();
  EXPECT_LT(glm::distance(drag.Camera->object().position(), Vec3(0, 5, 0)), 0.01f);
}

TEST_F(RoomPartsTest, TheFrameRateLabelSettles) {
  spawn<game::FPSController>();
  run(3);
  EXPECT_THAT(engine::ui::visibleTexts(), testing::Contains("16.7 ms (60 fps)"));
}

TEST(HtmlColorTest, TakesThreeToEightDigitsAndNothingElse) {
  EXPECT_EQ(game::parseHtmlColor("#FF0000"), engine::Color(1, 0, 0, 1));
  // With four digits each one is a channel and the last is alpha, here 0.
  EXPECT_EQ(game::parseHtmlColor("#0f00"), engine::Color(0, 1, 0, 0));
  // "#-10000" has six characters after the hash, so a length check alone would accept it, and a
  // plain number parser might take the sign.
  for (const char* text : {"", "#", "FF0000", "#FF000", "#GG0000", "#-10000", "#FF00000000"}) {
    EXPECT_FALSE(game::parseHtmlColor(text)) << text;
  }
}

}  // namespace
