/*
 * Drives the game to the edge of a deed that changes its save or files, so that a caller can cut
 * the deed short and see what is left. Each begin function plays up to that edge, calls onBrink
 * and lets the deed go; the matching tally is read from the stored values or files and rises once
 * the deed is kept. Downloads go through a restart, with replies built here whose content shows
 * whether a file is whole. The checks at the end read those files back and compare them with the
 * version that the store names.
 */
#include "soak/errands.hpp"

#include "engine/assets/texture.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/chest_controller.hpp"
#include "game/screens/chest_panel_controller.hpp"
#include "game/screens/ui_manager.hpp"
#include "platform/files.hpp"
#include "play/board_view.hpp"
#include "play/club_visit.hpp"
#include "play/room_visit.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/platform/image_loader.hpp"
#include "soak/checks.hpp"
#include "soak/progress.hpp"
#include "soak/saves.hpp"
#include "soak/way_on.hpp"

namespace test::soak {
namespace {

namespace fs = std::filesystem;
namespace PrefsUtils = game::PrefsUtils;
using platform::HttpReply;

constexpr int kLevelsInPack = 20;
// Names with this reserved ending never resolve, so only the replies set up in serveDownloads can
// answer them.
constexpr const char* kLevelServer = "https://levels.invalid/";
constexpr const char* kPictureServer = "https://pictures.invalid/";

// Progress is built anew from the preferences at each call, so the tally follows what is stored
// and not what was true when the errand began.
std::function<int(Scenario&)> countOf(int Progress::*count) {
  return [count](Scenario& game) { return Progress::of(game.prefs()).*count; };
}

/// The way from the room is needed only the first time.
void goTo(Scenario& game, std::string_view mark, const std::function<void()>& fromRoom) {
  if (!game.isRunning()) {
    game.boot();
    fromRoom();
  }
  game.waitFor(mark);
  game.run(1);
}

// Wins and purchases.

/// Up to the last pour of a level, which is under way.
void pourAllButTheEnd(Scenario& game) {
  if (!game.isRunning()) game.boot();
  WayOn wayOn(game);
  wayOn.reachLevel();
  // One frame a turn, so that the loop stops as soon as the board is sorted, while the pour still
  // moves. nextTap may have nothing to offer, and then only time passes.
  while (!isBoardSorted()) {
    if (const auto control = wayOn.nextTap()) game.tap(*control);
    game.frame();
  }
}

// Nothing is tapped after onBrink: the win follows from the pour under way as the caller runs
// further frames.
void beginWin(Scenario& game, const Brink& onBrink) {
  pourAllButTheEnd(game);
  // The last tube is on its way back.
  onBrink();
}

/// A win that fills the bar, and the bonus's chests opened, up to its claim.
void winUpToTheClaim(Scenario& game) {
  pourAllButTheEnd(game);
  // Set only now that the last pour is under way, so that the win about to be counted is the one
  // that fills the bar.
  PrefsUtils::Exp.set(99);
  // A level with a gift shows the win screen after it.
  game.runUntil([&] { return game.has("btnOpenChest1") || game.has("BtnLoseIt"); });
  if (game.has("BtnLoseIt")) game.tap("BtnLoseIt");
  game.waitFor("btnOpenChest1");
  for (const char* chest : {"btnOpenChest1", "btnOpenChets2", "btnOpenChets3"}) game.waitAndTap(chest, 1);
}

/// The claim pays the bonus.
void beginBonus(Scenario& game, const Brink& onBrink) {
  winUpToTheClaim(game);
  onBrink();
  game.tap("btnClaim");
}

/// Two for each level passed, less one while a bonus is owed.
int bonusTally(Scenario& game) {
  const platform::Preferences& prefs = game.prefs();
  const int passed = prefs.getInt(PrefsUtils::Level.stored.key, 1) + prefs.getInt(PrefsUtils::Level1.stored.key, 1);
  // With levels 5 and 1 stored the tally is 12. A win that brings a bonus makes it 14 less 1,
  // which is 13, and the claim makes it 14, so both steps are a rise.
  return 2 * passed - (prefs.getInt(PrefsUtils::CurrentChest.key) == PrefsUtils::kBonusChest);
}

/// One chest of the room that follows a bonus, opened with one of its keys; a room without keys is left for the next.
void beginChest(Scenario& game, const Brink& onBrink) {
  if (!game.isRunning()) game.boot();
  // The keys are 0 also while the room is not on screen, so this covers the first time as well as
  // a room used up.
  if (roomChests().keys == 0) {
    winUpToTheClaim(game);
    game.tap("btnClaim");
  }
  std::vector<std::string> closed;
  // Refills the list at each call, so that it holds the names of the very frame in which the wait
  // ended. The controls must agree in number with the closed chests, or one could not be tapped
  // yet.
  const auto allShown = [&] {
    closed.clear();
    for (const auto& control : game.driver().controls()) {
      if (control.name.starts_with("chest#")) closed.push_back(control.name);
    }
    const RoomChests room = roomChests();
    return room.revealed() && !closed.empty() && closed.size() == room.closed;
  };
  require(game.runUntil(allShown), "the chest room does not show its chests");
  // From the middle, so that the chests opened are not always the first.
  onBrink();
  game.tap(closed[closed.size() / 2]);
}

/// Each chest brings gold or a decoration.
int chestTally(Scenario& game) {
  const Progress progress = Progress::of(game.prefs());
  // Gold and a count of items are unlike things, but the sum serves only to show a rise, whichever
  // of the two the chest brings.
  return progress.gold + progress.shopItems;
}

void beginDraw(Scenario& game, const Brink& onBrink) {
  constexpr double kDrawSeconds = 4;
  goTo(game, "btnGetRandom", [&] {
    enterLevel(game);
    game.waitAndTap("shopBtn");
  });
  // Runs before each draw, so on a repeat the draw before it has had this time to play out.
  game.run(kDrawSeconds);
  onBrink();
  game.tap("btnGetRandom");
}

void beginDecoration(Scenario& game, const Brink& onBrink) {
  // On a repeat the decoration before has to be claimed first; only then is the upgrade button
  // waited for.
  if (game.isRunning()) game.waitAndTap("_ClaimLv1");
  goTo(game, "btnUpgrade", [&] { game.waitAndTap("buttonDeco"); });
  onBrink();
  game.tap("btnUpgrade");
}

void beginTable(Scenario& game, const Brink& onBrink) {
  goTo(game, "BtnBack", [&] { walkToClub(game); });
  int table = 1;
  while (game.prefs().getInt(tableKey(table)) > 0) ++table;
  // Looked up before the brink, so that the search takes no time between it and the tap. value()
  // throws if the table has no such sign.
  const auto sign = game.driver().findControl(fmt::format("BtnUpgrade#{}", table)).value();
  onBrink();
  game.driver().tap(sign.position);
}

// Downloads.

/// Long enough for a kill to fall within the writing.
std::string packedLevel(int version) { return fmt::format("{}{:.>200000}", version, "end"); }

// For version 3 each of the 20 entries holds a 3, then dots and "end" padded to 200,000
// characters. A file cut anywhere lacks the "end", and one from another version differs at its
// front.
std::string levelPack() {
  const std::string text = packedLevel(PrefsUtils::VersionLevel());
  std::string pack;
  for (int level = 1; level <= kLevelsInPack; ++level) pack += fmt::format("Level_{}|{}\n", level, text);
  return pack;
}

std::string pictureAddress(int version) { return fmt::format("{}{}.png", kPictureServer, version); }

fs::path pictureFile(Scenario& game, int version) {
  return game.data / "caches" /
         zuvizi::sdk::ImageLoader::url2nameData(pictureAddress(version), zuvizi::sdk::kPictureData);
}

// Counts from 1 up to the first gap: with pictures 1, 2 and 4 stored the answer is 2. beginPicture
// then asks for the next number, which is not stored yet.
int picturesStored(Scenario& game) {
  int count = 0;
  while (fs::exists(pictureFile(game, count + 1))) ++count;
  return count;
}

/// Starts the game again, and runs it until it has asked for this address.
void restartUntilRequest(Scenario& game, const std::string& address, const Brink& onBrink) {
  // Shared, because the request handler keeps its copy after this function has returned. The
  // exchange lets onBrink run for the first request only, even if the address is asked for again.
  const auto asked = std::make_shared<bool>(false);
  game.start();
  serveDownloads(game, [=](const std::string& url) {
    if (url == address && !std::exchange(*asked, true)) onBrink();
  });
  require(game.runUntil([&] { return *asked; }), "no request for {}", address);
}

void beginLevels(Scenario& game, const Brink& onBrink) {
  if (!game.isRunning()) game.start();
  PrefsUtils::LevelUrl.set(kLevelServer);
  // With version 4 in place the store now wants 5, and the restart makes the game ask for it. The
  // tally rises when 5 becomes the current version.
  PrefsUtils::VersionLevel.set(PrefsUtils::CurrentVersionLevel() + 1);
  restartUntilRequest(game, kLevelServer, onBrink);
}

void beginPicture(Scenario& game, const Brink& onBrink) {
  const int version = picturesStored(game) + 1;
  const Json promoted = {{"pkg", "example.darts"},          {"name", "Darts"}, {"appid", "7"},
                         {"icon", pictureAddress(version)}, {"link", ""},      {"des", ""}};
  game.setRemoteConfig({{"cf_game_promo_android", {{"ver", version}, {"games", {promoted}}}}});
  restartUntilRequest(game, pictureAddress(version), onBrink);
}

// The order of the tests matters: a ".new" file passes in whatever folder it lies, and the folders
// are judged before the extension. A file that can't be read counts as empty, which fails as a
// level but passes as the log.
bool isWhole(const fs::path& file) {
  const std::string bytes = platform::readFile(file).value_or("");
  const std::string folder = file.parent_path().filename();
  if (file.extension() == ".new") return true;  // Never read.
  if (folder == "Level_1" || folder == "Level_2") return bytes.ends_with("end");
  if (folder == "caches") return engine::decodeTexture(bytes) != nullptr;
  if (file.extension() == ".json") return Json::accept(bytes);
  return file.filename() != "log.dat" || bytes.empty() || bytes.ends_with('\n');
}

}  // namespace

const std::vector<Errand>& errands() {
  // The order decides which seed plays which errand: killAndRestart takes the seed modulo the
  // size, so of these eight, seed 10 gets index 2, the chest.
  static const std::vector<Errand> kErrands = {
      {"win", beginWin, countOf(&Progress::level)},
      {"bonus", beginBonus, bonusTally},
      {"chest", beginChest, chestTally},
      {"draw", beginDraw, countOf(&Progress::draws)},
      {"decoration", beginDecoration, countOf(&Progress::decorations)},
      {"table", beginTable, countOf(&Progress::tableLevels)},
      {"level download", beginLevels, [](Scenario&) { return PrefsUtils::CurrentVersionLevel(); }},
      {"picture download", beginPicture, picturesStored},
  };
  return kErrands;
}

void prepareErrands(Scenario& game) {
  prepareDecorator(game, 2, 100'000);
  game.setPref(PrefsUtils::Exp.key, 50);
  writeShortLevels(game, 30);
}

void serveDownloads(Scenario& game, std::function<void(const std::string& url)> onRequest) {
  const auto serve = [&](const char* server, std::string (*body)()) {
    // Captures by copy, since the handler is called long after this function has returned.
    game.hub().http.serve(server, [=](const platform::HttpRequest& request) {
      // Built before onRequest is told, so that making some 4 MB of levels does not count as time
      // after the brink.
      const HttpReply reply = HttpReply::answered(200, body());
      if (onRequest) onRequest(request.url);
      return reply;
    });
  };
  serve(kLevelServer, levelPack);
  serve(kPictureServer, [] { return engine::encodePng(engine::Bitmap(32, 32, engine::kWhite)); });
}

void checkFilesAreWhole(Scenario& game) {
  for (const auto& entry : fs::recursive_directory_iterator(game.data.path())) {
    require(!entry.is_regular_file() || isWhole(entry), "{} is half written", entry.path().string());
  }
  const int version = PrefsUtils::CurrentVersionLevel();
  for (int level = 1; version > 0 && level <= kLevelsInPack; ++level) {
    // Odd and even versions take turns in two folders: version 5 goes to Level_1 while version 4
    // stays whole in Level_2.
    const fs::path file = game.data / fmt::format("Level_{}/Level_{}.txt", version % 2 != 0 ? 1 : 2, level);
    // Compares the full text, so a file of version 3 left in the same folder fails for version 5,
    // although it ends properly.
    require(platform::readFile(file) == packedLevel(version), "version {} is trusted without {}", version,
            file.string());
  }
}

RoomChests roomChests() {
  const game::UIManager* screens = game::UIManager::Instance.get();
  const game::ChestPanelController* room = screens ? screens->chestRoom.get() : nullptr;
  // All fields stay 0 here, which beginChest takes as a room without keys.
  if (!room || !room->object().activeInHierarchy()) return {};
  RoomChests chests{.keys = room->currentkey, .count = room->chests.size()};
  for (std::size_t i = 0; i < room->chests.size(); ++i) {
    const game::ChestController& chest = *room->chests[i];
    if (!chest.object().activeInHierarchy()) continue;
    ++chests.shown;
    if (chest.canOpen) {
      ++chests.closed;
    } else {
      // The bit is the chest's index among all, hidden ones included, so it means the same chest
      // after a restart. Chests 0 and 3 open give 9.
      chests.open |= 1u << i;
    }
  }
  return chests;
}

void checkDownloadsAreComplete(Scenario& game) {
  // Once the versions agree, the check of the files below covers the version that was wanted.
  require(PrefsUtils::CurrentVersionLevel() == PrefsUtils::VersionLevel(), "the levels are not downloaded again");
  checkFilesAreWhole(game);
}

}  // namespace test::soak
