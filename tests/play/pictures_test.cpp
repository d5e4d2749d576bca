#include "engine/scene/scenes.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"

#include "play/club_visit.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "scenes/scenes.hpp"

namespace {

using Pictures = test::GameTest;

/// The frames drawn since the last asking that showed a draft.
std::vector<int> framesWithDrafts(test::Scenario& game) {
  const std::vector<int> drafts = game.driver().takeStats().drafts;
  std::vector<int> frames;
  for (std::size_t frame = 0; frame < drafts.size(); ++frame) {
    if (drafts[frame] > 0) frames.push_back(static_cast<int>(frame));
  }
  return frames;
}

// Every frame is drawn, as a player sees them; the stand-in ads, which a real network draws, are left out.
TEST_F(Pictures, TheSplashTheLevelAndTheClubOpenSharp) {
  options.render = true;
  test::prepareClubMember(*this, 1000);
  start();
  frame();
  EXPECT_EQ(driver().takeStats().drafts, std::vector<int>{0}) << "the splash's first frame";
  EXPECT_TRUE(runUntil([] { return engine::activeSceneIndex() == scenes::kMainScene; }));
  EXPECT_THAT(framesWithDrafts(*this), testing::IsEmpty()) << "the splash, while the game is built behind it";
  boot();
  run(1);
  driver().takeStats();

  test::enterLevel(*this);
  run(1);
  EXPECT_THAT(framesWithDrafts(*this), testing::IsEmpty()) << "the flight to the board, and the level";
  test::enterClub(*this);
  EXPECT_THAT(framesWithDrafts(*this), testing::IsEmpty()) << "the loading screen, and the club";
  // Long enough for the board's pictures to be freed. A few frames drawn keep the club's own.
  driver().setDrawEvery(10);
  run(12);
  driver().setDrawEvery(1);
  driver().takeStats();
  tap("BtnBack");
  run(1.5);
  EXPECT_THAT(framesWithDrafts(*this), testing::IsEmpty()) << "the way back to the board";
}

// At the largest size a single picture that covers the screen, such as the placeholder ad's backdrop or the 2D view's
// wall, holds more pixels than a common screen's whole set. The player sees the placeholder ads as part of the game,
// and a view that is picked takes effect at once, behind the panel that offers it.
TEST_F(Pictures, AtTheLargestSizeTheAppOpenAdAndEachViewThatIsPickedShowSharp) {
  options.render = true;
  options.display = {.width = 1920, .height = 1080};
  setPref(game::PrefsUtils::BGSelected.key, game::kView3D);
  start();
  waitFor("adClose");
  run(0.5);
  EXPECT_THAT(framesWithDrafts(*this), testing::IsEmpty()) << "the splash, and the app-open ad";
  boot();
  // Drawn now and then on the way, which keeps what is shown.
  driver().setDrawEvery(10);
  test::enterLevel(*this);

  // Each picked from the view of the one before. The level decides the picture: the posters and the rooms take turns
  // every three levels, the 2.5D view's pictures every five.
  struct Pick {
    const char* button;
    int level;
    const char* backdrop;
  };
  const Pick picks[] = {{"Btn2D", 1, "neon"},  {"Btn25D", 1, "lounge"},  {"Btn3D", 1, "taproom"},
                        {"Btn2D", 5, "deco"},  {"Btn25D", 5, "rooftop"}, {"Btn3D", 5, "cellar"},
                        {"Btn2D", 8, "stage"}, {"Btn25D", 10, "beach"},  {"Btn3D", 8, "dance hall"}};
  for (const auto& [button, level, backdrop] : picks) {
    game::PrefsUtils::Level1.set(level);
    tap("btnSelectBG");
    waitFor(button);
    driver().setDrawEvery(1);
    run(0.3);
    driver().takeStats();
    tap(button);
    run(0.3);
    EXPECT_THAT(framesWithDrafts(*this), testing::IsEmpty()) << button << " over the " << backdrop;
    driver().setDrawEvery(10);
    tap("BtnCloseSelectBGPanel");
    run(0.5);
  }
}

}  // namespace
