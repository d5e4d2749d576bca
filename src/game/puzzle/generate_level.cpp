/*
 * Scrambles a solved board unit by unit. GenerateData looks up a size, has the Scrambler fill one
 * tube per colour and note the rest as spares, spreads units over those, plays a few hundred
 * random moves and then empties the spares again. Each step moves a single unit through SendColor.
 * The choices all come from one random stream, so the order of the draws decides the level.
 */
#include "game/puzzle/generate_level.hpp"

namespace game::GenerateLevel {
namespace {

constexpr int kUsualColors = 14;
constexpr int kRedraws = 101;

struct Size {
  int id;
  int fewestColors, mostColors;
  int fewestSpares, mostSpares;
};
constexpr Size kSizes[] = {
    {1, 3, 3, 3, 3},    {2, 3, 6, 3, 3},    {3, 3, 8, 2, 2},  {4, 8, 10, 2, 2},     {5, 11, 13, 2, 2},
    {14, 14, 14, 1, 2}, {15, 15, 15, 1, 1}, {89, 8, 9, 1, 2}, {1011, 10, 11, 1, 2}, {1213, 12, 13, 1, 2},
};

class Scrambler {
 public:
  Scrambler(int colors, int tubes, engine::RandomStream& random) : level(tubes), random_(random) {
    std::set<int> used;
    while (std::ssize(used) < colors) {
      // The loop can end because the span holds at least `colors` numbers: 3 colours are drawn
      // from 1 to 14, and 15 from 1 to 15.
      const int color = random_.range(1, std::max(colors, kUsualColors) + 1);
      if (used.insert(color).second) slots(drawUntil([&](int tube) { return isEmpty(tube); })).fill(color);
    }
    for (int tube = 0; tube < tubes; ++tube) {
      if (isEmpty(tube)) spares_.push_back(tube);
    }
  }

  void spread() {
    for (int tube = 0; tube < std::ssize(level.data); ++tube) {
      if (!isEmpty(tube)) moveOntoOtherColor(tube, spares_[random_.range(0, static_cast<int>(spares_.size()))]);
    }
  }

  void scrambleOnce() {
    const int source = drawUntil([&](int tube) { return !isEmpty(tube); });
    moveOntoOtherColor(source, anyTube());
  }

  void emptySpares() {
    // The tubes that are not spares have exactly as many slots as there are units, 12 for 3
    // colours, so while a spare holds liquid one of them has room. The limited draws may still
    // miss it, and the unit then stays.
    const auto keepsIt = [&](int tube) {
      return unitCount(slots(tube)) < kSlotCount && std::ranges::find(spares_, tube) == spares_.end();
    };
    for (const int spare : spares_) {
      for (int unit = 0; unit < kSlotCount && !isEmpty(spare); ++unit) moveUnit(spare, anyTube(), keepsIt);
    }
  }

  LevelData level;

 private:
  Slots& slots(int tube) { return level.data[tube]._items; }
  bool isEmpty(int tube) { return slots(tube) == Slots{}; }
  int anyTube() { return random_.range(0, static_cast<int>(level.data.size())); }

  int drawUntil(const std::function<bool(int)>& suits) {
    int tube = anyTube();
    while (!suits(tube)) tube = anyTube();
    return tube;
  }

  /// Tries `target` first and then others, but not for ever.
  void moveUnit(int source, int target, const std::function<bool(int)>& suits) {
    for (int draw = 0; draw < kRedraws && !suits(target); ++draw) target = anyTube();
    if (suits(target)) SendColor(level, source, target, GetLastItem(slots(source)));
  }

  void moveOntoOtherColor(int source, int target) {
    const int color = GetLastItem(slots(source));
    // With a count of 1 this asks for another colour on top, which also rules out the source
    // itself.
    moveUnit(source, target, [&](int tube) { return CheckFill(slots(tube), color, 1); });
  }

  engine::RandomStream& random_;
  std::vector<int> spares_;
};

}  // namespace

LevelData GenerateData(int /*level*/, int id, engine::RandomStream& random) {
  // Drawn before the size is looked up, so even an unknown id advances the stream.
  const int moves = random.range(200, 350);
  const auto* size = std::ranges::find(kSizes, id, &Size::id);
  if (size == std::end(kSizes)) return {};

  const int colors = random.range(size->fewestColors, size->mostColors + 1);
  Scrambler scrambler(colors, colors + random.range(size->fewestSpares, size->mostSpares + 1), random);
  scrambler.spread();
  scrambler.spread();
  for (int move = 0; move < moves; ++move) scrambler.scrambleOnce();
  scrambler.emptySpares();
  return scrambler.level;
}

int GetLastItem(const Slots& colors) { return topColor(colors); }

bool CheckFill(const Slots& colors, int color, int countCheck) {
  return unitCount(colors) < kSlotCount &&
         (topColor(colors) != color || std::ranges::count(colors, color) < countCheck);
}

void SendColor(LevelData& level, int idx1, int idx2, int color) {
  Slots& source = level.data.at(idx1)._items;
  // With three slots filled the run starts at index 2; an empty source gives a run of no units.
  transfer({filledLength(source) - 1, source == Slots{} ? 0 : 1, color}, source, level.data.at(idx2)._items);
}

}  // namespace game::GenerateLevel
