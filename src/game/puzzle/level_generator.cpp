#include "game/puzzle/level_generator.hpp"

#include <limits>
#include <numeric>

#include "engine/log.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/seeded_random.hpp"

namespace game::LevelGenerator {
namespace {

constexpr int kSpareTubes = 2;

/// Every `period`th level is a breather with fewer colours.
struct Difficulty {
  int firstLevel, colors, period = 0, breatherColors = 0;
};
constexpr Difficulty kDifficulties[] = {{1, 3}, {5, 5}, {10, 7, 3, 5}, {30, 9, 3, 7}, {100, 12, 2, 9}};

/// Enough to leave few tubes as they began.
constexpr int kUnpoursPerColor = 40;

std::array<int, kColorCount> colorsFor(int levelSeed) {
  std::array<int, kColorCount> colors;
  std::iota(colors.begin(), colors.end(), 1);
  ListUtils::ShuffleWithSeed(colors, levelSeed);
  return colors;
}

/// A pour played backwards: `count` units from the top of one tube onto another.
struct Unpour {
  int from, onto, count;
};

/// Those whose reverse, from `onto` back onto `from`, is a pour that is allowed: `from` keeps some of that colour on
/// top, or nothing at all, and `onto` has another colour on top, or nothing, so that those units become its whole run.
std::vector<Unpour> unpoursOf(const std::vector<Data>& tubes) {
  std::vector<Unpour> unpours;
  for (int from = 0; from < std::ssize(tubes); ++from) {
    const Slots& source = tubes[from]._items;
    const Run run = topRun(source);
    for (int onto = 0; onto < std::ssize(tubes) && run.count > 0; ++onto) {
      const Slots& target = tubes[onto]._items;
      if (onto == from || topColor(target) == run.color) continue;
      const int room = kSlotCount - unitCount(target);
      for (int count = 1; count <= std::min(run.count, room); ++count) {
        if (count < run.count || run.index == 0) unpours.push_back({from, onto, count});
      }
    }
  }
  return unpours;
}

}  // namespace

LevelData SimpleGenerateLevel(int levelSeed, int numberTypeBall) {
  const std::array<int, kColorCount> colors = colorsFor(levelSeed);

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

LevelData SimpleGenerateValidLevel(int levelSeed, int numberTypeBall, std::size_t budget) {
  LevelData level = SimpleGenerateLevel(levelSeed, numberTypeBall);
  // Units of no colour can never be sorted, however they are dealt.
  if (numberTypeBall < 1 || numberTypeBall > kColorCount) return level;

  SeededRandom seeds(levelSeed);
  for (int deal = 1; CheckLevelValid::solve(level.data, budget).empty(); ++deal) {
    const int seed = seeds.Next(std::numeric_limits<int>::max());
    if (deal == kMostDeals) return unpouredLevel(seed, numberTypeBall);
    level = SimpleGenerateLevel(seed, numberTypeBall);
  }
  return level;
}

LevelData unpouredLevel(int levelSeed, int numberTypeBall) {
  const std::array<int, kColorCount> colors = colorsFor(levelSeed);
  const int colorCount = std::clamp(numberTypeBall, 0, kColorCount);
  LevelData level(colorCount + kSpareTubes);
  for (int tube = 0; tube < colorCount; ++tube) level.data[tube]._items.fill(colors[tube]);

  SeededRandom random(levelSeed);
  for (int step = 0; step < kUnpoursPerColor * colorCount; ++step) {
    const std::vector<Unpour> unpours = unpoursOf(level.data);
    if (unpours.empty()) break;
    const auto [from, onto, count] = unpours[random.Next(static_cast<int>(unpours.size()))];
    Slots& source = level.data[from]._items;
    transfer({filledLength(source) - count, count, topColor(source)}, source, level.data[onto]._items);
  }
  ListUtils::ShuffleWithSeed(level.data, levelSeed);
  return level;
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
