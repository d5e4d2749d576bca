/*
 * Sums up a save as counts and as gold, so that two moments can be compared. Progress::of reads
 * the stored values and works out from them what everything bought must have cost. The two checks
 * then balance gold against those belongings: gold may turn into things, but neither may vanish.
 */
#include "soak/progress.hpp"

#include "game/house/decorations.hpp"
#include "game/house/table_rules.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "play/club_visit.hpp"
#include "soak/checks.hpp"
#include "soak/saves.hpp"

namespace test::soak {
namespace {

using namespace game::PrefsUtils;

constexpr int kFirstDrawPrice = 3000, kDrawPriceStep = 750;
constexpr int kFirstDecorationPrice = 50, kDecorationPriceStep = 155;
constexpr int kLeastWinGold = 150;

void addShop(Progress& progress, const platform::Preferences& prefs) {
  for (const auto& counter : {CountGetTubeRandom, CountGetDecoRandom}) {
    for (int draw = 0; draw < prefs.getInt(counter.key); ++draw) {
      ++progress.draws;
      // Each draw costs more than the one before: three come to 3000 + 3750 + 4500 = 11250.
      progress.belongings += kFirstDrawPrice + kDrawPriceStep * draw;
    }
  }
  for (int id = 1; id <= kSkinCount; ++id) progress.shopItems += prefs.getInt(skinKey(id)) != kLocked;
  for (int id = 1; id <= kDecorationCount; ++id) progress.shopItems += prefs.getInt(decorationKey(id)) != kLocked;
}

void addRoomAndClub(Progress& progress, const platform::Preferences& prefs) {
  for (int slot = 0; slot < game::decorations::kCount; ++slot) {
    // A slot counts only if it stores its own number. Slot 2 is then worth 50 + 2 * 155 = 360.
    if (prefs.getInt(roomDecorationKey(slot)) != slot) continue;
    ++progress.decorations;
    progress.belongings += kFirstDecorationPrice + kDecorationPriceStep * slot;
  }
  for (int table = 1; table <= kTableCount; ++table) {
    // A table at level 2 has paid the prices of levels 0 and 1; a level without a price adds 0.
    for (int level = 0; level < prefs.getInt(tableKey(table)); ++level) {
      ++progress.tableLevels;
      progress.belongings += game::tableTerms(level).price.value_or(0);
    }
  }
}

}  // namespace

Progress Progress::of(const platform::Preferences& prefs) {
  Progress progress{.level = prefs.getInt(Level1.stored.key, 1),
                    .classicLevel = prefs.getInt(Level.stored.key, 1),
                    .gold = prefs.getInt(kGoldKey)};
  addShop(progress, prefs);
  addRoomAndClub(progress, prefs);
  return progress;
}

void checkNothingLost(const Progress& before, const Progress& after, int tips) {
  using Count = std::pair<const char*, int Progress::*>;
  for (const auto& [name, count] :
       {Count("level", &Progress::level), Count("classic level", &Progress::classicLevel),
        Count("shop items", &Progress::shopItems), Count("decorations", &Progress::decorations),
        Count("table levels", &Progress::tableLevels)}) {
    require(after.*count >= before.*count, "progress is lost: {} {} became {}", name, before.*count, after.*count);
  }
  // Items may rise by more than the draws, since chests bring them too.
  require(after.shopItems - before.shopItems >= after.draws - before.draws, "a draw was paid for and gave nothing");
  // Gold that rose makes the amount spent negative, which passes. The wide type keeps the
  // difference from overflowing.
  const std::int64_t spent = std::int64_t{before.gold} - after.gold, bought = after.belongings - before.belongings;
  require(spent <= bought + tips, "gold is taken without its item: {} went, for things worth {}", spent, bought);
}

void checkWinsArePaid(const Progress& before, const Progress& after) {
  const int passed = after.level + after.classicLevel - before.level - before.classicLevel;
  // Purchases are added back: two levels won need 300, and gold down by 2700 with a draw of 3000
  // gives just that.
  const std::int64_t gained = std::int64_t{after.gold} - before.gold + (after.belongings - before.belongings);
  require(gained >= std::int64_t{kLeastWinGold} * passed, "a win's gold is lost: {} levels won, and gold rose by {}",
          passed, gained);
}

}  // namespace test::soak
