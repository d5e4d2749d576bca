/*
 * Turns seeds into damaged inputs and checks that the game copes with them. Target::inputOf picks
 * a sample and hands it to the target's spoiler; Target::check then gives the result to the
 * reader, which calls the parsers alone, and if asked to the player, which drives the whole
 * program through a Visit. Failure is an exception: readers raise it with require, while mayRefuse
 * swallows the one type by which a parser may turn its input down. The players here put their
 * input in place before visit.arrive(), because that call starts the program.
 */
#include "fuzz/targets.hpp"

#include <fmt/format.h>

#include "fuzz/mutator.hpp"
#include "fuzz/stored_keys.hpp"
#include "fuzz/visit.hpp"
#include "game/puzzle/level_data.hpp"
#include "game/puzzle/level_generator.hpp"
#include "game/puzzle/level_plan.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "net/api/records.hpp"
#include "platform/files.hpp"
#include "play/daily_player.hpp"
#include "play/puzzle_player.hpp"
#include "sdk/ads/core/ad_cf_placement.hpp"
#include "sdk/ads/core/ad_placement.hpp"
#include "sdk/ads/core/object_ads_cf.hpp"
#include "sdk/analytics/retry_queue.hpp"
#include "sdk/shell/promo/more_game_ob.hpp"
#include "sdk/shell/promo/promo_rotation.hpp"

