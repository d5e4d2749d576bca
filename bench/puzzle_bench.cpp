#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "figures.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/level_generator.hpp"
#include "game/puzzle/level_manager.hpp"
#include "play/board_view.hpp"
#include "play/puzzle_player.hpp"

namespace {

void SolveGeneratedLevels(benchmark::State& state) {
  std::vector<std::vector<game::Data>> levels;
  for (int level = 4; level <= 3000; ++level) levels.push_back(game::LevelGenerator::levelNumbered(level).data);
  std::string unsolvable;
  for (auto _ : state) {
    unsolvable = "unsolvable:";
    for (int level = 4; level <= 3000; ++level) {
      if (game::CheckLevelValid::solve(levels[level - 4]).empty()) unsolvable += " " + std::to_string(level);
    }
  }
  state.SetLabel(unsolvable);
}
BENCHMARK(SolveGeneratedLevels)->Unit(benchmark::kMillisecond);

constexpr int kLastDealtLevel = 6000;

/// Each deal of the levels up to 6000 as the game makes it when it builds one, with the check of the deal. Beside the
/// time of them all: the slowest, the most positions that one check searched, and the levels whose first deal was
/// dealt again.
void DealLevels(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    for (int level = 1; level <= kLastDealtLevel; ++level) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(game::LevelGenerator::levelNumbered(level));
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }

  std::string dealtAgain = "dealt again:";
  std::size_t most = 0;
  for (int level = 1; level <= kLastDealtLevel; ++level) {
    const game::LevelData first =
        game::LevelGenerator::SimpleGenerateLevel(level - 1, game::LevelGenerator::colorCount(level));
    most = std::max(most, game::CheckLevelValid::positionsSearched(first.data));
    if (game::LevelGenerator::levelNumbered(level) != first) dealtAgain += " " + std::to_string(level);
  }
  state.counters["slowest_ms"] = slowest * 1000;
  state.counters["most_positions"] = static_cast<double>(most);
  state.SetLabel(dealtAgain);
}
BENCHMARK(DealLevels)->Unit(benchmark::kMillisecond);

/// A restart of the level in the argument: its deal, the check of the deal, and its tubes. 5619 has the deal that
/// takes the most positions to solve up to 6000, and 5983 the deal with no solution that takes the most to refute.
void BuildLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  test::Scenario game;
  test::prepareLevel(game, level);
  game.boot();
  test::enterLevel(game);
  for (auto _ : state) {
    game::LevelManager::Instance->LoadLevel(level, true);
    state.PauseTiming();
    game.frame();  // Which destroys the tubes that the build replaced.
    state.ResumeTiming();
  }
}
BENCHMARK(BuildLevel)->Arg(101)->Arg(5619)->Arg(5983)->Iterations(30)->Unit(benchmark::kMillisecond);

/// Between six different tubes. The classic mode lets any colour follow any other.
void startThreePours(test::Scenario& game) {
  const test::Tubes tubes = test::shownTubes();
  std::vector<int> room;
  for (const game::Slots& slots : tubes) room.push_back(game::kSlotCount - game::unitCount(slots));
  std::set<int> taken;
  for (int source = 0; source < std::ssize(tubes) && taken.size() < 6; ++source) {
    const int run = game::topRun(tubes[source]).count;
    for (int target = 0; target < std::ssize(tubes) && run > 0 && run < game::kSlotCount; ++target) {
      if (source == target || taken.contains(source) || taken.contains(target) || room[target] < run) continue;
      test::startPour(game, source, target);
      taken.insert({source, target});
    }
  }
}

/// The argument is the background view.
void FourteenTubesWithThreePours(benchmark::State& state) {
  test::Scenario game;
  game.options.render = true;
  game.setPref("Level2", 101);
  game.setPref("BGSelected", state.range(0));
  test::prepareLevel(game, 101);
  game.boot();
  test::enterLevel(game, "_classic");
  startThreePours(game);
  test::settle(game);

  game.driver().takeStats();
  for (auto _ : state) {
    startThreePours(game);
    test::settle(game);
  }
  bench::reportView(state, game.driver());
}
BENCHMARK(FourteenTubesWithThreePours)->DenseRange(0, 2)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
