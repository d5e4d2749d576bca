#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/scene/scenes.hpp"
#include "play/driver.hpp"
#include "scenes/scenes.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

using Stopwatch = std::chrono::steady_clock;
using platform::desktop::Window;

/// Each start is a process of its own, since loading the graphics driver is most of it. Run these with a filter, so
/// that no earlier benchmark has loaded that already.
void timeColdStarts(benchmark::State& state, void (*startAndExit)(const std::filesystem::path& data)) {
  const test::TempFolder data;
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) startAndExit(data.path());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) return state.SkipWithError("the start failed");
  }
}

void BootEmptyWindow(benchmark::State& state) {
  timeColdStarts(state, [](const std::filesystem::path&) {
    Window window(Window::Kind::Offscreen, platform::desktop::WindowSize());
    window.present();
    _exit(0);
  });
}
BENCHMARK(BootEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BootFirstFrame(benchmark::State& state) {
  timeColdStarts(state, [](const std::filesystem::path& data) {
    const test::LogCapture quiet;
    test::Driver driver(data, {});
    driver.frame();
    _exit(0);
  });
}
BENCHMARK(BootFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// The frames behind the splash, drawn, up to the first of the main scene. The longest is the bar's worst stall.
void BootBehindTheSplash(benchmark::State& state) {
  const test::LogCapture quiet;
  std::chrono::duration<double, std::milli> longest{}, activation{};
  for (auto _ : state) {
    const test::TempFolder data;
    test::Driver driver(data.path(), {});
    driver.frame();
    while (engine::activeSceneIndex() != scenes::kMainScene) {
      longest = std::max(longest, activation);
      const auto before = Stopwatch::now();
      driver.frame();
      activation = Stopwatch::now() - before;
    }
    state.counters["ready_at_s"] = driver.sandbox().clock.steadySeconds();
  }
  state.counters["longest_frame_ms"] = longest.count();
  state.counters["activation_frame_ms"] = activation.count();
}
BENCHMARK(BootBehindTheSplash)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
