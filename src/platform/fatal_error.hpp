#pragma once

#include <stdexcept>

namespace platform {

/// The game cannot go on: no display, a missing asset, a data folder in use. The loop lets it through, and the program
/// ends with its text as the one line that names the cause.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform
