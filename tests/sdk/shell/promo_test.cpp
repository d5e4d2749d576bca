/*
 * Tests how promoted games are chosen, stored, shown and opened. The Rotation tests use the
 * choosing logic alone on in-memory preferences, with one-letter game names so that a sequence of
 * picks reads as a short string. The Promotion tests start the shell with a remote configuration
 * and a picture server, then place real tiles on a canvas. In both, turns and taps carry over from
 * step to step, so the steps within a test depend on their order.
 */
#include "engine/ui/canvas.hpp"
#include "platform/files.hpp"
#include "scenes/shell/promo_tiles.hpp"
#include "sdk/ads/core/ad_types.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/shell/promo/list_other_control.hpp"
#include "sdk/shell/promo/promo_places.hpp"
#include "sdk/shell/promo/promo_rotation.hpp"
#include "sdk/shell/shell_fixture.hpp"

namespace zuvizi::sdk {
namespace {

using engine::Object;
using test::Json;
using testing::Contains;
using testing::ElementsAre;
using Place = PromoRotation::Place;

constexpr const char* kPictures = "http://pictures.invalid/";

/// A capital letter has a horizontal picture too. The pictures of its slideshow are 1, 2 and 3 pixels wide.
Json gameData(char name) {
  Json game = {{"pkg", fmt::format("com.game.{}", name)},
               {"name", std::string(1, name)},
               {"appid", fmt::format("id.{}", name)},
               {"icon", fmt::format("{0}{1}/1,{0}{1}/2,{0}{1}/3", kPictures, name)},
               {"link", ""},
               {"des", ""}};
  // Upper case thus decides which games can fill a horizontal slot; the others lack that picture.
  if (std::isupper(name)) game["ad_h"] = fmt::format("{}{}/4", kPictures, name);
  return game;
}

// Builds new objects at each call, so a tap is recognised by the game's data and not by its
// pointer.
PromoGames gamesNamed(std::string_view names) {
  PromoGames games;
  for (const char name : names) games.push_back(readPromoGame(gameData(name)));
  return games;
}

// A missing game becomes "-", which keeps a failed pick visible in the sequence.
std::string namesOf(const PromoGames& games) {
  std::string names;
  for (const auto& game : games) names += game ? game->name : "-";
  return names;
}

class Rotation : public testing::Test {
 protected:
  void click(Place place, std::string_view names) {
    for (const auto& game : gamesNamed(names)) rotation.rememberClick(place, *game, 0);
  }

  // Calls the pick as many times as asked, in order, and each call may move the turn on.
  std::string turns(int count, const std::function<PromoGamePtr()>& pick) {
    PromoGames picked(count);
    std::ranges::generate(picked, pick);
    return namesOf(picked);
  }

  // Must stay above the rotation, which is constructed from it.
  platform::MemoryPreferences prefs;
  PromoRotation rotation{prefs};
};

TEST_F(Rotation, TheListIsRewrittenOnlyForANewGameOrAHigherVersion) {
  // Version 1 stores "ab". The same version with "a" brings no new game and is ignored. Version 0
  // is lower, but its "c" is new, so "cba" is taken. Version 2 is higher and may shorten the list
  // to "a".
  for (const auto& [version, remote, stored] :
       {std::tuple{1, "ab", "ab"}, {1, "a", "ab"}, {0, "cba", "cba"}, {2, "a", "a"}}) {
    rotation.adoptVersion(version);
    rotation.adoptGames(gamesNamed(remote));
    EXPECT_EQ(namesOf(rotation.storedGames().value()), stored);
  }
}

TEST_F(Rotation, TheStoredListIsEscapedJsonAndABadOneGivesNoGame) {
  // The value "abc" has three characters and is left out of the stored text, while the
  // four-character "abcd" is written as ad_v. The quote and the line break come out escaped.
  auto game = std::make_shared<PromoGameOb>(PromoGameOb{"a\"\n", "p", "i", "x,y", "abc", "abcd", "l", "d"});
  rotation.adoptGames({game});
  EXPECT_EQ(prefs.getString("cf_game_promo"),
            R"({"games":[{"name":"a\"\n","pkg":"p","appid":"i","icon":"x,y","link":"l","ad_v":"abcd","des":"d"}]})");

  for (const char* bad : {"", "{\"games\":[{", "[1,2,3,4,5,6]", R"({"games":7})", R"({"games":[7]})",
                          R"({"games":[{"pkg":"com.game.a"}]})"}) {
    prefs.setString("cf_game_promo", bad);
    EXPECT_FALSE(rotation.storedGames()) << bad;
    // An unreadable store counts as having no games, so "a" is new again each time round.
    EXPECT_TRUE(rotation.adoptGames(gamesNamed("a")));
  }
}

TEST_F(Rotation, TheButtonAndTheTilesPassOverTappedGames) {
  const auto pick = [&] { return rotation.pickForButton(gamesNamed("abcd")); };
  click(Place::Button, "b");
  // With b tapped the button goes a, c, d and back to a. The tiles keep a turn of their own and
  // start at a.
  EXPECT_EQ(turns(4, pick), "acda");
  EXPECT_EQ(namesOf(rotation.pickForTiles(gamesNamed("abcd"), 2)), "ac");
  // The tiles go on after c: first the untapped d, a and c, then the tapped b to fill the fourth
  // place.
  EXPECT_EQ(namesOf(rotation.pickForTiles(gamesNamed("abcd"), 4)), "dacb");

  click(Place::Button, "acd");
  // With all four tapped the button has nothing to offer, but the tiles accept tapped games and go
  // round from d.
  EXPECT_EQ(turns(1, pick), "-");
  EXPECT_EQ(namesOf(rotation.pickForTiles(gamesNamed("abcd"), 3)), "dab");
  EXPECT_EQ(namesOf(rotation.pickForTiles({}, 3)), "");
}

TEST_F(Rotation, NativeSlotsTakeOnlyGamesWithThePictureAndStartAfreshWhenAllAreTapped) {
  // The member pointer names the picture a game must have.
  const auto pick = [&] { return rotation.pickForNative(gamesNamed("ABcD"), &PromoGameOb::imgH); };
  EXPECT_EQ(turns(3, pick), "ABA") << "the turn of a game without the picture goes to the first";
  click(Place::Native, "AB");
  // With A and B tapped, D is the last untapped game with the picture. Once D is tapped too, the
  // taps are dropped and the turn starts at A.
  EXPECT_EQ(turns(1, pick), "D");
  click(Place::Native, "D");
  EXPECT_EQ(turns(2, pick), "AB");
  EXPECT_FALSE(rotation.pickForNative(gamesNamed("AB"), &PromoGameOb::imgV));
}

TEST_F(Rotation, TapsAreForgottenAfterADayAndMalformedOnesSkipped) {
  const std::string taps = ";old,999;junk;bad,soon;day,1000;far,-9223372036854775808x";
  prefs.setString("mem_game_promo_click", taps);
  // A day is 86,400,000 ms. Here "old" is exactly that age and stays, and the text is left
  // untouched, malformed entries included. One millisecond later "old" goes, the malformed entries
  // go with it, and "day" is now the one exactly a day old.
  rotation.forgetOldClicks(86'400'999);
  EXPECT_EQ(prefs.getString("mem_game_promo_click"), taps);
  rotation.forgetOldClicks(86'401'000);
  EXPECT_EQ(prefs.getString("mem_game_promo_click"), "day,1000");
}

class Promotion : public test::ShellFixture {
 protected:
  /// A start that fetches this configuration, with a server for the pictures.
  void launchWith(const Json& config) {
    // Set before the launch, because the start reads both. The value 2 marks the language and age
    // step as done, so its popups do not cover the tiles.
    setRemoteConfig(config);
    prefs.setInt("mem_show_langage", 2);
    launch([this](auto&) {
      hub().http.serve(kPictures, [](const platform::HttpRequest& request) {
        // The last digit of the address becomes the width of the picture, so a test can tell from
        // a texture which address it came from.
        return platform::HttpReply::answered(200, engine::encodePng(engine::Bitmap(request.url.back() - '0', 1)));
      });
    });
    run(2);
  }

  void launchWithGames(std::string_view names) {
    Json games = Json::array();
    for (const char name : names) games.push_back(gameData(name));
    launchWith({{"cf_game_promo_android", {{"ver", "1"}, {"games", games}}}});
  }

