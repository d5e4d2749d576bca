/*
 * Finds the way to the next level from what the screen shows. `playUntil` drives it: it asks
 * `nextTap` for a control, taps it, runs the game for a moment and checks it, until the goal is
 * reached or patience runs out. Dialogs and exits come before the board, which is played from a
 * solution stored as a map from position to pour. Because the map is keyed by position, play can
 * be broken off and taken up again, and a new solution is needed only when the board has left the
 * known path.
 */
#include "soak/way_on.hpp"

#include <set>

#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"
#include "play/board_view.hpp"
#include "soak/checks.hpp"

namespace test::soak {
namespace {

using game::LevelManager;
namespace PrefsUtils = game::PrefsUtils;

/// The beginnings of the controls' names, the most wanted first.
constexpr std::string_view kWaysOn[] = {
    // Ads and dialogs.
    "adClose", "adCollapse", "ConfirmBtn", "DoneBtn", "OkBtn", "closeButton", "btnClose", "BtnClose", "BtnOke",
    "btClose", "btCclose", "Close",
    // What follows a win.
    "nextButton", "BtnLoseIt", "BtnDone", "btnClaim", "btnContinute", "chest#",
    // The shop, the club, the daily level and the room.
    "btnBack", "BtnBack", "buttonBack", "_ClaimLv1", "back_deco_view", "_newmode"};

constexpr double kGlanceSeconds = 0.25;
// In game time without a new position: at a glance of 0.25 s, that is 240 rounds.
constexpr double kPatienceSeconds = 60;

bool boardTakesTaps() { return std::ranges::any_of(viewBoard().tubes, &BoardView::Tube::reachable); }

// The sum of both modes' levels, so a win in either raises it.
int levelsPassed() { return PrefsUtils::Level() + PrefsUtils::Level1(); }

}  // namespace

// A screen without tubes is not sorted, or a missing board would pass for a win.
bool isBoardSorted() {
  const Tubes tubes = shownTubes();
  const auto isDone = [](const game::Slots& slots) { return game::unitCount(slots) == 0 || game::isSorted(slots); };
  return !tubes.empty() && std::ranges::all_of(tubes, isDone);
}

std::optional<std::string> WayOn::nextTap() {
  const std::vector<Driver::Control> controls = game_.driver().controls();
  const auto find = [&](std::string_view start) -> std::optional<std::string> {
    const auto found = std::ranges::find_if(controls, [=](auto& control) { return control.name.starts_with(start); });
    return found == controls.end() ? std::nullopt : std::optional(found->name);
  };
  // The outer loop goes over the wishes, not the controls, so their order decides: with `btnBack`
  // and `nextButton` both on the screen, `nextButton` is tapped.
  for (const std::string_view way : kWaysOn) {
    if (const auto control = find(way)) return control;
  }
  // The ranking hint lets nothing else through.
  if (!PrefsUtils::TutisShow()) return find("btn_PlayDailyLevel");
  // This and `nextTapToWin` call each other, but under opposite conditions: here the board takes
  // taps, there it does not. No frame runs in between, so they cannot go round in circles.
  return boardTakesTaps() ? nextTapToWin() : std::nullopt;
}

std::optional<std::string> WayOn::nextTapToWin() {
  // A sorted board that is still busy is a win under way, which needs time and no tap.
  if (!boardTakesTaps()) return isBoardSorted() && viewBoard().busy ? std::nullopt : nextTap();
  const auto wanted = nextTapOnBoard();
  return wanted && game_.has(*wanted) ? wanted : std::nullopt;
}

std::optional<std::string> WayOn::nextTapOnBoard() {
  if (viewBoard().busy || isBoardSorted()) return std::nullopt;
  const Tubes position = shownTubes();
  // The tutorial ignores every tap but the right one.
  if (LevelManager::isScripted()) return tubeControl(guesses_++ % static_cast<int>(position.size()));

  if (!pours_.contains(position)) plan(position);
  const auto pour = pours_.find(position);
  if (pour == pours_.end()) {
    // The solver found nothing from here, so the level has to begin anew, with whichever control
    // this mode offers.
    if (PrefsUtils::IsPlayDailyLevel()) return "buttonRestart";
    return game_.has("restartBtn") ? "restartBtn" : "back";
  }
  const auto [source, target] = pour->second;
  const game::Tube* held = LevelManager::Instance->currentSelectTube.get();
  // A pour takes two taps, and the tube now held tells which is due. For a pour from 0 to 2: with
  // none held tap 0, with 0 held tap 2, and with 1 held tap 1 again first.
  return tubeControl(!held ? source : held->idTube == source ? target : held->idTube);
}

void WayOn::plan(Tubes position) {
  pours_.clear();
  std::vector<game::Data> level;
  for (const game::Slots& slots : position) level.push_back({slots});
  for (const auto& step : game::CheckLevelValid::solve(level)) {
    // The pour is stored under the position before it, so the transfer must come after. The last,
    // sorted position gets no entry; `nextTapOnBoard` returns before it looks one up.
    pours_[position] = {step.idxPour, step.idxPoured};
    game::transfer(game::topRun(position[step.idxPour]), position[step.idxPour], position[step.idxPoured]);
  }
}

void WayOn::playUntil(const char* goal, const std::function<bool()>& reached) {
  // A long solution is no dead end, so each new position renews the patience.
  std::set<Tubes> seen;
  for (double waited = 0; !reached(); waited += kGlanceSeconds) {
    // Only a position not seen before counts, so a level restarted over and over still ends as a
    // dead end.
    if (seen.insert(shownTubes()).second) waited = 0;
    require(waited < kPatienceSeconds, "dead end: no way to {} among: {}", goal, game_.driver().controlNames());
    if (const auto control = nextTap()) game_.tap(*control);
    game_.run(kGlanceSeconds);
    checkAlways(game_);
  }
}

void WayOn::reachLevel() {
  const auto isPlayable = [this] {
    return boardTakesTaps() && !viewBoard().busy && game_.has("menuBtn") && game_.has("back");
  };
  playUntil("a level", isPlayable);
}

void WayOn::winAndReachNext() {
  const int passed = levelsPassed();
  playUntil("a win", [passed] { return levelsPassed() > passed; });
  reachLevel();
  // Without this, a board that was left sorted but takes taps would pass for the next level.
  require(!isBoardSorted(), "the level that was won is still there");
}

}  // namespace test::soak
