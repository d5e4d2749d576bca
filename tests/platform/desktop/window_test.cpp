#include "platform/desktop/window.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>

namespace platform::desktop {
namespace {

/// A key as the window system reports it: what the layout calls it, where it is, and the modifiers held.
struct Press {
  SDL_Keycode sym;
  SDL_Scancode place;
  Uint16 mod = KMOD_NONE;
  const char* text = nullptr;  ///< What the layout sends as typed, if anything.
};

void push(Uint32 type, const Press& press) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym = {press.place, press.sym, press.mod, 0};
  SDL_PushEvent(&event);
}

/// The input that the game gets from pressing and letting go of each key in turn.
std::vector<std::string> inputOf(Window& window, std::initializer_list<Press> presses) {
  for (const Press& press : presses) {
    push(SDL_KEYDOWN, press);
    if (press.text) {
      SDL_Event typed{};
      typed.type = SDL_TEXTINPUT;
      std::strncpy(typed.text.text, press.text, sizeof typed.text.text - 1);
      SDL_PushEvent(&typed);
    }
    push(SDL_KEYUP, press);
  }
  std::vector<std::string> seen;
  for (const InputEvent& event : window.pollEvents()) {
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
      seen.push_back(key->key == Key::Paste ? "paste" : fmt::format("key {:c}", static_cast<char>(key->key)));
    }
    if (const auto* text = std::get_if<TextEvent>(&event)) seen.push_back("text " + text->text);
  }
  return seen;
}

TEST(WindowKeys, ShortcutsWorkOnEveryLayoutAndNothingIsTypedWhileCtrlIsHeld) {
  Window window(Window::Kind::Offscreen, WindowSize{540, 960});
  // The keys at the places of V and N on a US keyboard, on a Hebrew, a Russian and a French layout.
  const SDL_Keycode he = 0x05D4, mem = 0x05DE, em = 0x043C, te = 0x0442;
  const struct {
    const char* layout;
    std::initializer_list<Press> presses;
    std::vector<std::string> seen;
  } cases[] = {
      {"Latin",
       {{SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL}, {SDLK_v, SDL_SCANCODE_V, KMOD_NONE, "v"}},
       {"paste", "key v", "text v"}},
      {"Hebrew", {{he, SDL_SCANCODE_V, KMOD_LCTRL, "ה"}, {he, SDL_SCANCODE_V, KMOD_RCTRL, "ה"}}, {"paste", "paste"}},
      {"Hebrew",
       {{he, SDL_SCANCODE_V, KMOD_NONE, "ה"}, {mem, SDL_SCANCODE_N, KMOD_NONE, "מ"}},
       {"key v", "text ה", "key n", "text מ"}},
      {"Russian",
       {{te, SDL_SCANCODE_N, KMOD_NONE, "т"}, {em, SDL_SCANCODE_V, KMOD_LCTRL, "м"}},
       {"key n", "text т", "paste"}},
      {"Hebrew", {{SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LSHIFT}}, {"paste"}},
      // A Latin layout keeps its own letters where they are printed on its keys.
      {"French",
       {{SDLK_a, SDL_SCANCODE_Q, KMOD_NONE, "a"}, {SDLK_q, SDL_SCANCODE_A, KMOD_NONE, "q"}},
       {"key a", "text a", "key q", "text q"}},
  };
  for (const auto& [layout, presses, seen] : cases) EXPECT_EQ(inputOf(window, presses), seen) << layout;
}

}  // namespace
}  // namespace platform::desktop
