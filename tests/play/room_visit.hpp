#pragma once

#include "play/scenario.hpp"

namespace test {

/// Before the start: a player at level 30, past the gifts, who owns the first `decorations`.
void prepareDecorator(Scenario& game, int decorations, int gold);

}  // namespace test
