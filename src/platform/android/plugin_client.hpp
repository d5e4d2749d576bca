#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/ad_event.hpp"
#include "platform/java_bridge.hpp"

namespace zuvizi::plugin::Android {

/// Takes a plug-in's reports, on the plug-in's thread.
using AdEventSink = std::function<void(const platform::AdEvent&)>;

/// One object of an ad plug-in, together with its listener. Destroying it waits for a report that is under way, and
/// none follows.
class PluginObject {
 public:
  /// Turns a call of the listener into an event, or into nothing when it is to be dropped.
  using Decoder = std::optional<platform::AdEvent> (*)(std::string_view method, const platform::JavaArgs& args);

  PluginObject(platform::JavaBridge& java, const std::string& className, const std::string& listenerName,
               Decoder decode, AdEventSink sink);

  template <class... Args>
  void call(const std::string& method, const Args&... args) {
    object_->call(method, {platform::JavaValue(args)...});
  }

  /// Calls a method that answers a boolean.
  template <class... Args>
  bool ask(const std::string& method, const Args&... args) {
    return std::get<bool>(object_->call(method, {platform::JavaValue(args)...}));
  }

 private:
  platform::JavaBridge::Listener listener_;
  platform::JavaRef object_;
};

/// How native full-screen ads take taps. Only the plug-ins know what the five numbers mean.
using NativeFullClickSettings = std::array<int, 5>;

inline void sendClickSettings(PluginObject& plugin, const NativeFullClickSettings& settings) {
  std::apply([&](auto... values) { plugin.call("setCfNtFull", values...); }, settings);
}

/// Reads a listener call's arguments in order. One that is null, missing or of another type reads as empty.
class ArgumentReader {
 public:
  explicit ArgumentReader(const platform::JavaArgs& args) : args_(args) {}

  template <class T>
  T next(T fallback = {}) {
    const T* value = index_ < args_.size() ? std::get_if<T>(&args_[index_]) : nullptr;
    ++index_;
    return value ? *value : fallback;
  }
  std::string text() { return next<std::string>(); }
  platform::PaidValue paidValue() { return {next<int>(), text(), next<std::int64_t>()}; }

 private:
  const platform::JavaArgs& args_;
  std::size_t index_ = 0;
};

/// For the listeners of AdMob and MAX, whose calls all begin with `typeAds`, the placement and the unit id. Reads those
/// and a failure's text. `onDesTroyAd` tells the game nothing, and least of all that a reward was earned.
std::optional<platform::AdEvent> readCodedCallback(std::string_view method, ArgumentReader& args);

}  // namespace zuvizi::plugin::Android
