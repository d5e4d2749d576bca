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

/// Has the parent stop the clock, and ends the child without tearing anything down.
[[noreturn]] void tellStarted(int pipe) {
  const char started = 1;
  _exit(write(pipe, &started, 1) == 1 ? 0 : 1);
}

/// Each start is a process of its own, since loading the graphics driver is most of it. Run these with a filter, so
/// that no earlier benchmark has loaded that already. A start lasts until the child says that its frame is there: what
/// the kernel spends afterwards on ending the process, mostly giving back its memory, is no part of the start.
void timeColdStarts(benchmark::State& state, void (*start)(const std::filesystem::path& data, int started)) {
  const test::TempFolder data;
  for (auto _ : state) {
    int started[2];
    if (pipe(started) != 0) return state.SkipWithError("no pipe");
    const auto begun = Stopwatch::now();
    const pid_t child = fork();
    if (child == 0) start(data.path(), started[1]);
    close(started[1]);
    char said = 0;
    const bool told = child > 0 && read(started[0], &said, 1) == 1;
    state.SetIterationTime(std::chrono::duration<double>(Stopwatch::now() - begun).count());
    close(started[0]);
    int status = 0;
    if (!told || waitpid(child, &status, 0) != child || status != 0) return state.SkipWithError("the start failed");
  }
}

void BootEmptyWindow(benchmark::State& state) {
  timeColdStarts(state, [](const std::filesystem::path&, int started) {
    Window window(Window::Kind::Offscreen, platform::desktop::WindowSize());
    window.present();
    tellStarted(started);
  });
}
BENCHMARK(BootEmptyWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BootFirstFrame(benchmark::State& state) {
  timeColdStarts(state, [](const std::filesystem::path& data, int started) {
    const test::LogCapture quiet;
    test::Driver driver(data, {});
    driver.frame();
    tellStarted(started);
  });
}
BENCHMARK(BootFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
