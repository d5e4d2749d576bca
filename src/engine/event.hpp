#pragma once

#include <vector>

#include "engine/ref.hpp"

namespace engine {

/// A callback with any number of subscribers. Each stays subscribed until its owner is gone.
template <class... Args>
class Event {
 public:
  void add(Callback<Args...> subscriber) {
    std::erase_if(subscribers_, [](const auto& earlier) { return !earlier; });
    subscribers_.push_back(std::move(subscriber));
  }

  /// In the order of subscription. One that is added meanwhile hears the next raising.
  void operator()(Args... args) const {
    for (const auto& subscriber : std::vector(subscribers_)) subscriber(args...);
  }

 private:
  std::vector<Callback<Args...>> subscribers_;
};

}  // namespace engine
