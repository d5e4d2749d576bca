#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zuvizi::sdk {

/// The rule of one placement.
struct AdCfPlacement {
  int flagShow = 2;  ///< 0 or less is off. For an interstitial, one less is its `FullKind`.
  int lvStart = -1;
  int maxShow = 100;  ///< For each level.
  int delTime = 5;    ///< Seconds between shows.
  int numOver = 1;
  int apply_interval = 0;  ///< 1: the configuration's level intervals apply as well.
  int typeAd = 0;

  // Counted as the game runs.
  std::int64_t timeShow = 0;  ///< Seconds of the ads' clock (ad_clock.hpp).
  int lv4countShow = -1;
  int countshow = 0;
};

using PlacementRules = std::map<std::string, AdCfPlacement, std::less<>>;

/// Reads an object such as {"full_win,full_restart": {"flag": 1}}. Of each member's names the first is updated, and the
/// others get a copy of it if they are new. Throws `std::invalid_argument` at the first fault, keeping what was read.
void readPlacementRules(std::string_view json, PlacementRules& rules);

}  // namespace zuvizi::sdk
