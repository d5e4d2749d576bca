#include "app/desktop_game.hpp"

#include <algorithm>
#include <memory>
#include <optional>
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
  // The graphics driver loads while the game builds its first frame and has its pictures made, and the window opens
  // only then. The renderer comes first, since a thread that starts while the driver loads waits for it, and goes
  // before the window, whose context it draws in.
  std::optional<Window> window;
  engine::Renderer renderer;
  auto windowSystem = std::make_unique<Window::System>(Window::Kind::OnDesktop);
  const WindowSize size = windowSystem->sizeFor(options.size);
  const DataFolder folder(options.dataFolder ? *options.dataFolder : defaultDataFolder());
  const auto settings = platform::Settings::load(folder.settingsFile());
  SqlitePreferences prefs(folder.preferencesFile());

  SystemClock clock;
  WorkerTimers timers(clock);
  CurlHttp network(clock);
  DesktopDevice device(folder.path(), settings);
  platform::standin::CallLog calls(clock);
  Runtime runtime({clock, prefs, timers, network, device, settings, calls},
                  {.seed = std::random_device()(), .display = displayOf(size)});

  scenes::startGame();
  runtime.frame(0);
  renderer.rehearse();
  window.emplace(std::move(windowSystem), size);
  runLoop(runtime, *window, renderer, clock);
  runtime.world().quit();
}

}  // namespace app
