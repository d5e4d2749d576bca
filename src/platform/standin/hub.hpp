#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "platform/host.hpp"
#include "platform/standin/call_log.hpp"
#include "platform/standin/http_router.hpp"
#include "platform/standin/java_standin.hpp"

namespace platform::standin {

/// How the ad stand-ins answer.
enum class AdsMode {
  Fill,
  NoFill,    ///< Every load fails.
  Refuse,    ///< A show call answers false.
  ShowFail,  ///< A show is accepted and fails later.
};

/// Reads "fill", "nofill", "refuse" or "showfail".
std::optional<AdsMode> parseAdsMode(std::string_view name);

/// What all stand-ins hang on. It outlives the world, and no work that was handed to it runs once the world is gone, so
/// such work may refer to the hub and to whatever the hub keeps (`shared` objects, SDKs).
class Hub {
 public:
  /// Throws `FatalError` when the setting `ads` names no mode.
  Hub(Clock& clock, Timers& timers, Device& device, Http& network, const Settings& settings, CallLog& calls);

  Clock& clock;
  Device& device;
  const Settings& settings;
  CallLog& calls;
  std::atomic<AdsMode> adsMode;
  /// Whether an ad that is asked for now arrives: as no real network fills one offline, none does while the device is.
  /// Every ad stand-in asks this, and only this.
  bool fills() const { return adsMode != AdsMode::NoFill && device.isOnline(); }
  JavaStandIn java{*this};
  HttpRouter http;
  Sdks sdks;
  /// Told on the main thread, after the game, when the application goes to the background (true) or comes back.
  std::vector<std::function<void(bool paused)>> pauseListeners;

  /// Runs `work` on the stand-ins' own thread, `seconds` of real time from now and never inside this call.
  void later(double seconds, std::function<void()> work);
  /// Runs `work` on the main thread, in the first frame after `seconds`. Safe from any thread.
  void onMainThread(std::function<void()> work, double seconds = 0);
  /// For the loop, which runs it.
  std::vector<std::function<void()>> takeMainThreadWork();

  /// The one `T` of this hub, made as `T(hub)` on first use. Main thread only.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }

 private:
  Timers& timers_;
  std::mutex mutex_;
  std::vector<std::function<void()>> mainThreadWork_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
};

/// Puts every stand-in in its place: Java classes, SDKs and servers. Runs before the first scene.
void install(Hub& hub);

}  // namespace platform::standin
