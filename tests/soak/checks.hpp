#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "play/scenario.hpp"

// What must hold whatever the player does. Each check throws when it does not.
namespace test::soak {

template <class... Args>
void require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

/// Between any two frames: no caught error, no debt, at most one audio ad, one skin equipped, each colour's units kept,
/// one screen at a time.
void checkAlways(Scenario& game);

/// What is wrong now, of the things that a change of screen or an ad on its way may excuse for some seconds.
std::vector<std::string> passingFaults(Scenario& game);

}  // namespace test::soak
