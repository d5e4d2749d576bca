#include <benchmark/benchmark.h>

#include "figures.hpp"
#include "game/house/camera_transition.hpp"
#include "game/house/side_move.hpp"
#include "play/room_visit.hpp"

namespace {

/// Stands those who wait at home in the aisle: more people than play ever shows at once.
void bringEveryoneIn() {
  for (const auto& customer : game::cameraTransition::Instance->customer) {
    const auto& mover = customer->require<game::SideMove>();
    mover.obj[game::SideMove::kHomes]->child(mover.id).localPosition.z = -0.3f * float(mover.id);
  }
}

/// All 18 decorations and all 11 customers in view.
void FullRoom(benchmark::State& state) {
  test::Scenario game;
  game.options.render = true;
  game.options.drawEvery = 120;
  game.options.display = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  test::prepareDecorator(game, 18, 0);
  game.boot();
  bringEveryoneIn();
  game.run(145);
  game.driver().takeStats();

  for (auto _ : state) game.run(60);
  bench::reportView(state, game.driver());
}
BENCHMARK(FullRoom)
    ->Args({540, 960})
    ->Args({540, 1260})
    ->Args({768, 1024})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
