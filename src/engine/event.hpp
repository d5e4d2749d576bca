#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/ref.hpp"

namespace engine {

/// A callback with any number of subscribers. Each stays subscribed until its owner is gone. Any thread may subscribe;
/// the subscribers run on the thread that raises it.
template <class... Args>
class Event {
 public:
  void add(Callback<Args...> subscriber) {
    const std::lock_guard lock(mutex_);
    std::erase_if(subscribers_, [](const auto& earlier) { return !earlier; });
    subscribers_.push_back(std::move(subscriber));
  }

  /// Whether anyone would hear it.
  explicit operator bool() const {
    return std::ranges::any_of(subscribers(), [](const auto& subscriber) { return bool(subscriber); });
  }

  /// In the order of subscription. One that is added meanwhile hears the next raising.
  void operator()(Args... args) const {
    for (const auto& subscriber : subscribers()) subscriber(args...);
  }

 private:
  std::vector<Callback<Args...>> subscribers() const {
    const std::lock_guard lock(mutex_);
    return subscribers_;
  }

  mutable std::mutex mutex_;
  std::vector<Callback<Args...>> subscribers_;
};

}  // namespace engine
