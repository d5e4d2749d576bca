#pragma once

#include <string>
#include <string_view>

#include "play/driver.hpp"

namespace test {

/// Carries out one line of the playtest protocol (docs/playtest.md) and gives the line of its answer.
std::string answerCommand(Driver& driver, std::string_view line);

}  // namespace test
