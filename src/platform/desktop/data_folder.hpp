#pragma once

#include <filesystem>

namespace platform::desktop {

/// The folder of all that the game keeps, held against a second running copy for as long as this object lives.
class DataFolder {
 public:
  /// Makes the folder if need be. Throws `FatalError` when it is in use or cannot be written.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path preferencesFile() const { return path_ / "prefs.db"; }
  std::filesystem::path settingsFile() const { return path_ / "settings.json"; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

/// The player's own folder for this game.
std::filesystem::path defaultDataFolder();

/// The assets beside the program. Throws `FatalError` when they are not there.
std::filesystem::path assetFolder();

}  // namespace platform::desktop
