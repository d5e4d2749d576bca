/*
 * Reads and writes whole files and reports failure through the return value.
 */
#include "platform/files.hpp"

#include <fstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken fails the read, so no partial content is
  // returned.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);

  // Written beside the target, so that the rename stays on one file system and replaces the old
  // content in one step.
  const fs::path aside = fs::path(file).concat(".new");
  std::ofstream out(aside, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  out.close();
  // Checked after closing, as buffered bytes may fail only then.
  if (out) fs::rename(aside, file, error);
  if (out && !error) return true;
  fs::remove(aside, error);
  return false;
}

bool isPlainFileName(std::string_view name) {
  // The length is given because the literal would otherwise end at its NUL.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace platform