  // Gives the tested element a canvas of its own and returns that canvas, so that a test can hide
  // and show it.
  Object& place(Object& (*add)(Object&, const engine::ui::Placement&)) {
    const auto fill = [add](Object& root) {
      add(root.add<engine::ui::Canvas>().object(), engine::ui::at({}, {700, 220}));
    };
    Object& canvas = engine::instantiate({"Canvas", fill});
    run(0.1);
    return canvas;
  }

  void showAgain(Object& canvas) {
    canvas.hide();
    canvas.show();
    run(0.1);
  }

  // An empty result means that no tile was found; a tile without a game would add "-".
  static std::string shownGames() {
    PromoGames games;
    for (const PromoGame* tile : engine::findAll<PromoGame>()) games.push_back(tile->gameOb);
    return namesOf(games);
  }
};

TEST_F(Promotion, TheButtonKeepsItsGameForNinetySecondsAndATapOpensTheStore) {
  launchWithGames("abc");
  Object& canvas = place(scenes::addPromoButton);
  EXPECT_EQ(shownGames(), "a");
  EXPECT_EQ(calls("appsflyer", "recordCrossPromoteImpression").size(), 1);
  // After 89 seconds the game stays. Two more pass the limit of 90, and the next showing moves on
  // to b.
  clock().jump(89);
  showAgain(canvas);
  EXPECT_EQ(shownGames(), "a");
  clock().jump(2);
  showAgain(canvas);
  EXPECT_EQ(shownGames(), "b");

  click("gameOther");
  EXPECT_THAT(events(), Contains("click_promo"));
  // The attribution call takes the app id, while the store address is built from the package name.
  EXPECT_EQ(calls("appsflyer", "attributeAndOpenStore").at(0).args[0], "id.b");
  EXPECT_THAT(openedUrls(), ElementsAre("market://details?id=com.game.b"));
  EXPECT_FALSE(device().isAlowShowOpen);
  EXPECT_EQ(FIRhelper::Instance->getGamePromo()->name, "c");
}

TEST_F(Promotion, TheButtonWaitsForACachedIconAndPassesOverADamagedOne) {
  launchWithGames("ab");
  const std::string icon = DownLoadUtil::cachedFile(FIRhelper::Instance->getGamePromo()->getImg(0), kPictureData);
  // Without the file the button stays hidden.
  FileHandler::Delete(icon);
  Object& canvas = place(scenes::addPromoButton);
  EXPECT_EQ(shownGames(), "");

  // The file now exists but is no picture, so the button still has nothing to show.
  platform::writeFile(icon, "damaged");
  showAgain(canvas);
  EXPECT_EQ(shownGames(), "") << "a game that was never shown is not tried again before the button moves on";

  // A second rotation on the same preferences is enough to record the tap, since taps are kept
  // there. The fresh button then passes over a.
  PromoRotation(prefs).rememberClick(Place::Button, *gamesNamed("a")[0], 0);
  showAgain(place(scenes::addPromoButton));
  EXPECT_EQ(shownGames(), "b");
}

TEST_F(Promotion, TheGridMovesOnAtEachShowingAndHidesWhatItCannotFill) {
  launchWith(Json::object());
  place(scenes::addPromoGrid);
  EXPECT_TRUE(engine::ui::visibleTexts().empty());

  launchWithGames("ab");
  place(scenes::addPromoGrid);
  // Two games leave the third tile hidden instead of repeating one.
  EXPECT_EQ(shownGames(), "ab");

  launchWithGames("abcd");
  // The first showing takes a, b and c; the second goes on with d and wraps round to a and b.
  showAgain(place(scenes::addPromoGrid));
  EXPECT_EQ(shownGames(), "dab");
  EXPECT_TRUE(reachable("uiBt#2"));
}

TEST_F(Promotion, ASlideshowRestsOnItsLastPictureAndEndsWithItsGame) {
  launchWithGames("a");
  place(scenes::addPromoButton);
  PromoGame& tile = *engine::findFirst<PromoGame>();
  std::string widths;
  // The first two pictures pass within fractions of a second. The third is still there after the
  // wait of 3.3, and the next 0.45 brings the first one back.
  for (const double wait : {0.1, 0.3, 0.3, 3.3, 0.45}) {
    run(wait);
    widths += std::to_string(tile.uiImg->sprite->texture->width);
  }
  EXPECT_EQ(widths, "12331");

  tile.show();
  // Changing the game must end the running slideshow, or a late picture of a would land on the
  // tile of b.
  tile.intitGame(gamesNamed("b")[0]);
  run(5);
  EXPECT_EQ(tile.uiImg->sprite, tile.spDefault) << "the first game's picture came too late";

  tile.show();
  // Hiding must end it as well; a slideshow still running must not bring the tile back.
  tile.object().hide();
  run(1);
  EXPECT_FALSE(tile.object().activeSelf());
}

