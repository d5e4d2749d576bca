#pragma once

#include <filesystem>
#include <memory>

#include "platform/memory_preferences.hpp"

namespace platform::desktop {

/// The preference store in one SQLite file. A commit that fails is logged, and its changes go with the next one.
class SqlitePreferences final : public MemoryPreferences {
 public:
  /// A damaged file is set aside and the store starts empty. One that cannot be opened or written throws `FatalError`.
  explicit SqlitePreferences(const std::filesystem::path& file);
  ~SqlitePreferences() override;

  void commit() override;

 private:
  class Database;

  void open(const std::filesystem::path& file);

  std::unique_ptr<Database> database_;
  bool failing_ = false;
};

}  // namespace platform::desktop
