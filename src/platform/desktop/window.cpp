#include "platform/desktop/window.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/desktop/x11_errors.hpp"
#include "platform/fatal_error.hpp"

namespace platform::desktop {
namespace {

using Phase = PointerEvent::Phase;

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
constexpr int kIdleWaitMillis = 100;
constexpr int kShortestSide = 120, kLongestSide = 8192;
constexpr int kTallestDefault = 1280;
/// The game is sized as on a phone that is this many inches across its shorter side.
constexpr float kInchesAcross = 2.25f;

WindowSize sizeThatFitsDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
  const int unit = std::min({usable.h * 9 / 10 / 16, usable.w / 9, kTallestDefault / 16});
  return {unit * 9, unit * 16};
}

/// A key as shortcuts know it. A layout of Latin letters names its keys; on one of another script, where the key says
/// nothing that a shortcut could be keyed by, the key is the letter or digit at its place on a US keyboard, so that
/// Ctrl+V pastes from the same key on every layout.
SDL_Keycode shortcutOf(const SDL_Keysym& key) {
  if (key.sym >= 0 && key.sym < 0x80) return key.sym;
  const SDL_Scancode place = key.scancode;
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return SDLK_a + (place - SDL_SCANCODE_A);
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return SDLK_1 + (place - SDL_SCANCODE_1);
  if (place == SDL_SCANCODE_0) return SDLK_0;
  return key.sym;
}

/// Whatever the X server refused while the window opened, on the driver's thread or this one, is why it cannot.
void throwIfRefused() {
  if (const auto error = takeX11Error()) throw FatalError(fmt::format("cannot open a window: {}", *error));
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
  const SDL_Keycode code = shortcutOf(key);
  const bool control = key.mod & KMOD_CTRL, shift = key.mod & KMOD_SHIFT;
  if ((control && code == SDLK_v) || (shift && code == SDLK_INSERT) || code == SDLK_PASTE) return Key::Paste;
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_AC_BACK: return Key::Escape;
    default: return code > 0 && code < SDLK_DELETE ? std::optional(static_cast<Key>(code)) : std::nullopt;
  }
}

}  // namespace

std::optional<WindowSize> WindowSize::parse(const std::string& text) {
  WindowSize size;
  char excess;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &excess) != 2) return std::nullopt;
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter >= kShortestSide && longer <= kLongestSide ? std::optional(size) : std::nullopt;
}

Display displayOf(WindowSize pixels) {
  return {pixels.width, pixels.height, static_cast<float>(std::min(pixels.width, pixels.height)) / kInchesAcross};
}

Window::System::System(Kind kind) : kind_(kind) {
  installX11ErrorHandlers();
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work without it, and its library would add a complaint of its own to ours.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("no display: {}", SDL_GetError()));

  // With no display SDL falls back on a driver that shows nothing, which is of use only to one who asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("no display: neither an X11 nor a Wayland desktop can be reached");
  }
  fitting_ = sizeThatFitsDesktop();

  // The kind of context decides which library the driver comes through, so it is set before the driver loads.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // A thread of SDL's own, since SDL keeps what it has to say of a failure for each thread and frees it when an SDL
  // thread ends.
  loading_ = SDL_CreateThread([](void*) { return SDL_GL_LoadLibrary(nullptr); }, "driver", nullptr);
}

Window::System::~System() {
  awaitDriver();
  if (loaded_ == 0) SDL_GL_UnloadLibrary();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::System::awaitDriver() {
  if (loading_) SDL_WaitThread(std::exchange(loading_, nullptr), &loaded_);
}

Window::Window(Kind kind, std::optional<WindowSize> size) : Window(std::make_unique<System>(kind), size) {}

Window::Window(std::unique_ptr<System> system, std::optional<WindowSize> size)
    : system_(std::move(system)), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  system_->awaitDriver();
  throwIfRefused();
  const Kind kind = system_->kind_;
  const auto [width, height] = system_->sizeFor(size);
  const Uint32 flags = kind == Kind::OnDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow("Pourhouse", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | flags));
  throwIfRefused();
  if (!window_) throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kShortestSide, kShortestSide);

  context_.reset(SDL_GL_CreateContext(window_.get()));
  throwIfRefused();
  if (!context_) throw FatalError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  SDL_GL_SetSwapInterval(kind == Kind::OnDesktop ? 1 : 0);
}

Window::~Window() = default;

Display Window::display() const {
  WindowSize pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
  return displayOf(pixels);
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
  nextFrame_ = std::max(nextFrame_ + kFrameTime, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

std::vector<InputEvent> Window::pollEvents() {
  if (minimised_) SDL_WaitEventTimeout(nullptr, kIdleWaitMillis);
  std::vector<InputEvent> input;
  for (SDL_Event event; SDL_PollEvent(&event);) translate(event, input);
  // Xlib would have ended the game on it; it ends the same way, but from here.
  if (const auto error = takeX11Error()) throw FatalError(*error);
  return input;
}

void Window::translate(const SDL_Event& event, std::vector<InputEvent>& input) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
      minimised_ = SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.push_back(PointerEvent{Phase::Cancel});
        control_ = false;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.push_back(mouseAt(event.button.state ? Phase::Down : Phase::Up, event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.push_back(mouseAt(Phase::Move, event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.push_back(WheelEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (const auto pointer = touch(event)) input.push_back(*pointer);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      control_ = event.key.keysym.mod & KMOD_CTRL;
      // Of held keys only the eraser repeats.
      if (const auto key = keyOf(event.key.keysym); key && (!event.key.repeat || key == Key::Backspace)) {
        input.push_back(KeyEvent{*key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT:
      // With Ctrl held a key is a shortcut, though a layout of another script sends the letter that it bears as text.
      if (!control_) input.push_back(TextEvent{event.text.text});
      break;
  }
}

PointerEvent Window::mouseAt(Phase phase, int x, int y) const {
  // At high dpi the mouse moves in points, of several pixels each.
  int widthInPoints = 1;
  SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
  const float scale = static_cast<float>(display().width) / static_cast<float>(widthInPoints);
  return {phase, 0, static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

std::optional<PointerEvent> Window::touch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down : event.type == SDL_FINGERUP ? Phase::Up : Phase::Move;

  const std::optional<std::int64_t> id = finger.fingerId;
  auto slot = std::ranges::find(fingers_, phase == Phase::Down ? std::nullopt : id);
  if (slot == fingers_.end()) {
    if (phase != Phase::Down) return std::nullopt;
    slot = fingers_.emplace(slot);
  }
  *slot = phase == Phase::Up ? std::nullopt : id;

  const Display surface = display();
  return PointerEvent{phase, static_cast<int>(slot - fingers_.begin()), finger.x * static_cast<float>(surface.width),
                      finger.y * static_cast<float>(surface.height)};
}

}  // namespace platform::desktop