TEST_F(Promotion, NativeSlotsKeepTheirGameOnlyInTheFirstTenSeconds) {
  launchWithGames("AB");
  PromoGames picked;
  // The calls come at 0, 9, 11 and 11 seconds. The first two share A. After ten seconds each call
  // moves on, so the last two give B and A with no time between them.
  for (const int seconds : {0, 9, 2, 0}) {
    clock().jump(seconds);
    picked.push_back(FIRhelper::Instance->getGame4Native(MyAdNativeOrient::Horizontal));
  }
  EXPECT_EQ(namesOf(picked), "AABA");
  FIRhelper::Instance->onclickNativePromo(picked.back());
  EXPECT_EQ(FIRhelper::Instance->gameNtPromoCurr->name, "B");
  EXPECT_THAT(events(), Contains("click_promont"));
}

TEST_F(Promotion, TheStripCentresAFewItemsAndReusesThem) {
  launchWith(Json::object());
  place(scenes::addOtherGamesStrip);
  std::vector<OtherGamePtr> games;
  for (const std::string name : {"1", "2", "3", "4"}) {
    games.push_back(
        std::make_shared<OtherGameModel>(OtherGameModel{kPictures + name, "https://game.invalid/" + name, name}));
  }
  ListOtherControl& strip = *ListOtherControl::Instance;
  strip.show(games);
  EXPECT_EQ(strip.container->size.x, 960);
  // The second list is shorter and in another order. Text, picture and tap must all follow the new
  // game: the first item now has the picture 4 pixels wide and opens the address of game 4.
  strip.show({games[3], games[2]});
  run(0.1);
  EXPECT_THAT(engine::ui::visibleTexts(), ElementsAre("4", "3"));
  EXPECT_EQ(games[3]->uiItem->object().localPosition.x, 130);
  EXPECT_EQ(engine::findFirst<ItemOtherGameControl>()->avatarImage->sprite->texture->width, 4);
  click("onclick#0");
  EXPECT_THAT(openedUrls(), ElementsAre("https://game.invalid/4"));
}

TEST_F(Promotion, TheMoreGamesListTakesOnlyANewerWholeListAndSkipsBadEntries) {
  const auto list = [](int id, const Json& isStatic, const std::string& name) {
    const Json game = {{"name", name},         {"icon", kPictures + std::string("1")},        {"gameId", "g"},
                       {"isStatic", isStatic}, {"playAbleAds", kPictures + std::string("2")}, {"linkStore", ""}};
    return Json{{"cf_more_game_android", {{"id", id}, {"games", {game}}}}};
  };
  const std::string stored = fmt::format("name:first,icon:{0}1,gid:g,play:0,stic:1,ads:{0}2", kPictures);
  // The second list repeats id 1 and is ignored. The third has a newer id, but its isStatic is
  // text instead of a number, so the whole list is refused and the stored id stays 1.
  for (const Json& config : {list(1, 1, "first"), list(1, 1, "same id"), list(2, "1", "text for a number")}) {
    launchWith(config);
    EXPECT_EQ(prefs.getString("my_more_game_data_mem"), stored);
    EXPECT_EQ(prefs.getInt("my_more_game_id_mem"), 1);
  }
  EXPECT_TRUE(FileHandler::isExist(DownLoadUtil::cachedFile(kPictures + std::string("2"), kPictureData)));

  // Entries are separated by semicolons. The first lacks most fields and the second has "no" for a
  // number; both are skipped without losing the good one behind them.
  prefs.setString("my_more_game_data_mem", "name:a,icon:long enough;name:x,play:no,icon:,gid:,stic:0;" + stored);
  launchWith(Json::object());
  ASSERT_EQ(shell().listMoreGame.size(), 1);
  EXPECT_EQ(shell().listMoreGame[0].ToString(), stored);
}

}  // namespace
}  // namespace zuvizi::sdk
