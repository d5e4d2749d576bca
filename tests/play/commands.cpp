/*
 * Turns one line of JSON into calls on the driver, and their outcome into one line of JSON. The
 * first word picks a handler from a table, the handler checks the other words as it reads them,
 * and what it finds out is added to an answer that starts as ok. A bad argument or an unknown name
 * leaves by exception and becomes an answer with the error text, while a fatal error passes on to
 * the caller.
 */
#include "play/commands.hpp"

#include <fmt/format.h>

#include <map>

#include "platform/fatal_error.hpp"
#include "play/board_view.hpp"

namespace test {
namespace {

using platform::Json;

constexpr double kLongestWaitSeconds = 1e6;
constexpr double kLongestJumpSeconds = 1e10;
constexpr double kFarthestPixel = 1e6;

/// A command's arguments, counted from 1, and the answer that it adds its members to.
struct Command {
  Driver& driver;
  const Json& words;
  Json& answer;

  // Index 0 holds the command's name, so the first argument is words[1], and the same number goes
  // into the message. The check is passed as a member of Json, which lets the typed readers below
  // share the bounds test and the error.
  const Json& argument(std::size_t index, bool (Json::*isWanted)() const noexcept, const char* wanted) const {
    if (index < words.size() && (words[index].*isWanted)()) return words[index];
    throw std::invalid_argument(fmt::format("argument {} must be {}", index, wanted));
  }
  std::string text(std::size_t index) const { return argument(index, &Json::is_string, "a text"); }
  bool flag(std::size_t index) const { return argument(index, &Json::is_boolean, "true or false"); }
  // Both ends belong to the range: a wait may be 0 or 1e6 seconds, but not -0.1.
  double number(std::size_t index, double least, double most) const {
    const double value = argument(index, &Json::is_number, "a number");
    if (value < least || value > most) throw std::invalid_argument(fmt::format("argument {} is out of range", index));
    return value;
  }
  double seconds(std::size_t index) const { return number(index, 0, kLongestWaitSeconds); }
  // Uses up two arguments. A drag therefore reads its points at 1 and 3 and its seconds at 5.
  engine::Vec2 position(std::size_t index) const {
    return {number(index, -kFarthestPixel, kFarthestPixel), number(index + 1, -kFarthestPixel, kFarthestPixel)};
  }
};

// Rounds to whole pixels, with halves going away from zero, so 12.5 becomes 13 and -12.5 becomes
// -13.
Json located(Json object, engine::Vec2 position) {
  object["x"] = std::lround(position.x);
  object["y"] = std::lround(position.y);
  return object;
}

void screen(Command& command) {
  Json controls = Json::array();
  for (const auto& [name, position] : command.driver.controls())
    controls.push_back(located({{"name", name}}, position));
  command.answer["controls"] = std::move(controls);
  command.answer["texts"] = command.driver.texts();
}

void tap(Command& command) {
  // The name counts as a word too: ["tap", 10, 20] has three and taps a point, while ["tap",
  // "menuBtn"] has two and taps by text.
  if (command.words.size() > 2) return command.driver.tap(command.position(1));
  command.driver.tap(command.text(1));
}

void key(Command& command) {
  using platform::Key;
  static const std::map<std::string, Key> kNamed = {
      {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
      {"space", Key::Space},   {"left", Key::Left},   {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down},   {"paste", Key::Paste}};
  const std::string name = command.text(1);
  if (const auto named = kNamed.find(name); named != kNamed.end()) return command.driver.pressKey(named->second);
  // The size is in bytes, so a letter outside ASCII, which takes at least two in UTF-8, is refused
  // like an empty text.
  if (name.size() != 1) throw std::invalid_argument("a key is one character or one of the named keys");
  command.driver.pressKey(static_cast<Key>(name.front()));
}

void board(Command& command) {
  const BoardView view = viewBoard();
  Json tubes = Json::array();
  for (const BoardView::Tube& tube : view.tubes) tubes.push_back(located({{"slots", tube.slots}}, tube.position));
  command.answer["tubes"] = std::move(tubes);
  command.answer["busy"] = view.busy;
  command.answer["won"] = view.won;
}

void get(Command& command) {
  const auto* value = command.driver.prefs().find(command.text(1));
  // A pref that is not set answers null, which the reader can tell from a stored 0 or empty text.
  command.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void calls(Command& command) {
  Json list = Json::array();
  for (const auto& call : command.driver.sandbox().calls.take()) {
    list.push_back({{"t", call.t}, {"to", call.to}, {"method", call.method}, {"args", call.args}});
  }
  command.answer["calls"] = std::move(list);
}

void ads(Command& command) {
  const auto mode = platform::standin::parseAdsMode(command.text(1));
  if (!mode) throw std::invalid_argument("the mode must be fill, nofill, refuse or showfail");
  command.driver.sandbox().runtime.hub().adsMode = *mode;
}

void stats(Command& command) {
  const Driver::Stats figures = command.driver.takeStats();
  // Merges into the answer, where an assignment would drop the ok member.
  command.answer.update({{"errors", figures.errors},
                         {"objects", figures.objects},
                         {"music", figures.music},
                         {"update_ms_p99", figures.updateMillisP99},
                         {"draw_ms_p50", figures.drawMillisP50},
                         {"draw_calls", figures.most.drawCalls},
                         {"triangles", figures.most.triangles},
                         {"drafts", figures.drafts}});
}

// The lambdas must capture nothing, or they would not convert to the plain function pointers held
// here.
const std::map<std::string, void (*)(Command&)> kCommands = {
    {"wait", [](Command& c) { c.driver.wait(c.seconds(1)); }},
    {"screen", screen},
    {"tap", tap},
    {"drag", [](Command& c) { c.driver.drag(c.position(1), c.position(3), c.seconds(5)); }},
    {"wheel", [](Command& c) { c.driver.wheel(c.position(1), static_cast<float>(c.number(3, -100, 100))); }},
    {"type", [](Command& c) { c.driver.type(c.text(1)); }},
    {"key", key},
    {"clipboard", [](Command& c) { c.driver.sandbox().device.clipboard = c.text(1); }},
    {"board", board},
    {"get", get},
    {"calls", calls},
    {"ads", ads},
    {"online", [](Command& c) { c.driver.sandbox().device.online = c.flag(1); }},
    {"pause", [](Command& c) { c.driver.sandbox().runtime.setPaused(true); }},
    {"resume", [](Command& c) { c.driver.sandbox().runtime.setPaused(false); }},
    {"jump", [](Command& c) { c.driver.sandbox().clock.jump(c.number(1, -kLongestJumpSeconds, kLongestJumpSeconds)); }},
    {"shot", [](Command& c) { c.driver.saveScreenshot(c.text(1)); }},
    {"stats", stats},
};

Json carryOut(Driver& driver, const Json& words) {
  // The order matters: words[0] may be looked at only once the array is known to hold something.
  if (!words.is_array() || words.empty() || !words[0].is_string()) {
    throw std::invalid_argument("a command is a JSON array that begins with its name");
  }
  const std::string name = words[0];
  if (!kCommands.contains(name)) throw std::invalid_argument("no command " + name);
  // Set before the handler runs. If that throws, this answer is lost with whatever was added, so
  // no half-filled one goes out.
  Json answer = {{"ok", true}};
  Command command{driver, words, answer};
  kCommands.at(name)(command);
  return answer;
}

}  // namespace

std::string answerCommand(Driver& driver, std::string_view line) {
  try {
    return platform::dumpJson(carryOut(driver, platform::parseJson(line)));
  } catch (const platform::FatalError&) {
    // Handlers are tried in order, so this one has to stand first, or the general one could turn a
    // fatal error into an ordinary answer.
    throw;
  } catch (const std::exception& error) {
    return platform::dumpJson({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace test
