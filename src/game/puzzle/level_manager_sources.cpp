/*
 * Fills leveData for a level number from a generator or from one of two sets of files.
 * LoadLevelData chooses the source by the number's range and then by the level plan, and each
 * source ends in useLevel, which resets what belongs to the level before. A file that is absent or
 * not valid falls through to the next place, and at last to the generator, so a level is set in
 * any case. The RenLevel tools write files under the names that LoadLevelPreVersion looks for
 * outside the daily level.
 */
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "game/puzzle/generate_level.hpp"
#include "game/puzzle/level_generator.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/seeded_random.hpp"
#include "game/screens/ui_manager.hpp"
#include "platform/files.hpp"

namespace game {
namespace {

constexpr int kFirstPlannedLevel = 4, kLastPlannedLevel = 1000;
constexpr int kShuffledSetType = 0, kOlderSetType = 2;
constexpr std::string_view kShuffledSet = "_SN", kOlderSet = "_E", kDailySet = "_Daily";

// Level 12 of type 0 with the suffix "_SN" becomes "Level_0_SN/Level_12.txt".
std::string levelPath(int level, int type, std::string_view suffix) {
  return fmt::format("Level_{}{}/Level_{}.txt", type, suffix, level);
}

std::filesystem::path inDataFolder(const std::string& path) { return engine::host().device.dataFolder() / path; }

// Absent text gives nothing without a warning, and text that does not parse gives nothing with
// one. The caller then tries its next source.
std::optional<LevelData> levelFrom(const std::optional<std::string>& text, const std::string& path) {
  if (!text) return std::nullopt;
  std::optional<LevelData> level = parseLevel(*text);
  if (!level) engine::logWarning("The level file {} is not valid and is passed over", path);
  return level;
}

}  // namespace

void LevelManager::LoadLevelData(int lvID) {
  // A plan that has just arrived has no say in this list until the next build.
  const std::vector<int> mixedList = GetListLevelIEShuffle(lvID);
  refreshPlan();

  // The plan governs levels 4 to 1000, both included. Below them the older files serve and above
  // them the generator, whatever the plan says.
  if (lvID < kFirstPlannedLevel) return LoadLevelPreVersion(lvID);
  if (lvID > kLastPlannedLevel) return LoadLevelIE(lvID);
  switch (remoteLevelConfig.levelType) {
    case RemoteLevelConfig::kAllGenerated: return LoadLevelIE(lvID);
    // The remapped number both names the file and seeds its shuffle. In the mixed case below, a
    // file is read under its plain number, while LoadLevelIE still remaps by itself.
    case RemoteLevelConfig::kAllShuffledFiles: return LoadLevelSN(remoteLevelConfig.remapped(lvID));
    case RemoteLevelConfig::kMixed: return std::ranges::count(mixedList, lvID) ? LoadLevelIE(lvID) : LoadLevelSN(lvID);
    default: return LoadLevelPreVersion(lvID);
  }
}

void LevelManager::refreshPlan() {
  const std::string stored = PrefsUtils::levelConfig();
  // With nothing stored, the plan in use stays as it is.
  if (stored.empty()) return;
  if (const auto plan = parseLevelPlan(stored)) {
    remoteLevelConfig.adopt(*plan);
  } else {
    engine::logWarning("The stored level plan is not valid; the built-in one serves");
    remoteLevelConfig = builtInPlan_;
  }
}

std::vector<int> LevelManager::GetListLevelIEShuffle(int lvID) const { return remoteLevelConfig.mixedList(lvID); }

int LevelManager::GetDifficultyConfig(int level) { return LevelGenerator::colorCount(level); }

void LevelManager::LoadLevelIE(int lvID) {
  useLevel(LevelGenerator::levelNumbered(remoteLevelConfig.remapped(lvID)));
  engine::log("level_LoadLevelIE");
}

void LevelManager::LoadLevelSN(int lvID) {
  LoadLevelInFile(lvID, kShuffledSetType, kShuffledSet);
  // The level number is the seed, so a level's tubes keep the same order each time it is loaded.
  ListUtils::ShuffleWithSeed(leveData.data, lvID);
  engine::log("level_LoadLevelSN{}", lvID);
}

void LevelManager::LoadLevelPreVersion(int lvID) {
  LoadLevelInFile(lvID, kOlderSetType, PrefsUtils::IsPlayDailyLevel() ? kDailySet : kOlderSet);
}

void LevelManager::LoadLevelInFile(int lvID, int type, std::string_view ins) {
  const std::string path = levelPath(lvID, type, ins), resource = "levels/" + path;
  // A file in the data folder takes precedence over the resource of the same name.
  std::optional<LevelData> level = levelFrom(platform::readFile(inDataFolder(path)), path);
  if (!level) level = levelFrom(engine::findText(resource), resource);
  useLevel(level ? std::move(*level) : LevelGenerator::levelNumbered(lvID));
}

void LevelManager::useLevel(LevelData level) {
  leveData = std::move(level);
  // AddTube does nothing while this flag is set, so clearing it allows one extra tube on the new
  // level.
  isAddTube = false;
  TubeRequireCount = static_cast<int>(leveData.data.size());
  UIManager::Instance->DisableAddTube();
  UIManager::Instance->DisableBtnTournament();
}

void LevelManager::RenLevel(int lv1, int lv2, int idCase) {
  for (int lv = lv1; lv < lv2; ++lv) writeLevelFile(lv, GenerateLevel::GenerateData(lv, idCase), "lv new = ");
}

void LevelManager::RenLevelNew(int lv1, int lv2, int ColorCount) {
  for (int lv = lv1; lv < lv2; ++lv) {
    // The generator gets a number one below the file's: file 10 is made from 9.
    writeLevelFile(lv, LevelGenerator::SimpleGenerateValidLevel(lv - 1, ColorCount), "lvnewwwwwwww = ");
  }
}

void LevelManager::writeLevelFile(int level, LevelData record, std::string_view logPrefix) {
  // The record goes into LevelData1, so leveData and the board in play are not touched.
  LevelData1 = std::move(record);
  const std::string path = levelPath(level, kOlderSetType, kOlderSet), text = levelFileText(LevelData1);
  if (!platform::writeFile(inDataFolder(path), text)) return engine::logError("Cannot write {}", path);
  engine::log("{}{}", logPrefix, text);
}

}  // namespace game
