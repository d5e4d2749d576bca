#pragma once

#include <map>
#include <set>

#include "platform/preferences.hpp"

namespace platform {

/// A store that lasts as long as the object. A lasting store builds on it by saving `changedKeys_` in `commit`.
class MemoryPreferences : public Preferences {
 public:
  const Value* find(std::string_view key) const override;
  void set(std::string_view key, Value value) override;
  void remove(std::string_view key) override;
  void commit() override { changedKeys_.clear(); }

 protected:
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
};

}  // namespace platform
