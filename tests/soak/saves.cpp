/*
 * Composes the state that a soak run begins from: a screen size, level files, a remote
 * configuration and a preferences database, put in place before the game starts. Each choice comes
 * from the caller's random stream, so the order of the draws is part of what a seed means, and an
 * added or moved draw changes both the save and the play that follows it. A player at level 1 gets
 * no preferences from here. Later ones get their progress and gold, and above level 5 their
 * belongings too.
 */
#include "soak/saves.hpp"

#include <fmt/format.h>

#include "game/house/decorations.hpp"
#include "game/house/table_rules.hpp"
#include "game/puzzle/level_data.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "platform/files.hpp"
#include "play/club_visit.hpp"

namespace test::soak {
namespace {

using namespace game::PrefsUtils;

constexpr int kShortLevels = 40;
constexpr int kLastOwnDailyLevel = 3;

// `range` leaves out its upper end, so the size can be passed as it is. The list must not be
// empty.
int oneOf(engine::RandomStream& random, const std::vector<int>& values) {
  return values[random.range(0, static_cast<int>(values.size()))];
}

// A save leans one way in everything it owns: `owns` compares a draw from 0 to 9 with the tenths,
// so 0 owns nothing more, 3 about a third, and 10 everything. The first skin, decoration and table
// are had in any case, and cost no draw.
void writeBelongings(platform::Preferences& prefs, engine::RandomStream& random) {
  const int tenthsOwned = oneOf(random, {0, 3, 9, 10});
  const auto owns = [&] { return random.range(0, 10) < tenthsOwned; };
  const int skin = random.range(1, kSkinCount + 1);
  for (int id = 1; id <= kSkinCount; ++id) prefs.setInt(skinKey(id), id == 1 || owns() ? kOwned : kLocked);
  // This must follow the loop: it overwrites whatever state the chosen skin drew there, so that
  // one skin is equipped even if it came out locked, and `CurrentTubeId` names the same one.
  prefs.setInt(skinKey(skin), kEquipped);
  prefs.setInt(CurrentTubeId.key, skin);
  for (int id = 1; id <= kDecorationCount; ++id) prefs.setInt(decorationKey(id), id == 1 || owns() ? kOwned : kLocked);

  prefs.setInt(Free.key, game::decorations::kFreeOver);
  prefs.setInt(CurrenselectDeco.key, 0);
  for (int slot = 0; slot < game::decorations::kCount; ++slot) {
    // An owned slot holds the decoration of its own number. The others get no key at all, rather
    // than a zero, which would name the first decoration.
    if (owns()) prefs.setInt(roomDecorationKey(slot), slot);
  }
  prefs.setInt(FirstTimeInHouse.key, 1);
  for (int table = 1; table <= kTableCount; ++table) {
    // 0 stands for a table not owned. An owned one has a level from 1 up to and including the top.
    prefs.setInt(tableKey(table), table == 1 || owns() ? random.range(1, game::kTopTableLevel + 1) : 0);
  }
}

/// Waterfalls of each network that serves, and audio rotations, so that random play meets the paths of each.
std::string writeAdChoices(platform::Preferences& prefs, engine::RandomStream& random) {
  static const std::vector<std::string> kWaterfalls = {"cir:3#re:0,10", "cir:6#re:0",  "cir:8#re:9",
                                                       "cir:9#re:8,0",  "cir:12#re:6", "cir:10,6#re:8"};
  static const std::vector<std::string> kAudioRotations = {"0,1,0", "1,0", "0,0,1", "1", "0"};
  const auto pick = [&](const std::vector<std::string>& list) {
    return list[random.range(0, static_cast<int>(list.size()))];
  };
  const std::string waterfall = pick(kWaterfalls), rotation = pick(kAudioRotations);
  // All three keys get the same waterfall, so the one named in the returned line holds for each.
  for (const char* key : {"cf_step_full", "cf_step_gift", "cf_step_banner"}) prefs.setString(key, waterfall);
  prefs.setString("cf_list_adaudio", rotation);
  const int rest = oneOf(random, {90, 30, 0});
  prefs.setInt("cf_adaudio_deltatime", rest);
  prefs.setInt("count_full_4_point", oneOf(random, {0, 1, 9}));
  return fmt::format(", waterfall {}, audio rotation {} with a rest of {} s", waterfall, rotation, rest);
}

}  // namespace

std::string roomDecorationKey(int slot) { return fmt::format("unlocked_deco_{}", slot); }

std::string tableKey(int table) { return fmt::format("levelTable{}", table); }

void writeShortLevels(Scenario& game, int first) {
  game::LevelData level;
  // Each full tube has a single unit that belongs in the other. With the last unit on top, the 2
  // goes to an empty tube, the 1 onto the three 1s, and the 2 onto the three 2s.
  level.data = {{{1, 1, 1, 2}}, {{2, 2, 2, 1}}, {}, {}};
  for (int number = first; number < first + kShortLevels; ++number) {
    // The number alone decides the set. From 1 on, levels 1 to 3 go to the daily set and 4 to 40
    // to the other.
    const char* set = number > kLastOwnDailyLevel ? "Level_0_SN" : "Level_2_Daily";
    platform::writeFile(game.data / fmt::format("{}/Level_{}.txt", set, number), game::levelFileText(level));
  }
}

std::string writeRandomSave(Scenario& game, engine::RandomStream& random) {
  const platform::desktop::WindowSize kScreens[] = {{540, 960}, {540, 1260}, {768, 1024}};
  const auto screen = kScreens[random.range(0, 3)];
  game.options.display = platform::desktop::displayOf(screen);

  // The whole list is built before one value is picked, so its three inner draws are spent
  // whatever comes out. Level 1 stands in it twice and thus has two chances in nine.
  const int level = oneOf(random, {1, 1, 2, 3, 4, 5, random.range(6, 30), random.range(6, 30), random.range(30, 1010)});
  const int classicLevel = level == 1 ? 1 : oneOf(random, {1, 3, random.range(4, 30), 149});
  // The largest sum lies 300 below the limit of an int, so that rewards are also added close to
  // the end of the range.
  const int gold = level == 1 ? 0 : oneOf(random, {0, 600, 4000, 200'000, std::numeric_limits<int>::max() - 300});
  const bool shortLevels = random.range(0, 3) > 0;
  if (shortLevels) {
    // The three runs may overlap. A file written twice gets the same content, so that does no
    // harm.
    for (const int first : {1, level, classicLevel}) writeShortLevels(game, first);
  }

  const bool configured = random.range(0, 3) == 0;
  if (configured) game.setRemoteConfig(sampleRemoteConfig());

  std::string ads;
  if (level > 1) {
    platform::desktop::SqlitePreferences prefs(game.data / "prefs.db");
    ads = writeAdChoices(prefs, random);
    // Each of the two level numbers is stored under a pair of keys, which must agree.
    for (const auto& key : {Level1.stored.key, CurrentLevel2.key}) prefs.setInt(key, level);
    for (const auto& key : {Level.stored.key, CurrentLevel1.key}) prefs.setInt(key, classicLevel);
    prefs.setInt(kGoldKey, gold);
    prefs.setInt(Exp.key, random.range(0, 100));
    if (level > 5) {
      prefs.setInt(isShowRankTut.key, random.range(0, 4) == 0);
      writeBelongings(prefs, random);
      if (random.range(0, 2) == 0) {
        prefs.setInt(IsEnterName.key, false);
        prefs.setString(PlayerName.key, "Robin");
      }
    }
  }
  return fmt::format("level {}, classic level {}, {} gold, {} levels, {}x{}{}{}", level, classicLevel, gold,
                     shortLevels ? "short" : "the game's", screen.width, screen.height, ads,
                     configured ? ", the sample configuration" : "");
}

}  // namespace test::soak
