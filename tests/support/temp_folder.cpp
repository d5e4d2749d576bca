/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "support/temp_folder.hpp"

#include <cstdlib>
#include <stdexcept>

namespace test {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "pourhouse-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `name` then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
