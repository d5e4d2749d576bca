#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/sandbox.hpp"
#include "support/temp_folder.hpp"

namespace test {

using platform::Json;
using platform::standin::AdsMode;
using platform::standin::Call;

/// What both fixtures offer: a data folder, the passing of time, and all that the game logged or sent outside.
class Observer {
 public:
  virtual ~Observer() = default;

  TempFolder data;
  LogCapture log;
  /// The errors that the loop may have caught by the end of the test.
  int expectedErrors = 0;

  virtual Sandbox& sandbox() = 0;
  platform::standin::Hub& hub() { return sandbox().runtime.hub(); }
  platform::standin::VirtualClock& clock() { return sandbox().clock; }
  void setOnline(bool online) { sandbox().device.online = online; }
  void setAds(AdsMode mode) { hub().adsMode = mode; }
  void setPaused(bool paused) { sandbox().runtime.setPaused(paused); }
  /// Served at the next fetch.
  void setRemoteConfig(const Json& values);

  virtual void frame() = 0;
  void run(double seconds);
  /// Runs frames until `condition` holds. False when it still does not after `seconds`.
  bool runUntil(const std::function<bool()>& condition, double seconds = 30);

  /// The calls since `forgetCalls`, over restarts too. An empty filter matches all.
  std::vector<Call> calls(std::string_view to = {}, std::string_view method = {});
  /// The names of the events among them that reached the analytics service.
  std::vector<std::string> events();
  void forgetCalls();

 protected:
  /// Takes over the calls and the error count of a sandbox that is about to go.
  void retireSandbox();
  /// Empty when the loop caught as many errors as expected; else it lists them.
  std::string complaint() const;

 private:
  void collectCalls();

  std::vector<Call> calls_;
  int caughtErrors_ = 0;
};

}  // namespace test
