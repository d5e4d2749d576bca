/*
 * Plays the game by finding controls by name and running the program for a short glance between
 * taps. arrive() starts the program and so comes first; reachLevel() brings the player back to a
 * board from wherever a route has led. follow() passes over a control that does not turn up,
 * whereas a splash without end, a screen with no way to a level and a level neither won nor
 * skipped throw.
 */
#include "fuzz/visit.hpp"

#include "engine/assets/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/level_manager.hpp"
#include "platform/text.hpp"
#include "play/board_view.hpp"
#include "play/puzzle_player.hpp"
#include "scenes/scenes.hpp"
#include "sdk/shell/splash_loading_ctr.hpp"
#include "soak/way_on.hpp"

namespace test::fuzz {
namespace {

using platform::HttpReply;

constexpr double kGlanceSeconds = 0.4, kPatienceSeconds = 2, kSplashPatienceSeconds = 60, kAdSeconds = 3.5;
constexpr double kScreenSeconds = 3.5, kCelebrationSeconds = 8;
constexpr int kMostGlances = 300, kGlancesBeforeGuessing = 20, kMostAdsInARow = 5;

constexpr std::string_view kPopupWays = "adClose ConfirmBtn DoneBtn btClose OkBtn";

bool isSplashOver() {
  return engine::activeSceneIndex() == scenes::kMainScene && !engine::findFirst<zuvizi::sdk::SplashLoadingCtr>();
}

bool isLevelOpen() {
  const BoardView board = viewBoard();
  // all_of holds for an empty list, hence the separate test that there are tubes.
  return !board.won && !board.tubes.empty() && std::ranges::all_of(board.tubes, &BoardView::Tube::reachable);
}

}  // namespace

Visit::Visit() {
  options.beforeStart = [this](Sandbox& sandbox) {
    sandbox.runtime.hub().http.serve("", [this](const platform::HttpRequest& request) {
      // The order decides: a POST gets this answer even under /api/. leaderboardReply is read at
      // each request, so a change to it counts from the next one.
      if (request.method == "POST") return HttpReply::answered(200, R"({"status":1})");
      if (request.url.find("/api/") != std::string::npos) return HttpReply::answered(200, leaderboardReply);
      if (request.url.ends_with(".png")) return HttpReply::answered(200, engine::encodePng({8, 8}));
      return HttpReply::failed("There is no such host");
    });
  };
}

void Visit::arrive() {
  start();
  if (!runUntil(isSplashOver, kSplashPatienceSeconds)) throw std::runtime_error("the splash does not end");
  for (int glance = 0; glance < 5; ++glance) {
    run(kGlanceSeconds);
    for (const std::string& way : platform::split(kPopupWays, ' ')) tapIfThere(way);
  }
}

bool Visit::tapIfThere(std::string_view control) {
  std::vector<Driver::Control> found = driver().controls();
  std::erase_if(found, [control](const auto& each) {
    // The # is part of the prefix that is compared: uiBt# finds a control named uiBt#1, but not
    // one named uiBt1.
    return control.ends_with('#') ? !each.name.starts_with(control) : each.name != control;
  });
  if (found.empty()) return false;
  driver().tap(found[random_.next() % found.size()].position);
  return true;
}

bool Visit::waitToTap(std::string_view control, double seconds) {
  // Two seconds allow for about five tries, 0.4 seconds apart; time spent on ads does not count.
  // After a tap the game runs one more glance, so that the caller sees its effect.
  for (; seconds > 0; seconds -= kGlanceSeconds) {
    watchAds();
    const bool tapped = tapIfThere(control);
    run(kGlanceSeconds);
    if (tapped) return true;
  }
  return false;
}

void Visit::watchAds() {
  // The cap ends the wait when an ad does not go away or another follows each time: five rounds of
  // 3.5 and 0.4 seconds make 19.5.
  for (int ad = 0; ad < kMostAdsInARow && has("adClose"); ++ad) {
    run(kAdSeconds);
    tapIfThere("adClose");
    run(kGlanceSeconds);
  }
}

void Visit::follow(std::string_view route) {
  for (const std::string& control : platform::split(route, ' ')) waitToTap(control, kPatienceSeconds);
}

void Visit::wander(int taps) {
  for (; taps > 0; --taps) {
    const std::vector<Driver::Control> all = driver().controls();
    if (!all.empty()) driver().tap(all[random_.next() % all.size()].position);
    run(kGlanceSeconds);
  }
}

void Visit::reachLevel() {
  soak::WayOn way(*this);
  // Both branches at the end of a round run the game for 0.4 seconds, so the search gives up after
  // about 120. With the 21st glance in a row that finds nothing to tap, random taps begin, and
  // they go on until a suggested control is there again.
  for (int glance = 0, idle = 0; glance < kMostGlances; ++glance) {
    if (mustUpdate() || (isLevelOpen() && has("menuBtn"))) return;
    idle = tapIfThere(way.nextTap().value_or("btClose")) ? 0 : idle + 1;
    idle > kGlancesBeforeGuessing ? wander(1) : run(kGlanceSeconds);
  }
  throw std::runtime_error("no way to a level among: " + driver().controlNames());
}

bool Visit::tryToWin() {
  std::vector<game::Data> level;
  for (const game::Slots& slots : shownTubes()) level.push_back({slots});
  if (game::LevelManager::isScripted()) {
    winLevel(*this);
  } else {
    for (const auto& step : game::CheckLevelValid::solve(level)) {
      if (viewBoard().won) break;
      watchAds();
      pour(*this, step.idxPour, step.idxPoured);
    }
  }
  return viewBoard().won;
}

void Visit::passLevel() {
  reachLevel();
  if (mustUpdate()) return;
  if (tryToWin()) {
    if (waitToTap("x3Button", 2 * kPatienceSeconds)) watchAds();
  } else {
    if (!waitToTap("skipBtn", kPatienceSeconds)) throw std::runtime_error("the level is neither won nor skipped");
    watchAds();
  }
  reachLevel();
}

void Visit::playDaily() {
  if (!waitToTap("btn_PlayDailyLevel", kPatienceSeconds)) return;
  run(kScreenSeconds);
  if (has("btn_Oke")) {
    driver().type("Mara");
    follow("btn_Oke");
    run(kScreenSeconds);
  }
  if (isLevelOpen() && tryToWin()) run(kCelebrationSeconds);
  watchAds();
  follow("buttonShowRank");
  run(kScreenSeconds);
  driver().drag({270, 600}, {270, 250}, 0.2);
  run(kGlanceSeconds);
  reachLevel();
}

// True only if this is the sole control on the screen, as the names of all of them are compared at
// once.
bool Visit::mustUpdate() { return driver().controlNames() == "onClickUpdate"; }

void Visit::leave() {
  stop();
  if (!complaint().empty()) throw std::runtime_error(complaint());
}

}  // namespace test::fuzz
