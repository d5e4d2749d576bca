/*
 * Fills PlayerData with random entries under names drawn from a pool. Split must build the pool
 * before SpawnLis draws from it. PlayerSorting comes last, as it orders and ranks the entries that
 * are already there.
 */
#include "game/ranking/fake_data.hpp"

#include <algorithm>
#include <span>

#include "engine/scene/random.hpp"
#include "platform/text.hpp"

namespace game {

namespace Random = engine::Random;

void FakeData::Split() { fakeName = textSplit = platform::split(text, ' '); }

// Unused names go first; once they run out it picks from the full set, so names may repeat.
std::string FakeData::drawName() {
  if (fakeName.empty()) return Random::pick(textSplit);
  const auto drawn = fakeName.begin() + Random::range(0, static_cast<int>(fakeName.size()));
  std::string name = std::move(*drawn);
  fakeName.erase(drawn);
  return name;
}

void FakeData::SpawnLis(int count, int maxPoint) {
  // A negative maximum would turn the range of points round: -6 would run from -4 to -6.
  maxPoint = std::max(maxPoint, 0);
  for (int made = 0; made < count; ++made) {
    const std::string name = drawName();
    PlayerData.data->push_back({.userid = name,
                                .name = name,
                                .platform = "ios",
                                .country = Random::pick(CountryCode),
                                .number_steps = Random::range(21, 51),
                                .time_completed = Random::range(30, 300),
                                .point = 100 * Random::range(maxPoint - maxPoint / 3, maxPoint)});
  }
}

void FakeData::PlayerSorting(int count, int minRank) {
  const std::span all(*PlayerData.data);
  const std::span players = all.first(std::min<std::size_t>(count, all.size()));
  std::ranges::stable_sort(players, std::greater(), &Myapi::Info::point);
  for (Myapi::Info& player : players) player.top = ++minRank;
}

}  // namespace game
