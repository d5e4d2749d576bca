/*
 * Turns the text of a level plan into a checked RemoteLevelConfig and answers questions about
 * single levels from it. Parsing is all or nothing: the `read` overloads call one another down the
 * JSON tree, and the first value of a wrong type or range makes parseLevelPlan return nothing. The
 * two lookups only read the plan, so the same plan and level give the same answer on each call.
 */
#include "game/puzzle/level_plan.hpp"

#include <limits>

#include "game/puzzle/seeded_random.hpp"
#include "platform/json.hpp"

namespace game {
namespace {

using platform::Json;

constexpr int kMostDraws = 100'000;

bool read(const Json& json, int& number) {
  using Limits = std::numeric_limits<int>;
  if (!json.is_number_integer()) return false;
  // A double holds each 32-bit integer exactly and takes larger ones without wrapping, so the
  // range test comes before the narrowing cast.
  const auto value = json.get<double>();
  if (value < Limits::min() || value > Limits::max()) return false;
  number = static_cast<int>(value);
  return true;
}

// Must stand ahead of the template: its call to `read` finds only what is declared by then, as
// argument lookup does not reach into an unnamed namespace.
bool read(const Json& json, Config& range);

template <class Item>
bool read(const Json& json, std::vector<Item>& list) {
  return json.is_array() &&
         std::ranges::all_of(json, [&](const Json& item) { return read(item, list.emplace_back()); });
}

/// A member that is absent keeps its default.
template <class Value>
bool readMember(const Json& object, const char* key, Value& value) {
  const auto member = object.find(key);
  return member == object.end() || member->is_null() || read(*member, value);
}

bool read(const Json& json, Config& range) {
  return json.is_object() && readMember(json, "minLvConfig", range.minLvConfig) &&
         readMember(json, "maxLevelConfig", range.maxLevelConfig) && readMember(json, "countLvIE", range.countLvIE) &&
         range.countLvIE >= 0 && range.countLvIE <= kMostDraws;
}

}  // namespace

int RemoteLevelConfig::remapped(int level) const {
  // With the table 0, 5, 3, level 1 becomes 5, while level 3 lies past the end and stays 3.
  const bool listed = shuffleType == kRemapByTable && level >= 0 && level < std::ssize(shuffleLevel);
  return listed ? shuffleLevel[level] : level;
}

std::vector<int> RemoteLevelConfig::mixedList(int level) const {
  // Both bounds are inclusive, and where ranges overlap the first one listed wins.
  const auto range = std::ranges::find_if(
      configs, [level](const Config& each) { return each.minLvConfig <= level && level <= each.maxLevelConfig; });
  if (range == configs.end()) return {};

  // Seeded by the range and not the level, so all levels of a range share the same offsets. With a
  // count of 10, level 25 gets ten numbers from 25 to 34, repeats possible.
  SeededRandom random(range->minLvConfig);
  std::vector<int> list(range->countLvIE);
  for (int& number : list) number = wrapped(std::int64_t{level} + random.Next(0, range->countLvIE));
  return list;
}

void RemoteLevelConfig::adopt(const RemoteLevelConfig& newer) {
  levelType = newer.levelType;
  shuffleType = newer.shuffleType;
  configs = newer.configs;
  if (!newer.shuffleLevel.empty()) shuffleLevel = newer.shuffleLevel;
}

std::optional<RemoteLevelConfig> parseLevelPlan(std::string_view text) {
  const Json json = platform::parseJson(text);
  RemoteLevelConfig plan;
  const bool sound = json.is_object() && readMember(json, "levelType", plan.levelType) &&
                     readMember(json, "shuffleType", plan.shuffleType) &&
                     readMember(json, "shuffleLevel", plan.shuffleLevel) && readMember(json, "configs", plan.configs);
  return sound ? std::optional(plan) : std::nullopt;
}

}  // namespace game
