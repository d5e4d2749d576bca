#include "app/desktop_game.hpp"

#include <algorithm>
#include <random>

#include "app/runtime.hpp"
#include "engine/render/renderer.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/sqlite_preferences.hpp"
#include "platform/desktop/system_clock.hpp"
#include "scenes/scenes.hpp"

namespace app {
namespace {

using namespace platform::desktop;

/// After a stall or a pause the game goes on from where it stood, and does not leap.
constexpr double kLongestFrameSeconds = 0.1;

void runLoop(Runtime& runtime, Window& window, engine::Renderer& renderer, const platform::Clock& clock) {
  double lastFrame = clock.steadySeconds();
  while (!window.isClosed()) {
    for (const platform::InputEvent& event : window.pollEvents()) runtime.world().send(event);
    runtime.setPaused(window.isMinimised());
    if (runtime.isPaused()) continue;

    const double now = clock.steadySeconds();
    runtime.world().setDisplay(window.display());
    runtime.frame(static_cast<float>(std::min(now - std::exchange(lastFrame, now), kLongestFrameSeconds)));
    renderer.draw();
    renderer.present();
    window.present();
  }
}

}  // namespace

void playOnDesktop(const GameOptions& options) {
  const DataFolder folder(options.dataFolder ? *options.dataFolder : defaultDataFolder());
  const auto settings = platform::Settings::load(folder.settingsFile());
  SqlitePreferences prefs(folder.preferencesFile());
  Window window(Window::Kind::OnDesktop, options.size);
  engine::Renderer renderer;

  SystemClock clock;
  WorkerTimers timers(clock);
  CurlHttp network(clock);
  DesktopDevice device(folder.path(), settings);
  platform::standin::CallLog calls(clock);
  Runtime runtime({clock, prefs, timers, network, device, settings, calls},
                  {.seed = std::random_device()(), .display = window.display()});

  scenes::startGame();
  runLoop(runtime, window, renderer, clock);
  runtime.world().quit();
}

}  // namespace app
