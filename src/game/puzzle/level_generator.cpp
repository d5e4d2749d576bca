#include "game/puzzle/level_generator.hpp"

#include <numeric>

#include "engine/log.hpp"
#include "game/puzzle/seeded_random.hpp"

namespace game::LevelGenerator {
namespace {

constexpr int kSpareTubes = 2;

/// Every `period`th level is a breather with fewer colours.
struct Difficulty {
  int firstLevel, colors, period = 0, breatherColors = 0;
};
constexpr Difficulty kDifficulties[] = {{1, 3}, {5, 5}, {10, 7, 3, 5}, {30, 9, 3, 7}, {100, 12, 2, 9}};

}  // namespace

LevelData SimpleGenerateLevel(int levelSeed, int numberTypeBall) {
  std::array<int, kColorCount> colors;
  std::iota(colors.begin(), colors.end(), 1);
  ListUtils::ShuffleWithSeed(colors, levelSeed);

  std::vector<int> units(kSlotCount * numberTypeBall);
  for (int i = 0; i < std::ssize(units); ++i) {
    if (i / kSlotCount < kColorCount) {
      units[i] = colors[i / kSlotCount];
    } else {
      engine::logError("{}", i);
    }
  }
  ListUtils::ShuffleWithSeed(units, levelSeed);

  LevelData level(numberTypeBall + kSpareTubes);
  for (int tube = 0; tube < numberTypeBall; ++tube) {
    std::copy_n(units.begin() + kSlotCount * tube, kSlotCount, level.data[tube]._items.rbegin());
  }
  ListUtils::ShuffleWithSeed(level.data, levelSeed);
  return level;
}

LevelData SimpleGenerateValidLevel(int levelSeed, int numberTypeBall) {
  return SimpleGenerateLevel(levelSeed, numberTypeBall);
}

int colorCount(int level) {
  Difficulty row = kDifficulties[0];
  for (const Difficulty& each : kDifficulties) {
    if (each.firstLevel <= level) row = each;
  }
  return row.period > 0 && level % row.period == 0 ? row.breatherColors : row.colors;
}

LevelData levelNumbered(int level) {
  return SimpleGenerateValidLevel(wrapped(std::int64_t{level} - 1), colorCount(level));
}

}  // namespace game::LevelGenerator
