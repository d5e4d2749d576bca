#include "soak/kills.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <bit>
#include <chrono>
#include <cmath>

#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/chest_panel_controller.hpp"
#include "soak/checks.hpp"
#include "soak/errands.hpp"
#include "soak/processes.hpp"
#include "soak/progress.hpp"
#include "soak/saves.hpp"
#include "soak/way_on.hpp"

namespace test::soak {
namespace {

using Clock = std::chrono::steady_clock;

/// What the victim had reached when it armed its end, in memory that outlives it.
struct Testament {
  Progress progress;
  int tally = 0;
  int tallyShown = 0;            ///< One more if a frame ended with the deed done.
  std::uint32_t chestsOpen = 0;  ///< Of a chest room on screen, as last seen.
};

auto makeTestament() {
  void* memory = mmap(nullptr, sizeof(Testament), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  require(memory != MAP_FAILED, "no shared memory");
  const auto release = [](Testament* testament) { munmap(testament, sizeof *testament); };
  return std::unique_ptr<Testament, decltype(release)>(new (memory) Testament);
}

/// By a timer of the kernel, which hits a span of microseconds where another process would wake too late.
void killSelfAfter(std::chrono::duration<double> delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const std::int64_t nanos = std::max<std::int64_t>(1, std::llround(delay.count() * 1e9));
  const itimerspec when{.it_interval = {}, .it_value = {nanos / 1'000'000'000, nanos % 1'000'000'000}};
  timer_t timer;
  require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &when, nullptr) == 0,
          "no timer");
}

/// Runs the errand a few times to learn how long its deed takes. The kill then falls within the next deed, or in
/// what follows it.
void playVictim(Scenario& game, const Errand& errand, engine::RandomStream random, Testament& testament) {
  const auto doDeed = [&](const Brink& onBrink) {
    errand.begin(game, [&] {
      testament = {Progress::of(game.prefs()), errand.tally(game), errand.tally(game), roomChests().open};
      onBrink();
    });
    require(game.runUntil([&] { return errand.tally(game) > testament.tally; }), "the {} does not happen", errand.name);
  };
  Clock::duration deedTime{};
  for (int rehearsals = random.range(1, 4); rehearsals > 0; --rehearsals) {
    Clock::time_point start;
    doDeed([&] { start = Clock::now(); });
    deedTime = Clock::now() - start;
  }

  const float share = random.range(0, 3) > 0 ? random.range(0.f, 1.3f) : std::exp2(random.range(0.f, 6.f));
  doDeed([&] { killSelfAfter(deedTime * share); });
  testament.tallyShown = errand.tally(game);
  for (WayOn wayOn(game);; game.run(0.25)) {
    testament.chestsOpen = roomChests().open;
    if (const auto control = wayOn.nextTap()) game.tap(*control);
    testament.chestsOpen = roomChests().open;
  }
}

/// Goes by every way on but the chests into a room that the kill left with keys: each chest that was shown open must
/// show open again.
void checkRoomIsAsLeft(Scenario& game, std::uint32_t shownOpen) {
  if (shownOpen == 0 || !game::ChestPanelController::isOwed()) return;
  constexpr double kGlanceSeconds = 0.25, kPatienceSeconds = 60;
  WayOn wayOn(game);
  for (double waited = 0; !roomChests().revealed(); waited += kGlanceSeconds) {
    require(waited < kPatienceSeconds, "the chest room that was left is not offered: {}", game.driver().controlNames());
    if (const auto control = wayOn.nextTap(); control && !control->starts_with("chest#")) game.tap(*control);
    game.run(kGlanceSeconds);
  }
  const std::uint32_t lost = shownOpen & ~roomChests().open;
  require(lost == 0, "chest #{} was shown open before the kill and closed after it", std::countr_zero(lost));
}

}  // namespace

void killAndRestart(std::uint64_t seed, bool trace) {
  const Errand& errand = errands()[seed % errands().size()];
  Scenario game;
  game.options.seed = seed;
  prepareErrands(game);

  const auto testament = makeTestament();
  int status = 0;
  waitpid(startProcess("the victim", [&] { playVictim(game, errand, engine::RandomStream(seed), *testament); }),
          &status, 0);
  require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the victim ended before its kill");

  game.start();
  const int tally = errand.tally(game);
  if (trace) fmt::print("{}: killed {} it was stored\n", errand.name, tally > testament->tally ? "after" : "before");
  require(!game.log.contains("is damaged"), "the store is damaged");
  require(tally >= testament->tallyShown, "a {} that was shown is lost", errand.name);
  checkNothingLost(testament->progress, Progress::of(game.prefs()));
  checkFilesAreWhole(game);

  serveDownloads(game);
  checkRoomIsAsLeft(game, testament->chestsOpen);
  WayOn wayOn(game);
  wayOn.reachLevel();
  checkWinsArePaid(testament->progress, Progress::of(game.prefs()));
  require(game::PrefsUtils::CurrentChest() != game::PrefsUtils::kBonusChest && !game::ChestPanelController::isOwed(),
          "an owed bonus is not offered on the way to a level");
  wayOn.winAndReachNext();
  checkDownloadsAreComplete(game);
}

}  // namespace test::soak
