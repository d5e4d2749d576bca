#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The analytics services. Unless stated otherwise they call back on the main thread, in a later frame.
namespace platform {

using EventValue = std::variant<bool, int, std::int64_t, float, double, std::string>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

class FirebaseApp {
 public:
  struct Dependencies {
    bool available = false;
    std::string statusName;
  };

  virtual ~FirebaseApp() = default;

  virtual void checkAndFixDependencies(std::function<void(const Dependencies&)> done) = 0;
  /// The other Firebase services may be used once this has been called.
  virtual void createDefaultApp() = 0;
};

class FirebaseAnalytics {
 public:
  // The service's predefined names.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kAdPlatform = "ad_platform";
  static constexpr const char* kAdSource = "ad_source";
  static constexpr const char* kAdUnitName = "ad_unit_name";
  static constexpr const char* kAdFormat = "ad_format";
  static constexpr const char* kValue = "value";
  static constexpr const char* kCurrency = "currency";

  virtual ~FirebaseAnalytics() = default;

  virtual void logEvent(const std::string& name, const EventParams& params) = 0;
  virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

class RemoteConfig {
 public:
  enum class FetchStatus { Success, Failure, Pending };

  virtual ~RemoteConfig() = default;

  /// A fetch that failed has completed too.
  virtual void fetch(int cacheAgeSeconds, std::function<void(bool completed)> done) = 0;
  virtual FetchStatus lastFetchStatus() const = 0;
  /// Makes the fetched values those that `value` reads.
  virtual void activate(std::function<void()> done) = 0;
  /// Empty for a key that is not defined.
  virtual std::string value(const std::string& key) const = 0;
};

class Messaging {
 public:
  /// Called on the service's own thread.
  struct Handlers {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const std::string& from, const std::string& body)> messageReceived;
  };
  /// Dropping it unsubscribes.
  using Subscription = std::shared_ptr<void>;

  virtual ~Messaging() = default;

  virtual void setTokenRegistrationOnInit(bool enabled) = 0;
  [[nodiscard]] virtual Subscription subscribe(Handlers handlers) = 0;
};

/// The engine's own analytics, which is always ready.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;

  virtual void customEvent(const std::string& name, const EventParams& params) = 0;
};

}  // namespace platform
