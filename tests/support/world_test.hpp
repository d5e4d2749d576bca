#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.hpp"
#include "platform/memory_preferences.hpp"
#include "support/observer.hpp"

namespace test {

/// An empty world with every stand-in and no scene, there from the start of the test. The test fails if the loop
/// catches an error.
class WorldTest : public testing::Test, public Observer {
 public:
  platform::MemoryPreferences prefs;
  platform::Settings settings;  ///< Read live.
  SandboxOptions options;       ///< Read by `restart`.

  WorldTest() { sandbox_.emplace(data.path(), prefs, settings, options); }
  ~WorldTest() override {
    retireSandbox();
    if (!complaint().empty()) ADD_FAILURE() << complaint();
  }

  Sandbox& sandbox() final { return *sandbox_; }
  void frame() final {
    sandbox_->prepareFrame();
    sandbox_->runFrame();
  }

  /// A new empty world on the same store and folder, as after a kill. The wall clock goes on.
  void restart() {
    retireSandbox();
    options.startMillis = clock().utcMillis();
    sandbox_.emplace(data.path(), prefs, settings, options);
  }

  /// A new object with this component, which `wire` sets up before any of its hooks runs.
  template <class T>
  T& spawn(const std::function<void(T&)>& wire = {}) {
    T* component = nullptr;
    engine::build([&] {
      component = &engine::Object::create("Spawned").add<T>();
      if (wire) wire(*component);
    });
    return *component;
  }

 private:
  std::optional<Sandbox> sandbox_;
};

}  // namespace test
