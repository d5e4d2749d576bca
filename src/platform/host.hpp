#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/java_bridge.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "platform/timers.hpp"

namespace platform {

/// The outside SDKs, each found by its interface.
class Sdks {
 public:
  template <class Interface>
  void provide(std::shared_ptr<Interface> sdk) {
    sdks_[typeid(Interface)] = std::move(sdk);
  }

  template <class Interface>
  Interface& get() const {
    const auto found = sdks_.find(typeid(Interface));
    if (found == sdks_.end()) throw std::logic_error(std::string("no SDK provides ") + typeid(Interface).name());
    return *static_cast<Interface*>(found->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> sdks_;
};

/// Everything outside the game, as the game sees it. It outlives the world that runs on it.
struct Host {
  Clock& clock;
  Preferences& prefs;
  Timers& timers;
  Http& http;
  Device& device;
  JavaBridge& java;
  const Settings& settings;
  const Sdks& sdks;
  std::filesystem::path assetFolder;
};

}  // namespace platform
