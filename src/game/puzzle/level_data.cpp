/*
 * Turns level text into tubes and back. parseLevel reads the goals and the tubes, then lets the
 * board pass only if it can be played; the checks run in order and stop at the first that fails,
 * as later ones rely on earlier ones. A failure gives nothing at all, so tubes half read never get
 * out.
 */
#include "game/puzzle/level_data.hpp"

#include "game/puzzle/board_layout.hpp"
#include "platform/json.hpp"

namespace game {
namespace {

using platform::Json;

constexpr const char* kGoals = "requireData";
constexpr const char* kTubes = "data";
constexpr const char* kItems = "_items";

bool readTube(const Json& entry, Data& tube) {
  const auto items = entry.find(kItems);
  if (items == entry.end() || !items->is_array() || items->size() != kSlotCount) return false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Json& color = (*items)[slot];
    // Keeps colours within 0 to `kColorCount`, which canBeSorted uses as an index without a check
    // of its own.
    if (!color.is_number_integer() || color < 0 || color > kColorCount) return false;
    tube._items[slot] = color.get<int>();
  }
  return true;
}

bool readTubes(const Json& level, const char* key, std::vector<Data>& tubes) {
  const auto list = level.find(key);
  // A missing or null list counts as empty. That is enough for goals, but a level without tubes
  // then fails for want of liquid.
  if (list == level.end() || list->is_null()) return true;
  return list->is_array() &&
         std::ranges::all_of(*list, [&](const Json& entry) { return readTube(entry, tubes.emplace_back()); });
}

// Each colour must fill whole tubes, or the board could never be sorted.
bool canBeSorted(const std::vector<Data>& tubes) {
  std::array<int, kColorCount + 1> units{};
  for (const Data& tube : tubes) {
    for (const int color : tube._items) ++units[color];
  }
  // Starts at 1 because 0 counts the empty slots. Eight units of a colour pass, six do not.
  return std::all_of(units.begin() + 1, units.end(), [](int count) { return count % kSlotCount == 0; });
}

bool canBePlayed(const std::vector<Data>& tubes) {
  const auto holdsLiquid = [](const Data& tube) { return unitCount(tube._items) > 0; };
  return std::ssize(tubes) <= kMostTubes && std::ranges::any_of(tubes, holdsLiquid) && canBeSorted(tubes);
}

Json writeTubes(const std::vector<Data>& tubes) {
  Json list = Json::array();
  for (const Data& tube : tubes) list.push_back({{kItems, tube._items}});
  return list;
}

}  // namespace

std::optional<LevelData> parseLevel(std::string_view text) {
  const Json json = platform::parseJson(text);
  LevelData level;
  const bool sound = json.is_object() && readTubes(json, kGoals, level.requireData) &&
                     readTubes(json, kTubes, level.data) && canBePlayed(level.data);
  return sound ? std::optional(level) : std::nullopt;
}

std::string levelFileText(const LevelData& level) {
  return platform::dumpJson({{kGoals, writeTubes(level.requireData)}, {kTubes, writeTubes(level.data)}});
}

}  // namespace game
