#include "play/board_view.hpp"

namespace test {

BoardView viewBoard() { return {}; }

}  // namespace test
