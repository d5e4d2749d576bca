/*
 * Plays levels through a Scenario's taps and reads the outcome from viewBoard(). A pour is two
 * taps and a wait until the board is no longer busy; winLevel plans its pours first and then makes
 * them one by one, and goToNextLevel taps its way past the screens in between.
 */
#include "play/puzzle_player.hpp"

#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "play/board_view.hpp"

namespace test {
namespace {

using Pours = std::vector<std::pair<int, int>>;

bool boardTakesTaps() { return std::ranges::any_of(viewBoard().tubes, &BoardView::Tube::reachable); }

void tapWayOn(Scenario& game) {
  const std::vector<Driver::Control> controls = game.driver().controls();
  // The hint holds the board until the player has looked in on the daily level.
  if (!game::PrefsUtils::TutisShow() && game.has("btn_PlayDailyLevel")) return game.tap("btn_PlayDailyLevel");
  // The order of this list is the priority, whatever order the controls come in: an ad is closed
  // before a next button behind it is tried. Names match by their beginning, so chest# stands for
  // a chest of any number.
  for (const char* way : {"adClose", "nextButton", "BtnLoseIt", "btnClaim", "btnContinute", "chest#", "buttonBack"}) {
    const auto found = std::ranges::find_if(controls, [way](const auto& each) { return each.name.starts_with(way); });
    if (found != controls.end()) return game.tap(found->name);
  }
}

Pours solution() {
  if (game::LevelManager::isScripted()) {
    return game::PrefsUtils::Level1() == 1 ? Pours{{1, 0}} : Pours{{0, 2}, {1, 2}, {0, 1}, {0, 2}};
  }
  // The solver gets the tubes as the board shows them now, so a solution also holds for a level
  // that was shuffled or already begun.
  std::vector<game::Data> level;
  for (const game::Slots& slots : shownTubes()) level.push_back({slots});
  Pours pours;
  for (const auto& step : game::CheckLevelValid::solve(level)) pours.emplace_back(step.idxPour, step.idxPoured);
  return pours;
}

}  // namespace

std::string tubeControl(int id) { return fmt::format("Tube{}", id); }

Tubes shownTubes() {
  Tubes tubes;
  for (const BoardView::Tube& tube : viewBoard().tubes) tubes.push_back(tube.slots);
  return tubes;
}

void prepareLevel(Scenario& game, int level) {
  game.setPref(game::PrefsUtils::Level1.stored.key, level);
  game.setPref(game::PrefsUtils::CurrentLevel2.key, level);
  game.setPref(game::PrefsUtils::isShowRankTut.key, 0);
}

void enterLevel(Scenario& game, std::string_view modeButton) {
  game.waitAndTap(modeButton);
  if (!game.runUntil(boardTakesTaps)) throw std::runtime_error("the board takes no taps");
}

void startPour(Scenario& game, int source, int target) {
  game.waitAndTap(tubeControl(source));
  game.waitAndTap(tubeControl(target));
}

void settle(Scenario& game) {
  if (!game.runUntil([] { return !viewBoard().busy; })) throw std::runtime_error("a pour does not end");
}

void pour(Scenario& game, int source, int target) {
  startPour(game, source, target);
  settle(game);
}

void winLevel(Scenario& game) {
  for (const auto& [source, target] : solution()) pour(game, source, target);
  if (!viewBoard().won) throw std::runtime_error("the level is not won");
}

void goToNextLevel(Scenario& game) {
  // 120 glances of 0.5 s give the screens 60 s of game time before the throw.
  constexpr int kPatience = 120;
  constexpr double kGlanceSeconds = 0.5;
  for (int glance = 0; glance < kPatience; ++glance) {
    // The tubes may take taps on a won board or in a daily level too, so neither counts as having
    // arrived.
    if (!viewBoard().won && boardTakesTaps() && !game::PrefsUtils::IsPlayDailyLevel()) return;
    tapWayOn(game);
    game.run(kGlanceSeconds);
  }
  throw std::runtime_error("no way on to the next level among: " + game.driver().controlNames());
}

void watchAds(Scenario& game) {
  // The second that runs after the tap gives a following ad time to appear before the loop looks
  // for one again.
  for (game.waitFor("adClose"); game.has("adClose"); game.run(1)) {
    game.run(3.5);
    game.tap("adClose");
  }
}

}  // namespace test
