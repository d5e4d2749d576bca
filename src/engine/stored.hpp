#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A key of the preference store with its default, read as `value()` and written as `value.set(v)`. Nothing is cached
/// and the default is never written. T is int, float, std::string or bool, which is stored as 1 or 0 and reads true
/// only for exactly 1.
template <class T>
struct Stored {
  using Plain = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  std::string_view key;
  Plain fallback{};

  T operator()() const;
  void set(Plain value) const;
};

}  // namespace engine
