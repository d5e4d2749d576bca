#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "platform/attribution_sdks.hpp"

namespace zuvizi::sdk {

using platform::TextParams;

/// A kind's number is the place of its entry in `AdjustHelper::listEvent`.
enum class AdjustEventName {
  AdsFull = 0,
  AdsGift = 1,
  AdsTotal = 2,
  LevelFail = 4,
  LevelPass = 5,
  ResGet = 6,
  ResSpend = 7,
  Retention = 8,
  LevelPlay = 9,
};

struct MyAdjustEvent {
  std::string name;
  std::string TokenAndroid;
  std::string TokenIOS;

  const std::string& getEventToken() const { return TokenAndroid; }
};

/// Starts the Adjust SDK and sends its events.
class AdjustHelper : public engine::Component {
 public:
  static inline engine::Ref<AdjustHelper> Instance;

  std::string appTokenAndroid = "{Your App Token}";
  std::string appTokeniOS = "{Your App Token}";
  platform::Adjust::Environment environment = platform::Adjust::Environment::Production;
  platform::Adjust::LogLevel logLevel = platform::Adjust::LogLevel::Info;
  bool launchDeferredDeeplink = true;
  bool sendInBackground = false;
  bool eventBuffering = false;
  std::vector<MyAdjustEvent> listEvent = {{"AdsFull"}, {"AdsGift"}, {"AdsTotal"}};

  /// Dropped while the SDK is not started, and for a kind that has no entry.
  static void LogEvent(AdjustEventName nameEvent, const TextParams& dicparam = {});
  static bool IsEditor() { return false; }

  void onCreate() override;
  void onPause(bool paused) override;

 private:
  bool isInit_ = false;
};

}  // namespace zuvizi::sdk
