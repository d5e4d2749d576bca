#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/window_events.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform::desktop {

struct WindowSize {
  int width = 540, height = 960;

  /// Reads "540x960". Nothing when the text is malformed or a side is absurd.
  static std::optional<WindowSize> parse(const std::string& text);
};

/// The display of a surface of so many pixels.
Display displayOf(WindowSize pixels);

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
 public:
  enum class Kind { OnDesktop, Offscreen };

  /// With no size, a portrait window that fits the desktop. Throws `FatalError` when there is no display or no context.
  Window(Kind kind, std::optional<WindowSize> size);
  ~Window();

  /// The input since the last call. While minimised it waits a little for some, so that the loop idles.
  std::vector<InputEvent> pollEvents();
  /// Shows what was drawn, then waits out the rest of the frame's 1/60 s.
  void present();

  Display display() const;
  bool isMinimised() const { return minimised_; }
  bool isClosed() const { return closed_; }

 private:
  struct Video;

  void translate(const SDL_Event& event, std::vector<InputEvent>& input);
  PointerEvent mouseAt(PointerEvent::Phase phase, int x, int y) const;
  std::optional<PointerEvent> touch(const SDL_Event& event);

  std::unique_ptr<Video> video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::vector<std::optional<std::int64_t>> fingers_;  ///< The system's id of each finger that is down, by our number.
  std::chrono::steady_clock::time_point nextFrame_;
  bool minimised_ = false;
  bool closed_ = false;
};

}  // namespace platform::desktop
