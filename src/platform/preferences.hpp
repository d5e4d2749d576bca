#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The key-value store of all progress and settings. Main thread only. Reads come from memory.
///
/// A value is read for what it means, whatever form it is stored in, since older versions and outside tools did not
/// all store a number as a number: an int reads a whole number held as an integer, a real or a text, clamped to the
/// range of an int; a float reads any number, clamped to the range of a float; a text reads a number as its decimal
/// text. Only what means no such value (a fraction for an int, a text that is no number, a missing key) reads as the
/// default, and a key that holds such a value says so in the log, once.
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

  /// For a key whose text holds a structure: what it holds cannot be read as `what` ("a daily result"), and the caller
  /// takes it for its default until it is written. Told to the log once for each key, as for a number.
  void reportUnreadable(std::string_view key, std::string_view what) const;

 private:
  template <class T>
  T unreadable(std::string_view key, const Value& stored, T fallback) const;
  void report(std::string_view key, const Value& stored, std::string_view what) const;

  /// Some keys are read in every frame, so each is reported once.
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
