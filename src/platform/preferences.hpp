#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The key-value store of all progress and settings. Main thread only. Reads come from memory; a value that is missing,
/// of another type or out of range reads as the default.
class Preferences {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  virtual ~Preferences() = default;

  virtual const Value* find(std::string_view key) const = 0;
  virtual void set(std::string_view key, Value value) = 0;
  virtual void remove(std::string_view key) = 0;
  /// Stores every change since the last commit, all or nothing. The loop calls it at the end of each frame.
  virtual void commit() = 0;

  bool has(std::string_view key) const { return find(key) != nullptr; }
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
  void setFloat(std::string_view key, float value) { set(key, double{value}); }
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
};

}  // namespace platform
