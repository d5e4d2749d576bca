#pragma once

#include <string>

namespace game {

/// Which levels are bonus levels, as the remote configuration has it.
struct BonusSchedule {
  bool opensWithBonus = false;  ///< The first few levels are.
  int first = 15, second = 30;
  int period = 20;  ///< After the second, every multiple of this; 0 or less for none.
  bool dailyIsBonus = false;

  static BonusSchedule stored();

  bool includes(int level) const {
    return level == first || level == second || (level > second && period > 0 && level % period == 0);
  }
};

/// What the name of the bonus skin's template of this index must contain.
inline std::string bonusSkinMark(int index) { return "2" + std::to_string(index + 1); }

struct LevelBonus {};

}  // namespace game
