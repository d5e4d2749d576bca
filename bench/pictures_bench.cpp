#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <random>

#include "engine/render/picture_cache.hpp"
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files.hpp"

namespace {

using Stopwatch = std::chrono::steady_clock;
using engine::PictureCache;
using engine::SpritePtr;
using platform::desktop::Window;

/// A screen's picture that is slow to make: 400 translucent circles, a new one each time so that nothing is kept.
SpritePtr circles(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(0, 540), y(0, 960), radius(20, 120), channel(0, 255);
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 540 960">)";
  for (int i = 0; i < 400; ++i) {
    svg += fmt::format(R"svg(<circle cx="{}" cy="{}" r="{}" fill="rgb({},{},{})" fill-opacity="0.4"/>)svg", x(random),
                       y(random), radius(random), channel(random), channel(random), channel(random));
  }
  return engine::makeSprite("circles", svg + "</svg>");
}

/// The frame that first shows a screen-sized picture, announced a frame before or not at all. Taken up so soon, what
/// was announced is mostly unfinished, which is when it must still open no slower than one that was not.
void OpenPicture(benchmark::State& state) {
  const bool announced = state.range(0) != 0;
  const Window window(Window::Kind::Offscreen, platform::desktop::WindowSize{540, 960});
  PictureCache pictures([] {});
  double seconds = 0;
  const auto frame = [&](const auto& draw) {
    pictures.beginFrame(seconds += 1.0 / 60, false, {540, 960});
    draw();
    pictures.finishJobs();
    pictures.endFrame();
  };
  unsigned seed = 0;
  const std::size_t before = pictures.bandsMade();
  for (auto _ : state) {
    state.PauseTiming();
    const SpritePtr picture = circles(++seed);
    if (announced) {
      frame([&] {
        pictures.ahead = true;
        pictures.sprite(picture, 1, false);
        pictures.ahead = false;
      });
    }
    state.ResumeTiming();
    frame([&] { benchmark::DoNotOptimize(pictures.sprite(picture, 1, false)); });
  }
  state.counters["bands_made"] =
      benchmark::Counter(double(pictures.bandsMade() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpenPicture)
    ->ArgName("announced")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8);

/// What cutting a large backdrop into bands costs one thread, against making it whole.
void RasterizeBackdrop(benchmark::State& state) {
  const int bands = static_cast<int>(state.range(0));
  const SpritePtr sprite = engine::makeSprite(
      "neon", platform::readFile(platform::desktop::assetFolder() / "sprites/backdrops/neon.svg").value());
  const float scale = 2560 / std::max(sprite->size.x, sprite->size.y);
  const int height = engine::rasterSize(*sprite, scale).y;
  for (auto _ : state) {
    for (int band = 0; band < bands; ++band) {
      const int first = height * band / bands;
      benchmark::DoNotOptimize(engine::rasterizeRows(*sprite, scale, first, height * (band + 1) / bands - first));
    }
  }
}
BENCHMARK(RasterizeBackdrop)->ArgName("bands")->Arg(1)->Arg(8)->Arg(56)->Unit(benchmark::kMillisecond);

}  // namespace
