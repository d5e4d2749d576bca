/*
 * Reads and writes typed preferences, choosing the store's int, float or string call at compile
 * time.
 */
#include "engine/stored.hpp"

#include "engine/scene/world.hpp"

namespace engine {

template <class T>
T Stored<T>::operator()() const {
  if constexpr (std::is_same_v<T, bool>) return prefs().getInt(key, fallback) == 1;
  if constexpr (std::is_same_v<T, int>) return prefs().getInt(key, fallback);
  if constexpr (std::is_same_v<T, float>) return prefs().getFloat(key, fallback);
  if constexpr (std::is_same_v<T, std::string>) return prefs().getString(key, fallback);
}

template <class T>
void Stored<T>::set(Plain value) const {
  if constexpr (std::is_integral_v<T>) prefs().setInt(key, value);
  if constexpr (std::is_same_v<T, float>) prefs().setFloat(key, value);
  if constexpr (std::is_same_v<T, std::string>) prefs().setString(key, value);
}

// The bodies above are visible only in this source file, so a Stored of another type would compile
// elsewhere but fail to link.
template struct Stored<bool>;
template struct Stored<int>;
template struct Stored<float>;
template struct Stored<std::string>;

}  // namespace engine
