#pragma once

#include <array>
#include <vector>

#include "engine/math.hpp"

namespace test {

/// The puzzle as the player sees it.
struct BoardView {
  struct Tube {
    std::array<int, 4> slots{};  ///< From the bottom; 0 is empty.
    engine::Vec2 position{0};    ///< Pixels from the top left.
    bool reachable = false;      ///< A finger there would land on it.
  };

  std::vector<Tube> tubes;  ///< Empty when no board is shown.
  bool busy = false;        ///< A pour is under way.
  bool won = false;
};

BoardView viewBoard();

}  // namespace test