namespace test::fuzz {
namespace {

namespace fs = std::filesystem;
namespace sdk = zuvizi::sdk;

/// The first that has every button and is served by the level plan.
constexpr int kLevel = 5;
/// Often enough for each screen that shows an outside text to be drawn.
constexpr int kDrawEvery = 120;

// Throws a plain std::logic_error, which none of the mayRefuse calls here catches:
// std::invalid_argument derives from it, and a handler for the derived type lets the base pass.
void require(bool holds, const char* failure) {
  if (!holds) throw std::logic_error(failure);
}

/// For a reader that throws this to refuse its input.
template <class Refusal>
void mayRefuse(const auto& read) {
  // Only Refusal and types derived from it end here; another exception goes on to the caller as a
  // failure. What the reader changed before it threw stays changed.
  try {
    read();
  } catch (const Refusal&) {
  }
}

std::string spoilText(const std::string& sample, Mutator& mutator) { return mutator.spoilText(sample); }

// Level files.

// Few files are still well formed after plain damage, so most inputs are well-formed files of odd levels.
std::string spoilLevelFile(const std::string& sample, Mutator& mutator) {
  if (mutator.oneIn(3)) return mutator.spoilText(sample);
  game::LevelData level = game::parseLevel(sample).value();
  for (std::size_t left = mutator.amount(4); left > 0; --left) {
    std::vector<game::Data>& tubes = mutator.oneIn(4) ? level.requireData : level.data;
    // An empty list has no slot to change, so it takes the first branch, which sets a new length:
    // a shorter one cuts tubes off the end, a longer one is filled up with copies of one picked
    // tube.
    if (tubes.empty() || mutator.oneIn(2)) {
      tubes.resize(mutator.amount(64), game::Data(mutator.pick(level.data)));
    } else {
      int& slot = tubes[mutator.below(tubes.size())]._items[mutator.below(game::kSlotCount)];
      slot = mutator.oneIn(2) ? 0 : static_cast<int>(mutator.amount(game::kColorCount));
    }
  }
  return game::levelFileText(level);
}

void readLevelFile(const std::string& input) {
  const auto level = game::parseLevel(input);
  // A refused input passes at once. For an accepted one both sides are optionals, so a text that
  // levelFileText wrote and parseLevel then refuses counts as unequal too.
  require(!level || game::parseLevel(game::levelFileText(*level)) == level, "a level does not survive writing");
}

void playLevelFile(const std::string& input, Visit& visit) {
  prepareLevel(visit, kLevel);
  platform::writeFile(visit.data / fmt::format("Level_0_SN/Level_{}.txt", kLevel), input);
  visit.arrive();
  visit.reachLevel();
  visit.follow("Tube0 Tube1 Tube2 Tube0 btn_BackStep btn_AddTube Tube0 Tube3 restartBtn");
  visit.passLevel();
}

// The level plan.

void readLevelPlan(const std::string& input) {
  const auto plan = game::parseLevelPlan(input);
  if (!plan) return;
  // Besides the usual level, the largest int is tried, where arithmetic on level numbers is most
  // likely to overflow. The result of mixedList() is not looked at: it only has to return.
  for (const int level : {kLevel, std::numeric_limits<int>::max()}) {
    plan->mixedList(level);
    require(!game::LevelGenerator::levelNumbered(plan->remapped(level)).data.empty(), "a plan leads to no level");
  }
}

void playLevelPlan(const std::string& input, Visit& visit) {
  prepareLevel(visit, kLevel);
  visit.setPref(game::PrefsUtils::levelConfig.key, input);
  visit.arrive();
  visit.passLevel();
}

// The remote configuration. Some of it acts at once, and some at the next start.

void playRemoteConfig(const std::string& input, Visit& visit) {
  prepareLevel(visit, kLevel);
  platform::writeFile(visit.data / "remote_config.json", input);
  visit.arrive();
  visit.reachLevel();
  visit.follow("skipBtn");
  visit.arrive();
  visit.passLevel();
}

// Rule strings: an object of stored keys and their texts.

std::string spoilRuleStrings(const std::string& sample, Mutator& mutator) {
  Json rules = platform::parseJson(sample);
  for (Json& rule : rules) {
    if (mutator.oneIn(2)) rule = mutator.spoilText(rule.get<std::string>());
  }
  return platform::dumpJson(rules);
}

// Each reader gets each text, also those meant for another.
void readRuleStrings(const std::string& input) {
  for (const Json& rule : platform::parseJson(input)) {
    if (!rule.is_string()) continue;
    const std::string text = rule.get<std::string>();
    sdk::ObjectAdsCf config;
    config.parSerStepFull(sdk::demoteMyTarget(text));
    config.parSerStepNative(text);
    config.parserFullStepLevelShow(text);
    config.parSerSpecialStep(text);
    config.parserIntervalnumoverShow(text, true);
    // The parsed intervals are written out and parsed again with the other flag; the check below
    // compares the lists that the two passes leave.
    config.parserIntervalnumoverShow(sdk::ObjectAdsCf::listIntervaltoString(config.fullListIntervalShow), false);
    require(config.fullListIntervalShow == config.clListIntervalShow, "intervals do not survive storing");

    sdk::PlacementRules placements;
    mayRefuse<std::invalid_argument>([&] { sdk::readPlacementRules(text, placements); });
    sdk::AdECPMs ladder;
    mayRefuse<std::invalid_argument>([&] { sdk::PlacementEntry(text).applyTo(ladder, true); });
    sdk::MoreGameOb().fromString(text);
  }
}

void playRuleStrings(const std::string& input, Visit& visit) {
  prepareLevel(visit, kLevel);
  storeKeys(input, visit);
  visit.arrive();
  visit.reachLevel();
  visit.follow("skipBtn");
  visit.reachLevel();
  visit.follow("restartBtn");
  visit.passLevel();
}

// Leaderboard replies.

void readLeaderboard(const std::string& input) {
  mayRefuse<std::runtime_error>([&] { Myapi::decodeReply<Myapi::PlayerData>(input); });
  mayRefuse<std::runtime_error>([&] { Myapi::decodeReply<Myapi::Login>(input); });
  mayRefuse<std::runtime_error>([&] { Myapi::decodeReply<Myapi::GiftCodeOb>(input); });
}

// The choice of name hangs on the input's length alone, so the same input replays the same way: 8
// bytes leave the name empty, 9 give one.
void playLeaderboard(const std::string& input, Visit& visit) {
  // A player who still needs a name gets no further unless the reply happens to accept it.
  prepareDaily(visit, input.size() % 4 == 0 ? "" : "Mara");
  visit.leaderboardReply = input;
  visit.options.render = true;
  visit.options.drawEvery = kDrawEvery;
  visit.arrive();
  visit.reachLevel();
  visit.playDaily();
}

// Promotion lists: a remote configuration of nothing else.

void readPromotions(const std::string& input) {
  using Place = sdk::PromoRotation::Place;
  sdk::PromoGames games;
  // The list lives outside the reader, so games read before a malformed one are kept: if the third
  // of five throws, the rotation below works with two.
  mayRefuse<Json::exception>([&] {
    const Json values = platform::parseJson(input);
    for (const Json& game : values.at("cf_game_promo_android").at("games")) games.push_back(sdk::readPromoGame(game));
  });

  platform::MemoryPreferences prefs;
  sdk::PromoRotation rotation(prefs);
  rotation.adoptGames(games);
  // Only the number of games is compared. An empty list has to be stored as well, as value() would
  // throw if nothing were there.
  require(rotation.storedGames().value().size() == games.size(), "a list does not survive storing");
  for (int turn = 0; turn < 4; ++turn) {
    if (const auto game = rotation.pickForButton(games)) rotation.rememberClick(Place::Button, *game, turn);
    if (const auto game = rotation.pickForNative(games, &sdk::PromoGameOb::imgH)) {
      rotation.rememberClick(Place::Native, *game, turn);
    }
    rotation.forgetOldClicks(turn);
  }
  for (const auto& game : rotation.pickForTiles(games, 4)) game->getImg(0);
}

void playPromotions(const std::string& input, Visit& visit) {
  prepareLevel(visit, kLevel);
  platform::writeFile(visit.data / "remote_config.json", input);
  visit.options.render = true;
  visit.options.drawEvery = kDrawEvery;
  for (int start = 0; start < 2; ++start) {
    visit.arrive();
    visit.follow("gameOther menuBtn1 uiBt#");
    visit.wander(4);
  }
  visit.reachLevel();
}

// The event log's retry file.

void readLogFile(const std::string& input) {
  const TempFolder folder;
  platform::writeFile(folder / "log.dat", input);
  Myapi::RetryQueue queue(folder / "log.dat", SandboxOptions().startMillis);
  if (queue.empty()) return;
  const Myapi::ObjectLog oldest = queue.beginRetry();
  const auto again = Myapi::ObjectLog::fromData(oldest.toString());
  require(again && again->logId == oldest.logId && again->tryCount == oldest.tryCount, "a record is lost by storing");
  queue.removeOldest();
}

void playLogFile(const std::string& input, Visit& visit) {
  platform::writeFile(visit.data / "log.dat", input);
  visit.arrive();
  visit.passLevel();
}

// Each name is also a folder name under samples and cases. The number is playEvery: with 500, seed
// 1000 is played and seed 1001 only read. A row without it plays each seed, and check() skips a
// null reader. The last row spells out the default of 1 to reach the field behind it.
constexpr Target kTargets[] = {
    {"level-file", spoilLevelFile, readLevelFile, playLevelFile, 500},
    {"level-plan", spoilText, readLevelPlan, playLevelPlan, 500},
    {"remote-config", spoilText, nullptr, playRemoteConfig},
    {"rule-strings", spoilRuleStrings, readRuleStrings, playRuleStrings, 50},
    {"leaderboard", spoilText, readLeaderboard, playLeaderboard, 200},
    {"promotions", spoilText, readPromotions, playPromotions, 200},
    {"log-file", spoilText, readLogFile, playLogFile, 1000},
    {"stored-keys", spoilStoredKeys, nullptr, playStoredKeys, 1, addKeysThatAreRead},
};

std::vector<fs::path> filesOf(std::string_view kind, std::string_view target) {
  const fs::path folder = fs::canonical(platform::desktop::assetFolder()).parent_path() / "tests/fuzz" / kind / target;
  // With an error code, the iterator of a missing folder equals the end iterator, so the list
  // comes out empty and nothing is thrown. That suits a target without cases, while samples()
  // rejects it.
  std::error_code mayBeMissing;
  std::vector<fs::path> files(fs::directory_iterator(folder, mayBeMissing), {});
  // Directory order is unspecified, and inputOf picks a sample from this list; unsorted, a seed
  // could give other inputs on another machine.
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::span<const Target> targets() { return kTargets; }

std::vector<std::string> Target::samples() const {
  std::vector<std::string> texts;
  for (const fs::path& file : filesOf("samples", name)) texts.push_back(platform::readFile(file).value());
  require(!texts.empty(), "a target has no samples");
  if (completeSamples) completeSamples(texts);
  return texts;
}

std::vector<fs::path> Target::cases() const { return filesOf("cases", name); }

// One generator makes both draws, first the sample and then the damage, so a seed gives its input
// again as long as the samples are the same. Adding or removing a sample may change the inputs of
// old seeds.
std::string Target::inputOf(std::uint64_t seed, std::span<const std::string> samples) const {
  Mutator mutator(seed);
  return spoil(mutator.pick(samples), mutator);
}

void Target::check(const std::string& input, bool alsoPlay) const {
  if (read) {
    const LogCapture silence;
    read(input);
  }
  if (!alsoPlay) return;
  Visit visit;
  try {
    play(input, visit);
  } catch (const std::exception&) {
    visit.leave();  // A caught error says more than the dead end that it led to.
    // Reached when leave() had nothing to complain of, so the player's own exception is passed on.
    throw;
  }
  visit.leave();
}

}  // namespace test::fuzz
