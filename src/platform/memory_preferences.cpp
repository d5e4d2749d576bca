/*
 * Keeps values in a map and notes the keys whose value really changed; a noted key that has no
 * value left was removed.
 */
#include "platform/memory_preferences.hpp"

namespace platform {

const Preferences::Value* MemoryPreferences::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void MemoryPreferences::set(std::string_view key, Value value) {
  // Variants compare their type too, so integer 1 replacing real 1.0 counts as a change.
  if (const Value* stored = find(key); stored && *stored == value) return;
  changedKeys_.emplace(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPreferences::remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  changedKeys_.emplace(key);
  values_.erase(found);
}

}  // namespace platform
