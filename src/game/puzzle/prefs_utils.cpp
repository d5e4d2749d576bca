/*
 * Guards stored numbers as they are read, so a bad value is replaced in the result but stays in
 * the store, and seeds the first items.
 */
#include "game/puzzle/prefs_utils.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "sdk/shell/game_res.hpp"

namespace game::PrefsUtils {

int LevelNumber::operator()() const { return std::clamp(stored(), 1, std::numeric_limits<int>::max() - 1); }

void LevelNumber::set(int level) const {
  const Stored<int>& shown = checkmode() ? CurrentLevel2 : CurrentLevel1;
  // Runs before the next line, which may store the advanced number: with a limit of 150, setting
  // 151 while 200 is shown stores 201. The cap keeps the addition from overflowing.
  shown.set(std::min(shown(), std::numeric_limits<int>::max() - 1) + 1);
  stored.set(level <= highestKept ? level : shown());
}

int SkinNumber::operator()() const {
  const int skin = Stored::operator()();
  return skin >= 1 && skin <= kSkinCount ? skin : fallback;
}

int Money() { return zuvizi::sdk::GameRes::getRes(zuvizi::sdk::RES_type::GOLD); }

std::string skinKey(int skin) { return "Tube_" + std::to_string(skin); }

std::string decorationKey(int decoration) { return "Deco_" + std::to_string(decoration); }

void seedFirstItems() {
  platform::Preferences& prefs = engine::prefs();
  if (!prefs.has(skinKey(1))) prefs.setInt(skinKey(1), kEquipped);
  if (!prefs.has(decorationKey(1))) prefs.setInt(decorationKey(1), kOwned);
}

}  // namespace game::PrefsUtils
