#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/window_events.hpp"

struct SDL_Window;
struct SDL_Thread;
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

  /// The window system, open before a window is. Loading the graphics driver is most of what a window takes to open,
  /// so the driver loads from here on a thread of its own, and the game can build its first frame meanwhile. Nothing
  /// else of the window system may be used until a window has opened on it.
  class System {
   public:
    /// Throws `FatalError` when there is no display.
    explicit System(Kind kind);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// The size asked for, or with none a portrait window that fits the desktop.
    WindowSize sizeFor(std::optional<WindowSize> asked) const { return asked ? *asked : fitting_; }

   private:
    friend class Window;
    /// Waits until the driver has loaded, or failed to, in which case the window loads it and says why it cannot.
    void awaitDriver();

    Kind kind_;
    WindowSize fitting_;
    SDL_Thread* loading_ = nullptr;
    int loaded_ = -1;  ///< What the loading thread ended with, 0 if it loaded; read once it is joined.
  };

  /// Opens on the system once its driver has loaded. Throws `FatalError` when there is no context.
  Window(std::unique_ptr<System> system, std::optional<WindowSize> size);
  /// Opens a system of its own first.
  Window(Kind kind, std::optional<WindowSize> size);
  ~Window();

  /// The input since the last call. While minimised it waits a little for some, so that the loop idles. Throws
  /// `FatalError` once the X server has refused a request.
  std::vector<InputEvent> pollEvents();
  /// Shows what was drawn, then waits out the rest of the frame's 1/60 s.
  void present();

  Display display() const;
  bool isMinimised() const { return minimised_; }
  bool isClosed() const { return closed_; }

 private:
  void translate(const SDL_Event& event, std::vector<InputEvent>& input);
  PointerEvent mouseAt(PointerEvent::Phase phase, int x, int y) const;
  std::optional<PointerEvent> touch(const SDL_Event& event);

  std::unique_ptr<System> system_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::vector<std::optional<std::int64_t>> fingers_;  ///< The system's id of each finger that is down, by our number.
  std::chrono::steady_clock::time_point nextFrame_;
  bool minimised_ = false;
  bool closed_ = false;
  bool control_ = false;  ///< Held, as the last key to go down or up found it.
};

}  // namespace platform::desktop
