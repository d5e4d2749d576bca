#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/render/renderer.hpp"
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/sqlite_preferences.hpp"
#include "platform/desktop/window.hpp"
#include "support/sandbox.hpp"
#include "support/watched_preferences.hpp"

namespace test {

struct DriverOptions : SandboxOptions {
  bool render = true;                               ///< Without it no GL context is opened.
  int drawEvery = 1;                                ///< Draws every so many frames; with 0, only for a screenshot.
  std::function<void(Sandbox&)> beforeStart;        ///< While the world is still empty.
  std::function<void(std::string_view)> onKeyRead;  ///< Told each stored key that the game asks for.
};

/// The whole game on a virtual clock, played as a finger plays it. Positions are pixels from the top left. What cannot
/// be done throws `std::invalid_argument`.
class Driver {
 public:
  struct Control {
    std::string name;
    engine::Vec2 position;
  };

  struct Stats {
    int errors = 0;
    int objects = 0;
    float music = 0;
    // Over the frames since the last call.
    double updateMillisP99 = 0;
    double drawMillisP50 = 0;
    engine::DrawStats most;
    std::vector<int> drafts;  ///< For each frame drawn.
  };

  Driver(const std::filesystem::path& dataFolder, const DriverOptions& options);

  void frame();
  void wait(double seconds);
  /// The orderly exit. Destruction without it is a kill between two frames.
  void quit() { sandbox_.runtime.world().quit(); }

  /// All that a finger could work now.
  std::vector<Control> controls() const;
  std::optional<Control> findControl(std::string_view name) const;
  /// For a message.
  std::string controlNames() const;
  std::vector<std::string> texts() const;

  void tap(std::string_view name);
  void tap(engine::Vec2 position);
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  /// Turns the mouse wheel over that position; positive notches are away from the player.
  void wheel(engine::Vec2 position, float notches);
  /// Replaces the text of the field on screen.
  void type(const std::string& text);
  void pressKey(platform::Key key);

  /// The frame as it was drawn; one that was not drawn is drawn now.
  void saveScreenshot(const std::filesystem::path& file);
  Stats takeStats();
  /// From now on, as `DriverOptions::drawEvery`.
  void setDrawEvery(int frames) { drawEvery_ = frames; }

  Sandbox& sandbox() { return sandbox_; }
  platform::Preferences& prefs() { return prefs_; }

 private:
  /// As the game's own start has them: the driver loads while the world builds its first frame, and the window opens
  /// once that frame's pictures are in the making.
  struct Graphics {
    explicit Graphics(const platform::Display& display);
    engine::Renderer& renderer();

    std::unique_ptr<platform::desktop::Window::System> system;
    platform::desktop::WindowSize size;
    std::optional<platform::desktop::Window> window;
    engine::Renderer rehearsed;  ///< Through `renderer()`, which opens the window first.
  };

  void point(platform::PointerEvent::Phase phase, engine::Vec2 position);
  void draw();

  std::unique_ptr<Graphics> graphics_;
  platform::desktop::DataFolder folder_;
  platform::Settings settings_;
  platform::desktop::SqlitePreferences prefs_;
  WatchedPreferences watchedPrefs_;
  Sandbox sandbox_;
  int drawEvery_;
  int framesSinceDraw_ = 0;
  bool ranAFrame_ = false;
  bool drawn_ = false;  ///< Whether the last frame has been drawn.
  std::vector<double> updateMillis_, drawMillis_;
  std::vector<int> drafts_;
  engine::DrawStats most_;
};

/// From the engine's screen position, which counts from the lower left, to the driver's.
engine::Vec2 fromTopLeft(engine::Vec2 pixel);

}  // namespace test
