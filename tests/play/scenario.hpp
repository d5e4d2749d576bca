#pragma once

#include <memory>

#include "play/driver.hpp"
#include "support/observer.hpp"

namespace test {

/// The whole game as a scenario plays it. Prepare the data, then `boot`. A step that cannot be taken throws, with the
/// controls that were there instead.
class Scenario : public Observer {
 public:
  Scenario() { options.render = false; }

  DriverOptions options;  ///< Read at each start.

  /// Both work before the start; the store can also be changed while the game runs.
  void setPref(std::string_view key, platform::Preferences::Value value);
  void setSetting(const std::string& key, const Json& value);

  /// Starts the program, and runs no frame.
  void start();
  /// Starts it if need be, and plays through the splash, the app-open ad and the age popup into the room.
  void boot();
  /// Ends the program as a kill between two frames would. The wall clock goes on at the next start.
  void stop();
  void restart() {
    stop();
    boot();
  }

  bool isRunning() const { return driver_ != nullptr; }
  Driver& driver();
  Sandbox& sandbox() final { return driver().sandbox(); }
  platform::Preferences& prefs() { return driver().prefs(); }
  void frame() final { driver().frame(); }

  bool has(std::string_view control) { return driver().findControl(control).has_value(); }
  /// Whether a label on screen holds this text.
  bool shows(std::string_view text);
  void waitFor(std::string_view control, double seconds = 30);
  /// At once: the control must be there now.
  void tap(std::string_view control) { driver().tap(control); }
  /// As soon as the control is there.
  void waitAndTap(std::string_view control, double seconds = 30);

 private:
  std::unique_ptr<Driver> driver_;
  Json settings_ = Json::object();
};

/// The example in docs/.
Json sampleRemoteConfig();

}  // namespace test
