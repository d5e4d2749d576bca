/*
 * Builds the schedule from stored preferences, with the struct's own defaults for levels and
 * period; `cf_bonus_level` works in reverse, as 0 turns the opening bonus levels on.
 */
#include "game/puzzle/level_bonus.hpp"

#include "engine/scene/world.hpp"

namespace game {

BonusSchedule BonusSchedule::stored() {
  const platform::Preferences& prefs = engine::prefs();
  const BonusSchedule usual;
  return {.opensWithBonus = prefs.getInt("cf_bonus_level", 1) == 0,
          .first = prefs.getInt("cf_lv_bonus1", usual.first),
          .second = prefs.getInt("cf_lv_bonus2", usual.second),
          .period = prefs.getInt("cf_delta_bonus", usual.period),
          .dailyIsBonus = prefs.getInt("cf_type_glass_rank") != 0};
}

}  // namespace game
