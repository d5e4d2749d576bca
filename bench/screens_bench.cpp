/*
 * Measures screens of the running game against a window that is only cleared. Screen starts a
 * level, lets the function it is given move on from there, then times one run and reports the
 * driver's figures.
 */
#include <GLES3/gl3.h>

#include "figures.hpp"
#include "play/puzzle_player.hpp"

namespace {

using platform::desktop::Window;
using test::Scenario;

/// What the views are to be compared with.
void EmptyWindow(benchmark::State& state) {
  const Window window(Window::Kind::Offscreen, platform::desktop::WindowSize());
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    // Waits until the clear is carried out; without it an iteration could end with the command
    // merely queued.
    glFinish();
  }
  state.counters["memory_mb"] = bench::residentMegabytes();
}
BENCHMARK(EmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

/// Four seconds of a screen that `open` reaches from a level.
void Screen(benchmark::State& state, void (*open)(Scenario&)) {
  Scenario game;
  game.options.render = true;
  test::prepareLevel(game, 31);
  game.boot();
  test::enterLevel(game);
  open(game);
  // Taking the figures here drops those of booting and opening, so the report covers the timed
  // seconds alone.
  game.driver().takeStats();
  for (auto _ : state) game.run(4);
  bench::reportView(state, game.driver());
}

void openMenu(Scenario& game) { game.tap("menuBtn"); }

void openShop(Scenario& game) {
  game.tap("shopBtn");
  game.waitFor("btnBack");
}

void win(Scenario& game) {
  test::winLevel(game);
  game.waitFor("nextButton");
}

BENCHMARK_CAPTURE(Screen, menu, openMenu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Screen, shop, openShop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Screen, win, win)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
