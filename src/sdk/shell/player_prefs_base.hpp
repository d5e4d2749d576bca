#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.hpp"

namespace zuvizi::sdk {

/// The services' access to the preference store, for keys that are put together at run time. A fixed key is better
/// named once, with its default, as an `engine::Stored`.
class PlayerPrefsBase {
 public:
  static PlayerPrefsBase& Instance() { return engine::perWorld<PlayerPrefsBase>(); }

  int getInt(std::string_view key, int valdef) const { return engine::prefs().getInt(key, valdef); }
  float getFloat(std::string_view key, float valdef) const { return engine::prefs().getFloat(key, valdef); }
  std::string getString(std::string_view key, std::string_view valdef) const {
    return engine::prefs().getString(key, valdef);
  }
  void setInt(std::string_view key, int val) { engine::prefs().setInt(key, val); }
  void setFloat(std::string_view key, float val) { engine::prefs().setFloat(key, val); }
  void setString(std::string_view key, std::string_view val) { engine::prefs().setString(key, val); }
  bool HasKey(std::string_view key) const { return engine::prefs().has(key); }
  /// Keys reach the store unchanged.
  std::string getKey(std::string_view key) const { return std::string(key); }
};

}  // namespace zuvizi::sdk
