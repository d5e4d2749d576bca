#include "game/puzzle/check_level_valid.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/log.hpp"
#include "platform/text.hpp"

namespace game::CheckLevelValid {
namespace {

constexpr std::size_t kDepthLimit = 300;

// A pour swaps a run with empty slots, so it is its own reverse.
void move(std::vector<Data>& level, const StepPour& step) {
  int* const run = level[step.idxPour]._items.data() + step.idxlayerPour;
  std::swap_ranges(run, run + step.countlayerPour, level[step.idxPoured]._items.data() + step.idxlayerGlassPoured);
}

/// What the search needs to know of a tube, kept up to date as it pours.
struct TubeState {
  Run run;
  int length = 0;
  char16_t packed = 0;   ///< Four bits a slot.
  bool settled = false;  ///< Empty, or full of one colour.
};

TubeState stateOf(const Slots& slots) {
  TubeState state{.run = topRun(slots), .length = filledLength(slots)};
  state.settled = state.length == 0 || isSorted(slots);
  for (const int color : slots) state.packed = static_cast<char16_t>(state.packed << 4 | color);
  return state;
}

/// A bit a tube.
using TubeSet = std::uint64_t;
constexpr int kMostSearchedTubes = 64;

std::vector<TubeState> statesOf(const std::vector<Data>& level) {
  if (level.size() > kMostSearchedTubes) throw std::invalid_argument("too many tubes for the solver");
  std::vector<TubeState> states;
  for (const Data& tube : level) {
    if (std::ranges::any_of(tube._items, [](int color) { return color < 0 || color > kColorCount; })) {
      throw std::invalid_argument("a colour that the solver does not know");
    }
    states.push_back(stateOf(tube._items));
  }
  return states;
}

/// Of a tube's contents, well spread. Their sum, which the order of the tubes does not change, stands for a position.
std::uint64_t tubeHash(char16_t packed) {
  std::uint64_t hash = packed + 0x9e3779b97f4a7c15u;
  hash = (hash ^ hash >> 30) * 0xbf58476d1ce4e5b9u;
  hash = (hash ^ hash >> 27) * 0x94d049bb133111ebu;
  return hash ^ hash >> 31;
}

/// The positions that a search has been to, by their hashes alone: two positions whose hashes agree in all 64 bits
/// are taken as one. Among the 16384 positions of a deal's check the chance of that is about one in 10^11, and the
/// harm no more than a path cut short, so that a deal may be taken as unsolvable and dealt again.
class PositionSet {
 public:
  /// False when it was there already.
  bool insert(std::uint64_t hash) {
    if (hash == kFree) hash = 1;
    if (2 * (count_ + 1) > table_.size()) grow();
    std::uint64_t& slot = table_[find(hash)];
    if (slot == hash) return false;
    slot = hash;
    ++count_;
    return true;
  }

 private:
  static constexpr std::size_t kFirstTableSize = 1024;
  static constexpr std::uint64_t kFree = 0;

  /// The slot that holds the hash, or else the free one where it belongs.
  std::size_t find(std::uint64_t hash) const {
    const std::size_t mask = table_.size() - 1;
    std::size_t at = static_cast<std::size_t>(hash) & mask;
    while (table_[at] != kFree && table_[at] != hash) at = (at + 1) & mask;
    return at;
  }

  void grow() {
    std::vector<std::uint64_t> old(std::max(kFirstTableSize, table_.size() * 2), kFree);
    std::swap(old, table_);
    for (const std::uint64_t hash : old) {
      if (hash != kFree) table_[find(hash)] = hash;
    }
  }

