#include "game/puzzle/check_level_valid.hpp"

#include <unordered_set>

#include "engine/log.hpp"
#include "platform/text.hpp"

namespace game::CheckLevelValid {
namespace {

constexpr std::size_t kDepthLimit = 300;

void move(std::vector<Data>& level, const StepPour& step) {
  int* const run = level[step.idxPour]._items.data() + step.idxlayerPour;
  std::swap_ranges(run, run + step.countlayerPour, level[step.idxPoured]._items.data() + step.idxlayerGlassPoured);
}

// A pour swaps a run with empty slots, so it is its own reverse.
void unMove(std::vector<Data>& level, const StepPour& step) { move(level, step); }

bool checkWin(const std::vector<Data>& level) {
  return std::ranges::all_of(level, [](const Data& tube) { return tube._items == Slots{} || isSorted(tube._items); });
}

/// The same for all positions that differ only in the order of their tubes.
std::u16string positionKey(const std::vector<Data>& level) {
  std::u16string key(level.size(), 0);
  for (std::size_t tube = 0; tube < level.size(); ++tube) {
    for (const int color : level[tube]._items) key[tube] = static_cast<char16_t>(key[tube] << 4 | color);
  }
  std::ranges::sort(key);
  return key;
}

std::optional<StepPour> pourOf(const Run& run, const Slots& target, int targetLength) {
  if (run.count == 0 || run.count == kSlotCount || targetLength + run.count > kSlotCount) return std::nullopt;
  const bool useful = targetLength == 0 ? run.index > 0 : target[targetLength - 1] == run.color;
  return useful ? std::optional(StepPour{run.index, run.count, targetLength}) : std::nullopt;
}

struct Search {
  std::vector<Data> level;
  std::vector<StepPour> path;
  std::unordered_set<std::u16string> visited;

  bool from(int p1, int p2) {
    if (path.size() >= kDepthLimit || !visited.insert(positionKey(level)).second) return false;
    for (const StepPour& step : getlistMoveAble(level, p1, p2)) {
      move(level, step);
      path.push_back(step);
      if (checkWin(level) || from(step.idxPour, step.idxPoured)) return true;
      path.pop_back();
      unMove(level, step);
    }
    return false;
  }
};

}  // namespace

std::optional<StepPour> checkPourTo(const Slots& source, const Slots& target) {
  return pourOf(topRun(source), target, filledLength(target));
}

std::vector<StepPour> getlistMoveAble(const std::vector<Data>& level, int p1, int p2) {
  const int count = static_cast<int>(level.size());
  const auto firstIndex = [count](int index) { return index >= 0 && index < count ? index : 0; };
  const int firstSource = firstIndex(p1), firstTarget = firstIndex(p2);

  std::vector<Run> runs(count);
  std::ranges::transform(level, runs.begin(), [](const Data& tube) { return topRun(tube._items); });

  std::vector<StepPour> moves;
  for (int t = 0; t < count; ++t) {
    const int target = (firstTarget + t) % count;
    const int length = filledLength(level[target]._items);
    for (int s = 0; s < count && length < kSlotCount; ++s) {
      const int source = (firstSource + s) % count;
      auto step = pourOf(runs[source], level[target]._items, length);
      if (!step || source == target) continue;
      step->idxPour = source;
      step->idxPoured = target;
      moves.push_back(*step);
    }
  }

  // Go on filling the same tube, then go on emptying the same tube, then try the rest.
  const auto rest = std::ranges::find_if(moves, [&](const StepPour& step) { return step.idxPoured != firstTarget; });
  std::stable_partition(rest, moves.end(), [p1](const StepPour& step) { return step.idxPour == p1; });
  return moves;
}

std::vector<StepPour> solve(std::vector<Data> level) {
  Search search{std::move(level)};
  search.from(-1, -1);
  return search.path;
}

bool TestLevelValid(const std::vector<Data>& level) {
  const bool isPass = !solve(level).empty();
  engine::log("is passsssssssss = {}", platform::flagText(isPass));
  return isPass;
}

}  // namespace game::CheckLevelValid
