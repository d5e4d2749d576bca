/*
 * Runs the whole game for a scenario through one Driver, which lives from start to stop. The data
 * folder outlives it, so a stop and a new boot go on from what was stored. Waits run the game
 * until a condition holds, and throw when the time is up.
 */
#include "play/scenario.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/scenes.hpp"
#include "platform/files.hpp"
#include "scenes/scenes.hpp"
#include "sdk/shell/splash_loading_ctr.hpp"

namespace test {
namespace {

constexpr std::string_view kConfirmAge = "ConfirmBtn", kCloseAd = "adClose";
constexpr double kPopupSeconds = 1;

bool isSplashOver() {
  return engine::activeSceneIndex() == scenes::kMainScene && !engine::findFirst<zuvizi::sdk::SplashLoadingCtr>();
}

}  // namespace

void Scenario::setPref(std::string_view key, platform::Preferences::Value value) {
  // A running game gets the value through its own store; otherwise the database file is opened for
  // this one write.
  if (driver_) return prefs().set(key, std::move(value));
  platform::desktop::SqlitePreferences(data / "prefs.db").set(key, std::move(value));
}

void Scenario::setSetting(const std::string& key, const Json& value) {
  // The file is rewritten from all settings made so far, so earlier keys are kept.
  settings_[key] = value;
  platform::writeFile(data / "settings.json", platform::dumpJson(settings_));
}

void Scenario::start() {
  stop();
  driver_ = std::make_unique<Driver>(data.path(), options);
}

void Scenario::boot() {
  if (!driver_) start();
  if (!runUntil(isSplashOver)) throw std::runtime_error("the splash does not end");
  // Popups can follow one another, so the loop ends only when a full second has passed and neither
  // button is there.
  for (run(kPopupSeconds); has(kCloseAd) || has(kConfirmAge); run(kPopupSeconds)) {
    tap(has(kCloseAd) ? kCloseAd : kConfirmAge);
  }
}

void Scenario::stop() {
  if (!driver_) return;
  retireSandbox();
  // The clock belongs to the driver, so its time has to be saved before the driver goes.
  options.startMillis = clock().utcMillis();
  driver_.reset();
}

Driver& Scenario::driver() {
  if (!driver_) throw std::logic_error("the game is not running");
  return *driver_;
}

bool Scenario::shows(std::string_view text) {
  return std::ranges::any_of(driver().texts(), [text](auto& shown) { return shown.find(text) != shown.npos; });
}

void Scenario::waitFor(std::string_view control, double seconds) {
  if (runUntil([&] { return has(control); }, seconds)) return;
  throw std::runtime_error(
      fmt::format("no control {} after {} s among: {}", control, seconds, driver().controlNames()));
}

void Scenario::waitAndTap(std::string_view control, double seconds) {
  waitFor(control, seconds);
  tap(control);
}

Json sampleRemoteConfig() {
  const auto root = std::filesystem::canonical(platform::desktop::assetFolder()).parent_path();
  return Json::parse(platform::readFile(root / "docs/remote_config.sample.json").value());
}

}  // namespace test
