/*
 * Finds the folders the desktop game works with and claims the data folder for one running copy.
 * The claim is a `flock` on a file named `lock` inside it, held from the constructor to the
 * destructor. Failures become `FatalError` with a readable cause.
 */
#include "platform/desktop/data_folder.hpp"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/fatal_error.hpp"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// Takes ownership of a string that SDL allocated and frees it once the path has copied it. Null
// means that SDL failed.
fs::path takePath(char* fromSdl, const char* what) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
  if (!owned) throw FatalError(fmt::format("cannot find {}: {}", what, SDL_GetError()));
  return owned.get();
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(path) {
  const auto unwritable = [&](std::string_view cause) {
    return FatalError(fmt::format("cannot write to the data folder {}: {}", path.string(), cause));
  };
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw unwritable(error.message());
  if (access(path.c_str(), W_OK) != 0) throw unwritable(std::strerror(errno));

  // The system drops the lock with the process, so a kill leaves nothing to clean up.
  lock_ = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_ < 0) throw unwritable(std::strerror(errno));
  // `LOCK_NB` makes a held lock fail at once with `EWOULDBLOCK` instead of waiting for the other
  // copy to quit.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Closed by hand, because the destructor does not run when a constructor throws.
    close(lock_);
    throw FatalError(fmt::format("the data folder {} is in use by another running copy of the game", path.string()));
  }
}

DataFolder::~DataFolder() { close(lock_); }

fs::path defaultDataFolder() { return takePath(SDL_GetPrefPath("", "Pourhouse"), "a data folder"); }

fs::path assetFolder() {
  const fs::path folder = takePath(SDL_GetBasePath(), "the program's folder") / "assets";
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw FatalError("the asset folder " + folder.string() + " is missing");
  return folder;
}

}  // namespace platform::desktop
