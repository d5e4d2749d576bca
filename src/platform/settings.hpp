#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The operator's settings.json. Each reader brings its own default.
class Settings {
 public:
  /// A missing file gives no settings; one that cannot be read as a JSON object throws `FatalError`.
  static Settings load(const std::filesystem::path& file);

  /// A value that is not text reads as its JSON text.
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  bool flag(std::string_view key, bool fallback = false) const;
  void set(std::string key, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
