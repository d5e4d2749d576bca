/*
 * Stands in for the analytics, remote configuration and messaging services. Calls that only send
 * something are written to the hub's call log and end there. Those that owe an answer give it
 * later through the hub, so callers meet the same asynchronous order as with a real service.
 * installAnalytics creates the objects and offers each under the interface by which the game looks
 * it up.
 */
#include "platform/standin/analytics_standins.hpp"

#include "platform/analytics_sdks.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace platform::standin {
namespace {

constexpr double kCheckSeconds = 0.1;
constexpr double kFetchSeconds = 0.2;
constexpr double kTokenSeconds = 0.2;

Json toJson(const EventParams& params) {
  Json object = Json::object();
  // The visitor turns whichever type the parameter holds into the matching JSON value, so numbers
  // stay numbers in the log.
  for (const auto& [name, value] : params) object[name] = std::visit([](auto& held) { return Json(held); }, value);
  return object;
}

class FirebaseStandIn final : public FirebaseApp, public FirebaseAnalytics {
 public:
  explicit FirebaseStandIn(Hub& hub) : hub_(hub) {}

  void checkAndFixDependencies(std::function<void(const Dependencies&)> done) override {
    hub_.calls.record("firebase", "checkAndFixDependencies");
    const bool available = hub_.settings.flag("analytics_available", true);
    // The setting is read at the time of the call, and the answer follows a tenth of a second
    // later.
    hub_.onMainThread([=] { done({available, available ? "Available" : "UnavailableOther"}); }, kCheckSeconds);
  }
  void createDefaultApp() override { hub_.calls.record("firebase", "createDefaultApp"); }

  void logEvent(const std::string& name, const EventParams& params) override {
    hub_.calls.record("analytics", "logEvent", {name, toJson(params)});
  }
  void setUserProperty(const std::string& name, const std::string& value) override {
    hub_.calls.record("analytics", "setUserProperty", {name, value});
  }

 private:
  Hub& hub_;
};

class RemoteConfigStandIn final : public RemoteConfig {
 public:
  explicit RemoteConfigStandIn(Hub& hub) : hub_(hub) {}

  // Fetched values stay invisible to value until activate is called. The cache age is only
  // recorded, so each fetch reads the file again.
  void fetch(int cacheAgeSeconds, std::function<void(bool)> done) override {
    hub_.calls.record("remoteconfig", "fetch", {cacheAgeSeconds});
    status_ = FetchStatus::Pending;
    const auto finish = [this, done] {
      // Offline the file is not read at all, and the values of an earlier fetch stay as they were.
      status_ = hub_.device.isOnline() && readFetched() ? FetchStatus::Success : FetchStatus::Failure;
      // The callback gets true even after a failure, so the outcome has to be taken from
      // lastFetchStatus.
      done(true);
    };
    hub_.onMainThread(finish, kFetchSeconds);
  }

  FetchStatus lastFetchStatus() const override { return status_; }

  void activate(std::function<void()> done) override {
    hub_.calls.record("remoteconfig", "activate");
    // The copy takes effect at once; only the callback comes later.
    active_ = fetched_;
    hub_.onMainThread(std::move(done));
  }

  std::string value(const std::string& key) const override {
    const auto found = active_.find(key);
    return found == active_.end() ? "" : found->second;
  }

 private:
  bool readFetched() {
    const auto file = hub_.device.dataFolder() / "remote_config.json";
    // A missing file counts as an empty object, which makes the fetch a success without values.
    // Anything but an object fails before the earlier values are cleared.
    const Json values = parseJson(readFile(file).value_or("{}"));
    if (!values.is_object()) {
      log(LogLevel::Error, file.string() + " is not a JSON object");
      return false;
    }
    fetched_.clear();
    for (const auto& [key, value] : values.items()) {
      // Strings are taken without quotes and other values as their JSON text, so both "5" and 5
      // read as 5.
      fetched_[key] = value.is_string() ? value.get<std::string>() : dumpJson(value);
    }
    return true;
  }

  Hub& hub_;
  FetchStatus status_ = FetchStatus::Pending;
  std::map<std::string, std::string> fetched_, active_;
};

class MessagingStandIn final : public Messaging {
 public:
  explicit MessagingStandIn(Hub& hub) : hub_(hub) {}

  void setTokenRegistrationOnInit(bool enabled) override {
    hub_.calls.record("messaging", "setTokenRegistrationOnInit", {enabled});
    registers_ = enabled;
  }

  Subscription subscribe(Handlers handlers) override {
    hub_.calls.record("messaging", "subscribe");
    const auto subscription = std::make_shared<Handlers>(std::move(handlers));
    // Registration must be switched on before subscribing: switching it on later brings no token
    // to this subscription.
    if (!registers_) return subscription;
    // The weak pointer leaves ownership with the caller, so dropping the subscription before the
    // token arrives cancels it.
    hub_.later(kTokenSeconds, [subscriber = std::weak_ptr(subscription), token = "token-" + hub_.device.uniqueId()] {
      if (const auto handlers = subscriber.lock()) handlers->tokenReceived(token);
    });
    return subscription;
  }

 private:
  Hub& hub_;
  bool registers_ = false;
};

class EngineAnalyticsStandIn final : public EngineAnalytics {
 public:
  explicit EngineAnalyticsStandIn(Hub& hub) : calls_(hub.calls) {}

  void customEvent(const std::string& name, const EventParams& params) override {
    calls_.record("engine", "customEvent", {name, toJson(params)});
  }

 private:
  CallLog& calls_;
};

}  // namespace

void installAnalytics(Hub& hub) {
  // One object serves both interfaces.
  const auto firebase = std::make_shared<FirebaseStandIn>(hub);
  hub.sdks.provide<FirebaseApp>(firebase);
  hub.sdks.provide<FirebaseAnalytics>(firebase);
  hub.sdks.provide<RemoteConfig>(std::make_shared<RemoteConfigStandIn>(hub));
  hub.sdks.provide<Messaging>(std::make_shared<MessagingStandIn>(hub));
  hub.sdks.provide<EngineAnalytics>(std::make_shared<EngineAnalyticsStandIn>(hub));
}

}  // namespace platform::standin
