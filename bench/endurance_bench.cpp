#include <chrono>

#include "figures.hpp"
#include "play/puzzle_player.hpp"

namespace {

using Stopwatch = std::chrono::steady_clock;

/// Seconds of game time for each real one, counted from its making.
class Pace {
 public:
  explicit Pace(test::Scenario& game) : game_(game), gameStart_(game.clock().steadySeconds()) {}

  double timesRealTime() const {
    return (game_.clock().steadySeconds() - gameStart_) /
           std::chrono::duration<double>(Stopwatch::now() - start_).count();
  }

 private:
  test::Scenario& game_;
  double gameStart_;
  Stopwatch::time_point start_ = Stopwatch::now();
};

/// Levels 1 to 1,000 by taps in one process, undrawn. Objects and memory are read as
/// levels 100 and 1,000 begin.
void ThousandLevels(benchmark::State& state) {
  test::Scenario game;
  game.boot();
  test::enterLevel(game);
  const Pace pace(game);
  for (auto _ : state) {
    for (int level = 1; level <= 1000; ++level) {
      // What the fixture records would otherwise be counted as the game's.
      game.forgetCalls();
      game.log.clear();
      const test::Driver::Stats stats = game.driver().takeStats();
      if (level == 100 || level == 1000) {
        state.counters["objects_at_" + std::to_string(level)] = stats.objects;
        state.counters["memory_mb_at_" + std::to_string(level)] = bench::residentMegabytes();
      }
      test::winLevel(game);
      test::goToNextLevel(game);
    }
  }
  state.counters["errors"] = game.driver().takeStats().errors;
  state.counters["times_real_time"] = pace.timesRealTime();
}
BENCHMARK(ThousandLevels)->Unit(benchmark::kSecond)->Iterations(1);

/// Ten minutes among the room's customers, undrawn.
void IdleRoom(benchmark::State& state) {
  test::Scenario game;
  game.boot();
  const Pace pace(game);
  for (auto _ : state) game.run(600);
  state.counters["times_real_time"] = pace.timesRealTime();
}
BENCHMARK(IdleRoom)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
