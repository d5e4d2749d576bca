#include <benchmark/benchmark.h>

#include <set>

#include "figures.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/level_generator.hpp"
#include "play/board_view.hpp"
#include "play/puzzle_player.hpp"

namespace {

void SolveGeneratedLevels(benchmark::State& state) {
  std::string unsolvable;
  for (auto _ : state) {
    unsolvable = "unsolvable:";
    for (int level = 4; level <= 3000; ++level) {
      const auto tubes = game::LevelGenerator::levelNumbered(level).data;
      if (game::CheckLevelValid::solve(tubes).empty()) unsolvable += " " + std::to_string(level);
    }
  }
  state.SetLabel(unsolvable);
}
BENCHMARK(SolveGeneratedLevels)->Unit(benchmark::kMillisecond);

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
