/*
 * Declares the interfaces through which the game reaches the AppsFlyer and Adjust attribution
 * SDKs. They hold no state and no logic, so an implementation supplies all behaviour, and nothing
 * here enforces an order of calls. Both take event parameters as `TextParams`, a list that keeps
 * its order and does not reject a repeated name.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using TextParams = std::vector<std::pair<std::string, std::string>>;

class AppsFlyer {
 public:
  enum class Mediation { GoogleAdMob, ApplovinMax, IronSource };

  /// Called on the main thread. The data are JSON objects.
  struct ConversionListener {
    // Any of the four may be unset, since an empty listener is allowed. Calling an unset
    // `std::function` throws, so an implementation has to test each one first.
    std::function<void(const std::string& data)> conversionDataSuccess;
    std::function<void(const std::string& error)> conversionDataFail;
    std::function<void(const std::string& data)> appOpenAttribution;
    std::function<void(const std::string& error)> appOpenAttributionFailure;
  };

  virtual ~AppsFlyer() = default;

  virtual void setHost(const std::string& prefix, const std::string& host) = 0;
  virtual void startAdRevenue(bool debug) = 0;
  /// An empty listener asks for no conversion data.
  virtual void initSDK(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
  virtual void setIsDebug(bool debug) = 0;
  virtual void startSDK() = 0;
  virtual void debugLog(const std::string& tag, const std::string& text) = 0;

  virtual void sendEvent(const std::string& name, const TextParams& params) = 0;
  virtual void logAdRevenue(const std::string& network, Mediation mediation, double revenue,
                            const std::string& currency, const TextParams& params) = 0;
  virtual void attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                     const TextParams& params) = 0;
  virtual void recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                            const TextParams& params) = 0;
};

class Adjust {
 public:
  enum class Environment { Sandbox, Production };
  // Counts on from 1, so `Info` is 3 and `Suppress` is 7; a new level put in the middle would
  // shift those after it.
  enum class LogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

  // Passed whole to `start`, with no setter for a later change. `appToken` has no default, and a
  // config left as it is reports to `Production`.
  struct Config {
    std::string appToken;
    Environment environment = Environment::Production;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
  };

  virtual ~Adjust() = default;

  virtual void start(const Config& config) = 0;
  virtual void onPause() = 0;
  virtual void onResume() = 0;
  virtual void trackEvent(const std::string& token, const TextParams& partnerParams) = 0;
};

}  // namespace platform
