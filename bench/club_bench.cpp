#include <benchmark/benchmark.h>

#include "figures.hpp"
#include "play/club_visit.hpp"

namespace {

/// Every table at its highest level, a dance under way, and the camera panned to each of its limits.
void FullClub(benchmark::State& state) {
  test::Scenario game;
  game.options.render = true;
  game.options.drawEvery = 10;
  game.options.display = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  test::prepareClubMember(game, 1000, {3, 3, 3, 3, 3, 3});
  game.boot();
  test::walkToClub(game);
  game.tap("BtnTip");
  game.driver().takeStats();

  // Clear of every sign, which would take the finger.
  const engine::Vec2 edge(state.range(0) / 2, 10);
  for (auto _ : state) {
    game.run(1);
    game.tap("BtnGetMoney#1");
    game.tap("BtnUpgrade#1");
    game.run(1);
    game.tap("BtnClose");
    for (const engine::Vec2 way : {engine::Vec2(0, 1), {1, 0}, {0, -1}, {-1, 0}}) {
      for (int flick = 0; flick < 3; ++flick) {
        game.driver().drag(edge, edge + way * 240.f, 0.1);
        game.run(1);
      }
    }
  }
  bench::reportView(state, game.driver());
}
BENCHMARK(FullClub)
    ->Args({540, 960})
    ->Args({540, 1260})
    ->Args({768, 1024})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