  std::vector<std::uint64_t> table_;
  std::size_t count_ = 0;
};

std::optional<StepPour> pourOf(const Run& run, const Slots& target, int targetLength) {
  if (run.count == 0 || run.count == kSlotCount || targetLength + run.count > kSlotCount) return std::nullopt;
  const bool useful = targetLength == 0 ? run.index > 0 : target[targetLength - 1] == run.color;
  return useful ? std::optional(StepPour{run.index, run.count, targetLength}) : std::nullopt;
}

/// The pours that `pourOf` allows, found for all tubes at once. `moves` is cleared first; `others` is only room to
/// work in.
void listMoves(const std::vector<Data>& level, const std::vector<TubeState>& tubes, int p1, int p2,
               std::vector<StepPour>& moves, std::vector<StepPour>& others) {
  const int count = static_cast<int>(level.size());
  const auto firstIndex = [count](int index) { return index >= 0 && index < count ? index : 0; };
  const int firstSource = firstIndex(p1), firstTarget = firstIndex(p2);

  // The tubes that may pour, by the colour of their run, by its length, and into an empty tube: neither empty nor
  // complete, and in the last case holding more than the run.
  std::array<TubeSet, kColorCount + 1> ofColor{};
  std::array<TubeSet, kSlotCount> withRunOf{}, withRunUpTo{};
  TubeSet intoEmpty = 0;
  for (int source = 0; source < count; ++source) {
    const Run& run = tubes[source].run;
    if (run.count == 0 || run.count == kSlotCount) continue;
    const TubeSet bit = TubeSet{1} << source;
    ofColor[run.color] |= bit;
    withRunOf[run.count] |= bit;
    if (run.index > 0) intoEmpty |= bit;
  }
  for (int length = 1; length < kSlotCount; ++length) withRunUpTo[length] = withRunUpTo[length - 1] | withRunOf[length];

  // Go on filling the same tube, then go on emptying the same tube, then try the rest, each in the order found:
  // targets and sources each in turn from the last pour's.
  moves.clear();
  others.clear();
  for (int t = 0; t < count; ++t) {
    const int target = (firstTarget + t) % count;
    const int length = tubes[target].length;
    if (length == kSlotCount) continue;
    TubeSet sources =
        length == 0 ? intoEmpty : ofColor[level[target]._items[length - 1]] & withRunUpTo[kSlotCount - length];
    sources &= ~(TubeSet{1} << target);
    const auto add = [&](TubeSet bits) {
      for (; bits != 0; bits &= bits - 1) {
        const int source = std::countr_zero(bits);
        const Run& run = tubes[source].run;
        (t == 0 || source == p1 ? moves : others).push_back({run.index, run.count, length, source, target});
      }
    };
    add(sources & (~TubeSet{0} << firstSource));
    add(sources & ((TubeSet{1} << firstSource) - 1));
  }
  moves.insert(moves.end(), others.begin(), others.end());
}

struct Search {
  explicit Search(std::vector<Data> tubes, std::size_t budget)
      : level(std::move(tubes)), states(statesOf(level)), nodesLeft(budget) {
    for (const TubeState& state : states) {
      unsettled += !state.settled;
      position += tubeHash(state.packed);
    }
  }

  std::vector<Data> level;
  std::vector<TubeState> states;  ///< Of each tube of `level`.
  std::ptrdiff_t unsettled = 0;   ///< The tubes that are neither empty nor complete: the level is solved at 0.
  std::uint64_t position = 0;     ///< The sum of the tubes' hashes.
  std::size_t nodesLeft;
  std::vector<StepPour> path;
  PositionSet visited;
  std::vector<std::vector<StepPour>> movesByDepth;  ///< Each node's list, which it goes through as it searches.
  std::vector<StepPour> others;

  void set(int tube, const TubeState& state) {
    unsettled += static_cast<int>(states[tube].settled) - static_cast<int>(state.settled);
    position += tubeHash(state.packed) - tubeHash(states[tube].packed);
    states[tube] = state;
  }

  bool from(int p1, int p2) {
    if (nodesLeft == 0 || path.size() >= kDepthLimit || !visited.insert(position)) return false;
    --nodesLeft;

    const std::size_t depth = path.size();
    if (movesByDepth.size() <= depth) movesByDepth.resize(depth + 1);
    listMoves(level, states, p1, p2, movesByDepth[depth], others);
    for (std::size_t i = 0; i < movesByDepth[depth].size(); ++i) {
      const StepPour step = movesByDepth[depth][i];
      const TubeState source = states[step.idxPour], target = states[step.idxPoured];
      move(level, step);
      set(step.idxPour, stateOf(level[step.idxPour]._items));
      set(step.idxPoured, stateOf(level[step.idxPoured]._items));
      path.push_back(step);
      if (unsettled == 0 || from(step.idxPour, step.idxPoured)) return true;
      path.pop_back();
      move(level, step);
      set(step.idxPour, source);
      set(step.idxPoured, target);
    }
    return false;
  }
};

Search searched(std::vector<Data> level, std::size_t budget) {
  Search search{std::move(level), budget};
  search.from(-1, -1);
  return search;
}

}  // namespace

std::optional<StepPour> checkPourTo(const Slots& source, const Slots& target) {
  return pourOf(topRun(source), target, filledLength(target));
}

std::vector<StepPour> getlistMoveAble(const std::vector<Data>& level, int p1, int p2) {
  std::vector<StepPour> moves, others;
  listMoves(level, statesOf(level), p1, p2, moves, others);
  return moves;
}

std::vector<StepPour> solve(std::vector<Data> level, std::size_t budget) {
  return searched(std::move(level), budget).path;
}

std::size_t positionsSearched(std::vector<Data> level, std::size_t budget) {
  return budget - searched(std::move(level), budget).nodesLeft;
}

bool TestLevelValid(const std::vector<Data>& level) {
  const bool isPass = !solve(level).empty();
  engine::log("is passsssssssss = {}", platform::flagText(isPass));
  return isPass;
}

}  // namespace game::CheckLevelValid
