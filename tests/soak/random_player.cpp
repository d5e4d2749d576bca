#include "soak/random_player.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/text_field.hpp"
#include "game/house/dancer_controller.hpp"
#include "play/board_view.hpp"
#include "soak/checks.hpp"
#include "soak/processes.hpp"
#include "soak/progress.hpp"
#include "soak/saves.hpp"
#include "soak/way_on.hpp"

namespace test::soak {
namespace {

using engine::Vec2;

constexpr double kRewardedAdSeconds = 5.5;
/// A passing fault counts once it has lasted this long, and at this many checks running. A last pour, its dance and the
/// opening of a gift offer nothing to tap for 11 s.
constexpr double kGraceSeconds = 15;
constexpr int kGraceChecks = 8;

class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, const PlayOptions& options) : options_(options), random_(seed) {
    game_.options.seed = seed;
    game_.options.render = options.draw || !options.shot.empty();
    game_.options.drawEvery = options.draw ? 1 : 0;
  }

  void play() {
    note("from {}", writeRandomSave(game_, random_));
    start();
    while (now() < options_.minutes * 60) {
      (this->*pickAction())();
      if (!oneIn(4)) wait(hesitation());
    }
    findLevel();
    note("win it and reach the next");
    wayOn_.winAndReachNext();
    waitForFaultsToPass();
    game_.driver().quit();
    require(game_.log.lines(platform::LogLevel::Exception).empty(), "an error was caught at the exit");
  }

  void saveShot() {
    if (!options_.shot.empty()) game_.driver().saveScreenshot(options_.shot);
  }

 private:
  using Action = void (RandomPlayer::*)();

  Action pickAction() {
    static constexpr std::pair<Action, int> kPercentages[] = {
        {&RandomPlayer::tapControl, 60}, {&RandomPlayer::turnWheel, 1}, {&RandomPlayer::playWell, 10},
        {&RandomPlayer::tapPoint, 8},    {&RandomPlayer::tapAgain, 5},  {&RandomPlayer::drag, 4},
        {&RandomPlayer::type, 3},        {&RandomPlayer::pause, 2},     {&RandomPlayer::switchNetwork, 2},
        {&RandomPlayer::jumpClock, 2},   {&RandomPlayer::switchAds, 2}, {&RandomPlayer::restart, 1}};
    int draw = random_.range(0, 100);
    return std::ranges::find_if(kPercentages, [&](const auto& row) { return (draw -= row.second) < 0; })->first;
  }

  // The actions.

  /// Each kind of control is as likely as another, so that the tubes and cells do not crowd out the rest.
  void tapControl() {
    std::map<std::string, std::vector<Driver::Control>> byKind;
    for (const auto& control : game_.driver().controls()) {
      byKind[control.name.substr(0, control.name.find_first_of("#0123456789"))].push_back(control);
    }
    if (!oneIn(8)) std::erase_if(byKind, [this](const auto& kind) { return shuns(kind.first); });
    if (byKind.empty()) return;
    const Driver::Control control = pick(pick(byKind).second);
    if (control.name == "adClose" && oneIn(2)) wait(kRewardedAdSeconds);
    oneIn(12) ? hold(control) : tap(control.name, control.position);
  }

  /// When it gets as far as the last pour, other taps race with the win.
  void playWell() {
    for (int steps = random_.range(1, 60); steps > 0 && !isBoardSorted(); --steps) {
      if (const auto name = wayOn_.nextTapToWin()) {
        tap(*name, game_.driver().findControl(*name)->position);
      } else {
        wait(random_.range(0.1f, 0.7f));
      }
    }
    while (viewBoard().busy && !oneIn(3)) {
      tapControl();
      wait(hesitation());
    }
  }

  void tapPoint() { tap("a point", anyPoint()); }

  void tapAgain() { tap("again", lastTap_); }

  void drag() {
    const Vec2 from = anyPoint(), to = anyPoint();
    const double seconds = random_.range(0.f, 0.8f);
    note("drag {} {} to {} {} in {:.2f}", from.x, from.y, to.x, to.y, seconds);
    game_.driver().drag(from, to, seconds);
    check();
  }

  void turnWheel() {
    const Vec2 position = anyPoint();
    const float notches = random_.range(-8.f, 8.f);
    note("wheel {:.1f} at {} {}", notches, position.x, position.y);
    game_.driver().wheel(position, notches);
    check();
  }

  void type() {
    static const std::string kTexts[] = {"", " ", "Ann", "Bo & \"Cy\"", "Вера", "🍹🍹", "a%00{}", std::string(300, 'W')};
    if (!engine::findFirst<engine::ui::TextField>()) return;
    const std::string& text = pick(kTexts);
    note("type '{}'", text);
    game_.driver().type(text);
    check();
  }

  void pause() {
    const double seconds = oneIn(6) ? 35 : random_.range(0.f, 3.f);
    note("pause for {:.2f}", seconds);
    game_.setPaused(true);
    game_.run(seconds);
    game_.setPaused(false);
    // No frame ran, so it was no play.
    earlierSeconds_ -= seconds;
  }

  void switchNetwork() {
    game_.setOnline(online_ = !online_ || !oneIn(4));
    note("{}", online_ ? "online" : "offline");
  }

