#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// A range of levels of the mixed plan.
struct Config {
  int minLvConfig = 0;
  int maxLevelConfig = 0;
  int countLvIE = 0;
};

/// The level plan: which source serves each level number.
struct RemoteLevelConfig {
  /// Any other type serves the older file set.
  enum LevelType { kMixed = 0, kAllGenerated = 1, kAllShuffledFiles = 2 };
  static constexpr int kRemapByTable = 1;

  int levelType = kMixed;
  int shuffleType = 0;
  std::vector<int> shuffleLevel;  ///< By level number, the level to serve in its place.
  std::vector<Config> configs;

  int remapped(int level) const;
  /// The mixed plan generates a level that is among the numbers drawn for it.
  std::vector<int> mixedList(int level) const;
  /// Takes over a newer plan, but keeps its own remap table if that has none.
  void adopt(const RemoteLevelConfig& newer);
};

/// Nothing for a text that is no plan, or asks for a negative or absurd number of draws.
std::optional<RemoteLevelConfig> parseLevelPlan(std::string_view text);

}  // namespace game
