/*
 * Wraps a store so that a callback hears of each `find`, while writes, removals and commits go
 * through unreported.
 */
#pragma once

#include <functional>

#include "platform/preferences.hpp"

namespace test {

/// Passes everything on to a store, and tells which keys are read.
class WatchedPreferences final : public platform::Preferences {
 public:
  WatchedPreferences(platform::Preferences& store, std::function<void(std::string_view)> onRead)
      : store_(store), onRead_(std::move(onRead)) {}

  const Value* find(std::string_view key) const override {
    // Runs before the lookup, so a key that the store lacks is reported too.
    if (onRead_) onRead_(key);
    return store_.find(key);
  }
  void set(std::string_view key, Value value) override { store_.set(key, std::move(value)); }
  void remove(std::string_view key) override { store_.remove(key); }
  void commit() override { store_.commit(); }

 private:
  // Not owned: the store must outlive this object.
  platform::Preferences& store_;
  std::function<void(std::string_view)> onRead_;
};

}  // namespace test