  void jumpClock() {
    constexpr int kSpans[] = {2, 70, 3600, 86'400, 40 * 86'400, 400 * 86'400};
    const int seconds = pick(kSpans) * (oneIn(3) ? -1 : 1);
    note("jump {}", seconds);
    game_.clock().jump(seconds);
  }

  void switchAds() {
    constexpr const char* kModes[] = {"fill", "fill", "fill", "nofill", "refuse", "showfail"};
    const char* mode = pick(kModes);
    note("ads {}", mode);
    game_.setAds(ads_ = platform::standin::parseAdsMode(mode).value());
  }

  /// A restart would hide a dead end, so half of them look for a level first.
  void restart() {
    if (oneIn(2)) findLevel();
    const bool orderly = oneIn(2);
    note("{} and start again", orderly ? "quit" : "kill");
    if (orderly) game_.driver().quit();
    earlierSeconds_ = now();
    game_.stop();
    ++game_.options.seed;
    start();
    check();
  }

  // Their parts.

  void start() {
    game_.start();
    game_.setOnline(online_);
    game_.setAds(ads_);
    sightings_.clear();
    if (!progress_) progress_ = Progress::of(game_.prefs());
  }

  void tap(std::string_view what, Vec2 position) {
    note("tap {} at {} {}", what, position.x, position.y);
    game_.driver().tap(lastTap_ = position);
    check();
  }

  /// The screen may change under the finger.
  void hold(const Driver::Control& control) {
    const double seconds = random_.range(0.1f, 2.5f);
    note("hold {} for {:.2f}", control.name, seconds);
    game_.driver().drag(control.position, control.position, seconds);
    check();
  }

  void wait(double seconds) {
    game_.run(seconds);
    check();
  }

  void findLevel() {
    note("go online and find a level");
    game_.setOnline(online_ = true);
    wayOn_.reachLevel();
    waitForFaultsToPass();
  }

  void check() {
    checkAlways(game_);
    const Progress progress = Progress::of(game_.prefs());
    const auto dancers = game::DancerController::Instance;
    checkNothingLost(*std::exchange(progress_, progress), progress, dancers && dancers->running() ? dancers->price : 0);
    checkFaultsPass();
    game_.log.clear();
    game_.forgetCalls();
  }

  void checkFaultsPass() {
    const std::vector<std::string> faults = passingFaults(game_);
    std::erase_if(sightings_, [&](const auto& seen) { return std::ranges::count(faults, seen.first) == 0; });
    for (const std::string& fault : faults) {
      std::vector<double>& times = sightings_[fault];
      times.push_back(now());
      require(std::ssize(times) < kGraceChecks || now() - times.front() < kGraceSeconds, "{}, among: {}", fault,
              game_.driver().controlNames());
    }
  }

  void waitForFaultsToPass() {
    do wait(0.5);
    while (!sightings_.empty());
  }

  /// Each player seldom taps some kinds of control. One who shuns a screen's exit gets to know all that it offers.
  bool shuns(const std::string& kind) {
    if (!shunned_.contains(kind)) shunned_[kind] = kind != "adClose" && oneIn(3);
    return shunned_[kind];
  }

  double hesitation() { return random_.range(0.f, oneIn(12) ? 4.f : oneIn(2) ? 1.f : 0.2f); }

  Vec2 anyPoint() {
    const platform::Display& screen = game_.options.display;
    const int x = random_.range(0, screen.width);
    return Vec2(x, random_.range(0, screen.height));
  }

  bool oneIn(int chances) { return random_.range(0, chances) == 0; }

  template <class List>
  auto pick(const List& list) -> decltype(*std::begin(list)) {
    return *std::next(std::begin(list), random_.range(0, static_cast<int>(std::size(list))));
  }

  /// The seconds played, over all restarts.
  double now() { return earlierSeconds_ + (progress_ ? game_.clock().steadySeconds() : 0); }

  template <class... Args>
  void note(fmt::format_string<Args...> action, Args&&... args) {
    if (!options_.trace) return;
    fmt::print("{:7.2f} {}\n", now(), fmt::format(action, std::forward<Args>(args)...));
    std::fflush(stdout);
  }

  const PlayOptions options_;
  engine::RandomStream random_;
  Scenario game_;
  WayOn wayOn_{game_};
  std::optional<Progress> progress_;  ///< At the last check.
  std::map<std::string, bool> shunned_;
  bool online_ = true;
  AdsMode ads_ = AdsMode::Fill;
  Vec2 lastTap_{0};
  std::map<std::string, std::vector<double>> sightings_;  ///< When each passing fault was seen.
  double earlierSeconds_ = 0;
};

}  // namespace

unsigned hangSecondsOf(const PlayOptions& options) {
  // Real seconds for a second of game time: undrawn, a seed plays many times faster than real time; drawn in software,
  // a little slower than it; a sanitizer multiplies either.
  double pace = options.draw ? 10 : 2;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  pace *= 4;
#endif
  constexpr double kStartsAndWayOn = 600;
  return static_cast<unsigned>(std::max(double(kHangSeconds), kStartsAndWayOn + options.minutes * 60 * pace));
}

void playAtRandom(std::uint64_t seed, const PlayOptions& options) {
  RandomPlayer player(seed, options);
  try {
    player.play();
  } catch (const std::exception&) {
    player.saveShot();
    throw;
  }
}

}  // namespace test::soak
