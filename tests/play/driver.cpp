/*
 * Plays the game by sending input events to the engine's world and running frames one at a time.
 * Each tap, drag, wheel turn, key or text sends its events and then calls `frame()`, so input
 * takes virtual time just as waiting does. `frame()` updates the game and, when a picture is due,
 * calls `draw()`. Both leave timings behind, which gather until `takeStats()` empties them. While
 * the game is paused no frame is updated or drawn, and pointer and wheel events are dropped.
 */
#include "play/driver.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/inspect.hpp"
#include "engine/ui/text_field.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "platform/files.hpp"
#include "play/board_view.hpp"
#include "scenes/scenes.hpp"

namespace test {
namespace {

using engine::Vec2;
using platform::desktop::Window;
using Phase = platform::PointerEvent::Phase;

// Reads the steady clock, so the result is real time spent and has nothing to do with the game's
// virtual clock.
double millisOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Nearest rank, rounded up: of 10 samples the 99th percentile is (990 + 99) / 100 - 1 = index 9,
// the largest, and the 50th is index 4. `percent` must be at least 1, or the index would wrap
// below zero.
double percentile(std::vector<double> samples, std::size_t percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[(samples.size() * percent + 99) / 100 - 1];
}

float musicVolume() {
  const game::SoundManager* sound = game::SoundManager::Instance.get();
  return sound && sound->audioSource->isPlaying() ? sound->audioSource->volume : 0;
}

}  // namespace

// The flip is its own inverse, so it also turns a driver position into an engine one: on a screen
// 960 high, y 100 becomes 860 and 860 becomes 100.
Vec2 fromTopLeft(Vec2 pixel) { return {pixel.x, engine::Screen::size().y - pixel.y}; }

Driver::Graphics::Graphics(const platform::Display& display) : size{display.width, display.height} {
  // Only now that the renderer's workers have started, since a thread that starts while the driver loads waits for it.
  system = std::make_unique<Window::System>(Window::Kind::Offscreen);
}

// The window opens on the first call only, because `system` is moved into it and cannot be used a
// second time.
engine::Renderer& Driver::Graphics::renderer() {
  if (!window) {
    rehearsed.rehearse();
    window.emplace(std::move(system), size);
  }
  return rehearsed;
}

// The members are built in the order the header declares them, which matters here: the folder
// gives the paths for settings and preferences, and the sandbox takes the watched preferences that
// wrap `prefs_`.
Driver::Driver(const std::filesystem::path& dataFolder, const DriverOptions& options)
    : graphics_(options.render ? std::make_unique<Graphics>(options.display) : nullptr),
      folder_(dataFolder),
      settings_(platform::Settings::load(folder_.settingsFile())),
      prefs_(folder_.preferencesFile()),
      watchedPrefs_(prefs_, options.onKeyRead),
      sandbox_(dataFolder, watchedPrefs_, settings_, options),
      drawEvery_(options.drawEvery) {
  if (options.beforeStart) options.beforeStart(sandbox_);
  scenes::startGame();
}

void Driver::frame() {
  sandbox_.prepareFrame();
  if (sandbox_.runtime.isPaused()) return;
  updateMillis_.push_back(millisOf([this] { sandbox_.runFrame(); }));
  ranAFrame_ = true;
  drawn_ = false;
  // Without graphics, or with `drawEvery_` at 0, the counter does not move. At 30, every thirtieth
  // frame is drawn, counted from the last draw, so a screenshot that has to draw starts the count
  // again.
  if (graphics_ && drawEvery_ > 0 && ++framesSinceDraw_ >= drawEvery_) draw();
}

void Driver::draw() {
  framesSinceDraw_ = 0;
  drawn_ = true;
  engine::DrawStats drawn;
  // Fetched outside the timed work, so that opening the window on the first draw does not count as
  // drawing time.
  engine::Renderer& renderer = graphics_->renderer();
  drawMillis_.push_back(millisOf([&] {
    drawn = renderer.draw();
    renderer.finish();
  }));
  // Each maximum is kept by itself, so the two may come from different frames.
  most_ = {std::max(most_.drawCalls, drawn.drawCalls), std::max(most_.triangles, drawn.triangles)};
  drafts_.push_back(drawn.drafts);
}

void Driver::wait(double seconds) {
  for (int left = framesIn(seconds); left > 0; --left) frame();
}

std::vector<Driver::Control> Driver::controls() const {
  std::vector<Control> found;
  for (const auto& control : engine::ui::reachableControls())
    found.push_back({control.name, fromTopLeft(control.pixel)});
  const BoardView board = viewBoard();
  // A tube is named by its index on the board, reachable or not, so the names can have gaps: with
  // the middle one of three out of reach, Tube0 and Tube2 remain.
  for (std::size_t index = 0; index < board.tubes.size(); ++index) {
    if (board.tubes[index].reachable) found.push_back({fmt::format("Tube{}", index), board.tubes[index].position});
  }
  return found;
}

std::optional<Driver::Control> Driver::findControl(std::string_view name) const {
  const std::vector<Control> all = controls();
  // When several controls share a name, the first one wins, and interface controls come before
  // tubes.
  const auto found = std::ranges::find(all, name, &Control::name);
  return found == all.end() ? std::nullopt : std::optional(*found);
}

std::string Driver::controlNames() const {
  std::vector<std::string> names;
  for (const Control& control : controls()) names.push_back(control.name);
  return fmt::to_string(fmt::join(names, " "));
}

std::vector<std::string> Driver::texts() const { return engine::ui::visibleTexts(); }

void Driver::tap(std::string_view name) {
  if (const auto control = findControl(name)) return tap(control->position);
  throw std::invalid_argument(fmt::format("no control {} among: {}", name, controlNames()));
}

void Driver::tap(Vec2 position) { drag(position, position, 0); }

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  point(Phase::Down, from);
  // Different ends get at least one Move, so the finger arrives before it lifts. With 4 steps the
  // moves land at 0.25, 0.5, 0.75 and 1 of the way. A tap has equal ends and needs none.
  const int steps = std::max(framesIn(seconds), from == to ? 0 : 1);
  for (int step = 1; step <= steps; ++step) {
    point(Phase::Move, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  point(Phase::Up, to);
}

void Driver::wheel(Vec2 position, float notches) {
  // The wheel event carries no position, so the pointer is moved there first.
  point(Phase::Move, position);
  if (!sandbox_.runtime.isPaused()) engine::world().send(platform::WheelEvent{notches});
  frame();
}

void Driver::point(Phase phase, Vec2 position) {
  if (!sandbox_.runtime.isPaused()) engine::world().send(platform::PointerEvent{phase, 0, position.x, position.y});
  frame();
}

void Driver::type(const std::string& text) {
  auto* field = engine::ui::TextField::focused();
  if (!field) field = engine::findFirst<engine::ui::TextField>();
  if (!field) throw std::invalid_argument("no text field is on screen");
  field->focus();
  field->setText("");
  // Sent as typed text and not set directly, so the field applies its own limits, such as the
  // length it accepts.
  engine::world().send(platform::TextEvent{text});
  frame();
}

void Driver::pressKey(platform::Key key) {
  // Press and release each get a frame of their own, so the game sees the key held for one frame.
  for (const bool down : {true, false}) {
    engine::world().send(platform::KeyEvent{key, down});
    frame();
  }
}

void Driver::saveScreenshot(const std::filesystem::path& file) {
  if (!graphics_) throw std::invalid_argument("nothing is drawn in this run");
  // The game's own loop runs a frame before it draws one, so the first picture that a player could see follows it.
  if (!ranAFrame_) frame();
  // A frame that is already drawn is not drawn again, which keeps a screenshot from adding a
  // second sample to the statistics.
  if (!drawn_) draw();
  if (!platform::writeFile(file, engine::encodePng(graphics_->renderer().screenshot()))) {
    throw std::invalid_argument("cannot write " + file.string());
  }
}

// Errors and objects are the world's counts at this moment. The timings, maxima and drafts cover
// only the time since the last call, because `std::exchange` leaves them empty; with no frame
// drawn, the drawing time is 0.
Driver::Stats Driver::takeStats() {
  return {
      .errors = engine::world().errorCount(),
      .objects = engine::world().objectCount(),
      .music = musicVolume(),
      .updateMillisP99 = percentile(std::exchange(updateMillis_, {}), 99),
      .drawMillisP50 = percentile(std::exchange(drawMillis_, {}), 50),
      .most = std::exchange(most_, {}),
      .drafts = std::exchange(drafts_, {}),
  };
}

}  // namespace test

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals, which the leak check would report once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }
#endif
