/*
 * Gathers the window's queued events into one frame's input. beginFrame() clears what lasts a
 * single frame, then passes the events in order to the take() overload for their type, where a
 * widget or the focused text field may claim them before they count as game input. An event that
 * take() refuses goes back to the front of the queue, and all behind it wait for the next frame
 * too. The Screen and Input functions read this per-world state.
 */
#include <algorithm>

#include "engine/scene/input_state.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_field.hpp"

namespace engine {
namespace {

InputState& state() { return perWorld<InputState>(); }

// New touches join at the back, so the front one is the oldest still tracked. Once it is erased,
// the next finger becomes the pointer.
const Touch* primary() { return state().touches.empty() ? nullptr : &state().touches.front(); }

/// Typed and pasted text alike, so that the field's limits and filter apply to both.
void type(ui::TextField& field, std::string_view text) {
  guarded([&] { field.setText(field.text() + std::string(text)); });
}

}  // namespace

void InputState::beginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : touches) {
    touch.phase = Touch::Phase::Stationary;
    touch.delta = Vec2(0);
  }
  wheel = 0;
  keysDown.clear();
  widgetsActed_ = false;

  while (!queue.empty()) {
    const platform::InputEvent event = std::move(queue.front());
    queue.pop_front();
    if (!std::visit([this](const auto& each) { return take(each); }, event)) return queue.push_front(event);
  }
}

/// False when the event has to wait a frame: a press and its release, however quick, are never seen in one.
bool InputState::take(const platform::PointerEvent& event) {
  using Phase = platform::PointerEvent::Phase;
  const Vec2 position(event.x, float(display.height) - event.y);
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  const bool tracked = touch != touches.end();
  if (event.phase != Phase::Move && widgetsActed_) return false;
  // This holds back a Move as well, so that a new touch keeps the phase Began for its whole first
  // frame.
  if (tracked && (touch->phase == Touch::Phase::Began || touch->lifted())) return false;
  if (event.finger == 0) pointer = position;

  if (tracked) {
    if (event.phase == Phase::Down) return true;
    // Several moves in one frame add up: steps of 3 and 4 pixels give a delta of 7.
    touch->delta += position - touch->position;
    touch->position = position;
    if (event.phase == Phase::Move && touch->delta != Vec2(0)) touch->phase = Touch::Phase::Moved;
    if (event.phase == Phase::Up) touch->phase = Touch::Phase::Ended;
    if (event.phase == Phase::Cancel) touch->phase = Touch::Phase::Canceled;
  } else if (event.phase == Phase::Down) {
    widgetsActed_ = widgets_.press(event.finger, position);
    // With multi-touch off, a further finger is dropped here, and its later moves and release go
    // to the widgets like those of any untracked finger.
    if (!widgetsActed_ && (multiTouch || touches.empty()))
      touches.push_back({event.finger, Touch::Phase::Began, position});
  } else if (event.phase == Phase::Move) {
    widgets_.move(event.finger, position);
  } else {
    widgetsActed_ = widgets_.release(event.finger, position, event.phase == Phase::Up);
  }
  return true;
}

bool InputState::take(const platform::WheelEvent& event) {
  if (!widgets_.scroll(pointer, event.notches)) wheel += event.notches;
  return true;
}

bool InputState::take(const platform::KeyEvent& event) {
  if (event.key == platform::Key::Escape) {
    // Held and let go in one frame, the way back would not be seen to sink.
    if (!event.down && widgetsActed_) return false;
    if (event.down ? widgets_.pressWayBack() : widgets_.releaseWayBack()) {
      widgetsActed_ = true;
      return true;
    }
  }
  // A release counts even while a text field is focused; otherwise a key pressed before the focus
  // came would stay held.
  if (!event.down) {
    keysHeld.erase(event.key);
  } else if (ui::TextField* field = ui::TextField::focused()) {
    if (event.key == platform::Key::Backspace) guarded([field] { field->eraseLast(); });
    if (event.key == platform::Key::Enter) guarded([field] { field->onSubmit(); });
    if (event.key == platform::Key::Paste) type(*field, host().device.clipboardText());
  } else if (keysHeld.insert(event.key).second) {
    keysDown.insert(event.key);
  }
  return true;
}

bool InputState::take(const platform::TextEvent& event) {
  if (ui::TextField* field = ui::TextField::focused()) type(*field, event.text);
  return true;
}

void InputState::releaseAll() {
  queue.clear();
  keysHeld.clear();
  widgets_.cancel();
  for (const Touch& touch : touches) {
    // Queued rather than applied, so that a held touch is seen as Canceled for one frame. take()
    // flips y, so it is flipped back here: at height 1080, a position of 300 is sent as 780 and
    // read as 300 again.
    queue.push_back(platform::PointerEvent{platform::PointerEvent::Phase::Cancel, touch.finger, touch.position.x,
                                           float(display.height) - touch.position.y});
  }
}

// At least 1, so that aspect() never divides by zero.
int Screen::width() { return std::max(state().display.width, 1); }
int Screen::height() { return std::max(state().display.height, 1); }
float Screen::dpi() { return state().display.dpi; }

Rect Screen::safeArea() {
  const platform::Display& display = state().display;
  return Rect::between({display.insetLeft, display.insetBottom}, size() - Vec2(display.insetRight, display.insetTop));
}

const std::vector<Touch>& Input::touches() { return state().touches; }
bool Input::pointerDown() { return primary() && primary()->phase == Touch::Phase::Began; }
bool Input::pointerHeld() { return primary() && !primary()->lifted(); }
bool Input::pointerHeldAnywhere() { return pointerHeld() || state().fingerOnWidget(); }
bool Input::pointerUp() { return primary() && primary()->lifted(); }
// With no touch tracked, this is the last place of finger 0, even if a widget took it.
Vec2 Input::pointerPosition() { return primary() ? primary()->position : state().pointer; }
float Input::wheel() { return state().wheel; }
bool Input::keyDown(platform::Key key) { return state().keysDown.contains(key); }
bool Input::keyHeld(platform::Key key) { return !ui::TextField::focused() && state().keysHeld.contains(key); }
void Input::setMultiTouch(bool enabled) { state().multiTouch = enabled; }

}  // namespace engine
