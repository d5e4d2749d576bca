// The daily level, from the name to the ranking, against the stand-in and against servers good and bad.
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/ranking/player_list.hpp"
#include "game/screens/ui_manager.hpp"
#include "platform/files.hpp"
#include "play/daily_player.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "support/loopback_server.hpp"

namespace test {
namespace {

using namespace game;
using Reply = LoopbackServer::Reply;
using testing::Contains;
using testing::ElementsAre;

/// For two tubes and three moves.
constexpr int kShortWinPoints = 2 * 1000 + 197 * 200;
// In seconds, the unit of the clock's jumps.
constexpr double kDay = 24 * 60 * 60;

Reply replyWith(const Json& body) { return {.body = platform::dumpJson(body)}; }

// Takes a test from a prepared board to the ranking and reads back what the list shows and what
// was sent. Settings, options and serve come before enter, which boots the game; the static
// accessors need the running game's UIManager. A test that never calls serve plays against the
// in-process leaderboard.
class Daily : public GameTest {
 protected:
  static DailyLevel& daily() { return *UIManager::Instance->dailyLevel; }
  static PlayerList& list() { return *daily().PlayerList; }
  // Ranks count from 1 and the list's indices from 0, so rank 1 asks for index 0.
  static PlayerInfomation& row(int rank) { return list().SpawnPlayerInfo(rank - 1); }
  static std::string background(int rank) { return row(rank).BGRank->sprite->name; }

  /// Every endpoint answers with this.
  void serve(const Reply& reply) {
    // The reply is captured by copy, because the handler outlives this call and its argument.
    server.emplace([reply](const auto&) { return reply; });
    setSetting("leaderboard_url", server->url());
  }
  // Needs serve to have run, since it changes the handler of the server made there. The address
  // stays, so the running game gets the new answer at its next request.
  void answerWith(const Reply& reply) {
    server->setHandler([reply](const auto&) { return reply; });
  }

  /// Into a daily level, by default one that three pours win.
  void enter(const std::string& acceptedName = {}, const Tubes& tubes = {{1, 1, 1, 2}, {2, 2, 2, 1}, {}, {}}) {
    // Each list of slots becomes one tube, with the last slot on top. The file and the prefs have
    // to be in place before boot.
    LevelData level;
    for (const Slots& slots : tubes) level.data.push_back({slots});
    platform::writeFile(data / "Level_2_Daily/Level_1.txt", levelFileText(level));
    prepareDaily(*this, acceptedName);
    boot();
    enterLevel(*this);
    openDaily(*this);
  }

  void submitName(const std::string& name) {
    waitFor("btn_Oke");
    driver().type(name);
    tap("btn_Oke");
  }

  // Solves the default board: the 2 on tube 0 goes to tube 2, the 1 on tube 1 completes tube 0,
  // and the parked 2 completes tube 1. Wasted moves carry that 2 to and fro between tubes 2 and 3,
  // so win(2) takes five moves and scores less than win().
  void win(int wastedMoves = 0) {
    pour(*this, 0, 2);
    int spare = 2;
    // 5 - spare swaps 2 and 3, so the last pour finds the parked 2 after an odd number of moves as
    // well.
    for (int move = 0; move < wastedMoves; ++move) pour(*this, spare, 5 - spare), spare = 5 - spare;
    pour(*this, 1, 0);
    pour(*this, spare, 1);
  }

  void watchRanking() {
    waitFor("BtnWorld");
    // The list cannot be dragged during the climb, so being draggable marks its end. A failed
    // ASSERT leaves just this helper, and the test goes on after it.
    ASSERT_TRUE(runUntil([] { return list().scrollView->draggable; }));
    run(1);
  }

  void replay() {
    tap("BtnBack");
    waitAndTap("buttonRePlay");
  }

  /// Each row that exists is where its rank belongs, and shows the entry of that rank.
  static void expectRowsInOrder() {
    for (const PlayerInfomation* shown : list().RootSpawn->allInChildren<PlayerInfomation>()) {
      const int rank = std::stoi(shown->txtRank->text);
      EXPECT_EQ(shown->txtName->text, list().entries().at(rank - 1).name);
      // Rank 1 lies at height 0 and lower ranks at negative heights: rank 3 at -2 times the
      // distance.
      EXPECT_FLOAT_EQ(shown->object().localPosition.y, -list().distance * float(rank - 1)) << rank;
      EXPECT_EQ(shown->object().localScale.x, 1);
    }
    // Ties pass, because is_sorted fails only where an entry has strictly more points than the one
    // before it.
    EXPECT_TRUE(std::ranges::is_sorted(list().entries(), std::greater(), &Myapi::Info::point));
  }

  /// The queries that reached the leaderboard's submission, by the loopback server or by the in-process one.
  std::vector<std::string> submissions() {
    std::vector<std::string> sent;
    if (server) {
      for (const auto& request : server->requests()) {
        // 14 is the length of "/api/savedata?", so what is kept is the query alone.
        if (request.target.starts_with("/api/savedata?")) sent.push_back(request.target.substr(14));
      }
      return sent;
    }
    // Here the recorded call holds a full URL, so the path is searched for instead of being
    // expected at the start.
    for (const Call& call : calls("http")) {
      const std::string url = call.args.at(0);
      if (const auto query = url.find("/api/savedata?"); query != url.npos) sent.push_back(url.substr(query + 14));
    }
    return sent;
  }

  // Empty until serve is called, which is also how submissions knows where to look.
  std::optional<LoopbackServer> server;
};

TEST_F(Daily, ANewPlayerFollowsTheHintToTheTopAndIsStillThereAfterARestart) {
  prepareLevel(*this, 11);
  setPref("isShowRankTut", 1);
  boot();
  waitAndTap("_newmode");
  run(4);
  // While the hint is up no tube is on offer as a control, but the daily button can still be
  // tapped.
  EXPECT_EQ(driver().controlNames().find("Tube"), std::string::npos);
  openDaily(*this);
  submitName("Robin");
  waitFor("buttonShowRank");
  winLevel(*this);
  const int points = LevelManager::Instance->PointThisLevel;
  watchRanking();

  std::set<std::string> names;
  for (const Myapi::Info& entry : list().entries()) names.insert(entry.name);
  // The set folds equal names, so 150 in it means that the made-up players do not repeat.
  EXPECT_EQ(names.size(), 150u);
  EXPECT_EQ(row(1).txtName->text, "Robin");
  EXPECT_EQ(list().pinnedRow->txtRank->text, "1");
  EXPECT_FALSE(list().pinnedRow->rank150->activeSelf());
  EXPECT_THAT((std::array{background(1), background(2), background(3), background(4)}),
              ElementsAre("Bg_vang", "Bg_bac", "Bg_dong", "Bg_bt"));
  expectRowsInOrder();
  EXPECT_THAT(events(), Contains("complete_daily_level_1"));

  restart();
  enterLevel(*this);
  openDaily(*this);
  tap("buttonShowRank");
  watchRanking();
  EXPECT_EQ(row(1).txtPoint->text, std::to_string(points));
  // Right after the win this row had the background of the first place; loaded anew, it has the
  // player's own.
  EXPECT_EQ(background(1), "Bg_player");
  tap("BtnBack");
  // This ranking was opened from a running level and not by a win, so going back offers a restart
  // and no replay.
  EXPECT_TRUE(has("buttonRestart"));
  EXPECT_FALSE(has("buttonRePlay"));
}

TEST_F(Daily, TheServerGetsExactlyThreeRequestsWithTheNameUnchanged) {
  // Percent encoding works on UTF-8 bytes: ë becomes two escapes and the emoji four. The ampersand
  // has to be escaped too, or it would end the parameter.
  const std::string name = "Zoë & \"Бо\" 🍹", sent = "Zo%C3%AB%20%26%20%22%D0%91%D0%BE%22%20%F0%9F%8D%B9";
  serve(replyWith(leaderboardPage(37, 45'000, 1000)));
  enter();
  submitName(name);
  waitFor("buttonShowRank");
  win();
  watchRanking();

  std::vector<std::string> requests;
  for (const auto& request : server->requests())
    requests.push_back(request.method + " " + request.target + request.body);
  // ElementsAre fixes the number and the order of the requests. The 41400 points are 2 × 1000 for
  // the tubes plus 197 × 200 for three moves, and time_completed carries the 2000 of the tubes.
  EXPECT_THAT(requests, ElementsAre("POST /api/dailyleaderboard?page=1",
                                    testing::StartsWith("POST /api/login?name=" + sent + "&install="),
                                    "POST /api/savedata?userid=" + sent + "&name=" + sent +
                                        "&platform=Linux&country=us&number_steps=3&time_completed=2000&point=41400"));
  // Four rows, from 45,000 down to 42,000, stay ahead of 41,400, and the next has 41,000.
  EXPECT_EQ(row(5).txtName->text, name);
  EXPECT_EQ(background(5), "Bg_player");
  expectRowsInOrder();
}

// The shorter pour lands first, and the win that it brings finds the other tube already sorted.
TEST_F(Daily, OverlappingLastPoursSubmitOnceTheTotalThatIsKeptAndLeaveItOnTheLabel) {
  serve(replyWith(leaderboardPage(37, 45'000, 1000)));
  enter("Robin");
  pour(*this, 0, 2);
  pour(*this, 1, 3);
  // Unlike pour, startPour does not wait for the end, so the two last pours are under way
  // together.
  startPour(*this, 3, 0);
  startPour(*this, 2, 1);
  watchRanking();
  EXPECT_EQ(log.count("Push done"), 1);
  EXPECT_EQ(PrefsUtils::Timers(), 2000);
  const std::vector<std::string> submitted = submissions();
  ASSERT_FALSE(submitted.empty());
  EXPECT_THAT(submitted.front(), testing::HasSubstr("&time_completed=2000&"));
  // Four moves were made here, which gives 2000 + 196 × 200.
  EXPECT_EQ(daily().TxtTimers->text, "41200");
}

TEST_F(Daily, AResultWonOfflineGoesOutOnceWhenTheConnectionIsBackAndTheBetterOfTheDayIsKept) {
  enter("Robin");
  setOnline(false);
  win();
  const int best = LevelManager::Instance->PointThisLevel;
  watchRanking();
  replay();
  // Five moves score less than the three of the first win, so the stored result must stay as it
  // is.
  win(2);
  watchRanking();
  run(30);
  EXPECT_THAT(submissions(), ElementsAre());

  setOnline(true);
  run(40);
  // The three steps show that the first win was the one sent, and the single element that the
  // second never was.
  ASSERT_THAT(submissions(),
              ElementsAre(testing::EndsWith("&number_steps=3&time_completed=2000&point=" + std::to_string(best))));
  restart();
  run(40);
  enterLevel(*this);
  openDaily(*this);
  tap("buttonShowRank");
  watchRanking();
  EXPECT_EQ(row(1).txtName->text, "Robin");
  EXPECT_EQ(row(1).txtPoint->text, std::to_string(best));
  // The calls from before the restart still count, so one means that nothing was sent again.
  EXPECT_EQ(submissions().size(), 1u);
}

TEST_F(Daily, AResultLeftHangingAtARestartGoesOutAtTheNextStartAndNoMore) {
  serve(replyWith(leaderboardPage(40, 60'000, 100)));
  answerWith({.hang = true});
  // Nothing answers the submission, so a short patience lets it fail soon. It is an option of the
  // boot and must be set before enter.
  options.httpPatience = std::chrono::milliseconds(20);
  enter("Robin");
  win();
  watchRanking();
  ASSERT_EQ(submissions().size(), 1u);

  answerWith(replyWith(leaderboardPage(40, 60'000, 100)));
  restart();
  run(5);
  // The same query twice: the restarted game sends the stored result and does not build a new one.
  EXPECT_THAT(submissions(), ElementsAre(submissions().at(0), submissions().at(0)));
  restart();
  // Longer than the 20 s after which a failed result is first tried again, so a result still
  // waiting would show up.
  run(40);
  EXPECT_EQ(submissions().size(), 2u);
}

TEST_F(Daily, AResultThatTheServerFailedIsTriedAgainLessAndLessOftenUntilItIsConfirmed) {
  serve({.status = 500});
  enter("Robin");
  win();
  watchRanking();
  // The gaps double from 20 to 40 to 80 s. The next is 160 s, which puts the fifth try at 300 s,
  // within the second run below.
  run(140);
  EXPECT_EQ(submissions().size(), 4u) << "at 0, 20, 60 and 140 s from the win";

  answerWith(replyWith(leaderboardPage(40, 60'000, 100)));
  run(160);
  EXPECT_EQ(submissions().size(), 5u);
  EXPECT_EQ(log.count("Push done"), 1);
  // After 160 s the next gap would be 320 s, so 400 s are enough to show that the tries have
  // ended.
  run(400);
  EXPECT_EQ(submissions().size(), 5u);
}

TEST_F(Daily, AResultThatWaitsIntoTheNextDayIsNotSentForIt) {
  enter("Robin");
  setOnline(false);
  win();
  watchRanking();
  // The day has to change while the game is offline, or the result would go out on its own day.
  clock().jump(kDay);
  setOnline(true);
  run(40);
  EXPECT_THAT(submissions(), ElementsAre());
  EXPECT_TRUE(log.contains("The daily result of an earlier day is not sent"));
}

// Won at 00:20 and kept offline, then the clock goes back an hour, over midnight: the day is not over.
TEST_F(Daily, AResultKeptOfflineIsStillSentWhenTheClockGoesBackOverMidnight) {
  options.startMillis = platform::DateTime{2027, 3, 2, 0, 20}.toMillis();
  enter("Robin");
  setOnline(false);
  win();
  const int best = LevelManager::Instance->PointThisLevel;
  watchRanking();
  // 00:20 on 2 March becomes 23:20 on 1 March, so the stored day now lies ahead of the clock's.
  clock().jump(-3600);
  setOnline(true);
  run(40);
  EXPECT_THAT(submissions(), ElementsAre(testing::EndsWith("&point=" + std::to_string(best))));
  EXPECT_FALSE(log.contains("The daily result of an earlier day is not sent"));
}

// What another version or a tool left there is told once, left as it is, and costs nothing more: the next win's
// result and the next approved name take its place.
TEST_F(Daily, AStoredResultOrListOfNamesThatCannotBeReadIsToldOnceAndGivesWayToWhatComesNext) {
  const std::string huge = "{\"day\":\"" + std::string(10 << 20, '7') + "\"}";
  // Text cut short, an array in place of an object, an object whose day is no date, and ten
  // megabytes of digits.
  const std::vector<std::string> unreadable = {"{", R"([1,2])", R"({"day":"today","point":5,"query":"q"})", huge};
  // Each pass ends in a win, and without fill no interstitial comes between it and the ranking.
  setSetting("ads", "nofill");
  for (const std::string& held : unreadable) {
    // Comparing addresses finds the first pass, which has no game to stop yet. That works because
    // the loop holds a reference and not a copy.
    if (&held != &unreadable.front()) stop();
    setPref("DailyResultToSend", held);
    setPref("ApprovedNames", std::string("{\"Robin\":1}"));
    if (&held == &unreadable.front()) {
      enter();
    } else {
      // The pass before had its name accepted, so the panel has to be asked for again.
      setPref(PrefsUtils::IsEnterName.key, 1);
      boot();
      enterLevel(*this);
      openDaily(*this);
    }
    run(5);
    // The log line is matched by the start of the value, as the huge one would be unwieldy; a
    // shorter value is taken whole.
    const std::string shown = held.substr(0, 12);
    EXPECT_EQ(log.count("\"DailyResultToSend\" ('" + shown), 1) << shown;
    EXPECT_EQ(std::get<std::string>(*prefs().find("DailyResultToSend")), held) << "left as it was";
    submitName("Robin");
    waitFor("buttonShowRank");
    EXPECT_EQ(log.count("\"ApprovedNames\" ('{\"Robin\":1}')"), 1);
    EXPECT_EQ(prefs().getString("ApprovedNames"), R"(["Robin"])");
    // Submissions add up over the passes, so the new one is counted against those before it.
    const std::size_t before = submissions().size();
    win();
    watchRanking();
    EXPECT_EQ(submissions().size(), before + 1) << shown;
    EXPECT_EQ(prefs().getString("DailyResultToSend"), "") << "sent and confirmed";
    EXPECT_EQ(log.count("\"DailyResultToSend\" ('" + shown), 1) << shown;
    // Lets the next pass count its messages from zero.
    log.clear();
  }
}

TEST_F(Daily, ANameCountsOnlyOnceTheServerHasAcceptedThatVeryTry) {
  serve(replyWith(leaderboardPage(10, 9000, 100)));
  setPref("PlayerName", std::string("P3"));  // Refused in an earlier run.
  enter();
  // The page has a row named P3, but the stored name was never accepted, so that row is not taken
  // for the player's.
  EXPECT_EQ(list().myRank, 0);
  // Besides closing the message, checks that a name is still being asked for after the failed try.
  const auto dismiss = [this](const char* message) {
    waitFor("BtnOke");
    EXPECT_TRUE(shows(message)) << message;
    EXPECT_TRUE(PrefsUtils::IsEnterName());
    tap("BtnOke");
  };

  waitAndTap("btn_Close");
  dismiss("No name yet");
  answerWith(replyWith({{"status", 0}}));
  submitName("P3");
  dismiss("Name taken");
  setOnline(false);
  submitName("P4");
  dismiss("No connection");
  setOnline(true);
  // The page and the login of P3. The try with P4 was made offline and did not reach the server.
  EXPECT_EQ(server->requests().size(), 2u);

  // An approval that the player walks out on must not serve the next name.
  answerWith(replyWith({{"status", 1}}));
  submitName("P5");
  tap("buttonBack");
  openDaily(*this);
  answerWith({.status = 500});
  submitName("P6");
  dismiss("No connection");

  answerWith(replyWith({{"status", 1}}));
  submitName("P7");
  // Typed while the answer for P7 is on its way. That approval must count for P7 and not for what
  // stands in the field when it arrives.
  driver().type("P8");
  driver().pressKey(platform::Key::Enter);
  waitFor("buttonShowRank");
  EXPECT_EQ(PrefsUtils::PlayerName(), "P7");
  EXPECT_EQ(PrefsUtils::PlayerID(), "P7");
  // The list still comes from the ten rows served at the start, where P7 is seventh.
  EXPECT_EQ(list().myRank, 7);
}

struct WayOut {
  const char* name;
  double wait;  ///< From the tap on OK.
  bool restarts;
};
// GoogleTest finds this by argument-dependent lookup, so it belongs in the type's namespace.
// PrintToStringParamName makes the text part of the test's name, which allows only letters, digits
// and underscores.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class DailyNameKept : public Daily, public testing::WithParamInterface<WayOut> {};

// The server keeps the name as soon as it answers, whether or not the game hears the answer.
TEST_P(DailyNameKept, ANameThatTheServerGaveIsThePlayersWhenAskedForAgain) {
  enter();
  submitName("Robin");
  // Half a second lets the answer arrive before the player leaves; with 0 the restart comes first.
  run(GetParam().wait);
  if (GetParam().restarts) {
    restart();
    enterLevel(*this);
  } else {
    tap("buttonBack");
  }
  openDaily(*this);
  submitName("Robin");
  run(3.5);
  EXPECT_FALSE(shows("Name taken"));
  EXPECT_FALSE(PrefsUtils::IsEnterName());
  waitFor("buttonShowRank");
  EXPECT_EQ(PrefsUtils::PlayerID(), "Robin");

  // Another install, which shares only the in-process server's file, asks in vain.
  stop();
  setPref("mem_leaderboard_install", std::string("another"));
  // Names approved earlier are remembered here and would be taken without asking, so the list is
  // emptied to send the question to the server.
  setPref("ApprovedNames", std::string());
  setPref(PrefsUtils::IsEnterName.key, 1);
  boot();
  enterLevel(*this);
  openDaily(*this);
  submitName("Robin");
  run(3.5);
  EXPECT_TRUE(shows("Name taken"));
}

INSTANTIATE_TEST_SUITE_P(, DailyNameKept,
                         testing::Values(WayOut{"Back", 0.5, false}, WayOut{"Restart", 0.5, true},
                                         WayOut{"RestartBeforeTheAnswer", 0, true}),
                         testing::PrintToStringParamName());

TEST_F(Daily, ANameThatTheServerGaveStaysThePlayersWhenTheServerKnowsNoInstalls) {
  serve(replyWith({{"status", 1}}));
  enter();
  submitName("Robin");
  run(0.5);
  tap("buttonBack");
  // From here on the server refuses whatever name it is asked for, Robin included, so Robin can
  // pass only by the game's own memory.
  answerWith(replyWith({{"status", 0}}));
  openDaily(*this);
  submitName("Robyn");
  waitFor("BtnOke", 3.5);
  tap("BtnOke");
  submitName("Robin");
  waitFor("buttonShowRank", 3.5);
  EXPECT_FALSE(PrefsUtils::IsEnterName());
  // The second try with Robin sent nothing, and the refusal of Robyn in between did not wipe the
  // memory.
  EXPECT_EQ(server->requests().size(), 3u) << "the page and a login for each new name";
}

TEST_F(Daily, AMadeUpNamesakeIsNotThePlayer) {
  enter("MintyMara");
  // Asserted first, since the rank of 0 would prove nothing if the list had no such name.
  ASSERT_THAT(list().entries(), Contains(testing::Field(&Myapi::Info::name, "MintyMara")));
  EXPECT_EQ(list().myRank, 0);
}

// One row of the outcome table. A rank of 0 means that the player gets no place in the list, and
// the points are those expected in the pinned row.
struct Placing {
  const char* name;
  const char* player;
  int rows, bestPoints;
  int rank, points;
  const char* logLine;
};
void PrintTo(const Placing& placing, std::ostream* out) { *out << placing.name; }

class DailyPlacing : public Daily, public testing::WithParamInterface<Placing> {};

// The rows are 100 points apart, and the ranks that the server states are nonsense.
TEST_P(DailyPlacing, TheRowAndThePinnedRowShowTheOutcome) {
  const Placing& placing = GetParam();
  Json page = leaderboardPage(placing.rows, placing.bestPoints, 100);
  // Ranks must come from the order of the points, so the stated ones are made useless.
  for (Json& entry : page["data"]) entry["top"] = -7;
  // An entry that is null must be skipped without moving the ranks of the rows behind it.
  page["data"].insert(page["data"].begin(), Json());
  serve(replyWith(page));
  enter(placing.player);
  const int objects = driver().takeStats().objects;
  win();
  watchRanking();

  EXPECT_TRUE(log.contains(placing.logLine));
  EXPECT_EQ(list().myRank, placing.rank);
  const PlayerInfomation& pinned = *list().pinnedRow;
  // The pinned row states ranks up to 150. Beyond that, as for 501 or no place, it shows 150
  // together with its extra mark.
  const bool beyond = placing.rank == 0 || placing.rank > 150;
  EXPECT_EQ(pinned.rank150->activeSelf(), beyond);
  EXPECT_EQ(pinned.txtRank->text, std::to_string(beyond ? 150 : placing.rank));
  EXPECT_EQ(pinned.txtPoint->text, std::to_string(placing.points));
  if (placing.rank > 0) {
    EXPECT_EQ(row(placing.rank).txtPoint->text, std::to_string(placing.points));
    // Once in the player's row and once in the pinned row.
    EXPECT_EQ(std::ranges::count(driver().texts(), placing.player), 2) << "the row is in view";
  }
  expectRowsInOrder();
  // With ten thousand entries this holds only if most of them have no row object of their own.
  EXPECT_LT(driver().takeStats().objects, objects + 500);
}

// A win behind equal points takes the place after them. For Climbs the list starts at 42,450, so
// rank 11 has 41,450 and stays ahead of 41,400, while rank 12 has 41,350 and gives way. For
// BeatsOnlyThoseBelow150 rank 150 has exactly 41,400, and the player falls outside.
constexpr Placing kPlacings[] = {
    {"Climbs", "P20", 40, kShortWinPoints + 1050, 12, kShortWinPoints, "new rank1 = 12"},
    {"BetterAtTheSamePlace", "P12", 40, kShortWinPoints + 1050, 12, kShortWinPoints, "new rank1 = 12"},
    {"NoBetter", "P30", 40, 60'000, 30, 57'100, "new rank2 = 0"},
    {"EntersBehindATie", "Robin", 40, kShortWinPoints + 100, 3, kShortWinPoints, "new rank3 = 3"},
    {"EntersLast", "Robin", 150, kShortWinPoints + 14'850, 150, kShortWinPoints, "new rank3 = 150"},
    {"BeatsOnlyThoseBelow150", "Robin", 200, kShortWinPoints + 14'900, 0, kShortWinPoints, "new rank > 150 "},
    {"ClimbsInTenThousand", "P9000", 10'000, kShortWinPoints + 49'950, 501, kShortWinPoints, "new rank1 = 501"},
};
INSTANTIATE_TEST_SUITE_P(, DailyPlacing, testing::ValuesIn(kPlacings), testing::PrintToStringParamName());

struct BadServer {
  const char* name;
  // For Hangs the reply is present but never sent, unlike the empty optional, where nothing
  // listens.
  std::optional<Reply> reply;  ///< Nothing: it is down.
};
void PrintTo(const BadServer& server, std::ostream* out) { *out << server.name; }

class DailyBadServer : public Daily, public testing::WithParamInterface<BadServer> {};

TEST_P(DailyBadServer, ThePlayerIsNeverStranded) {
  GetParam().reply ? serve(*GetParam().reply) : setSetting("leaderboard_url", LoopbackServer::deadUrl());
  // Only the hanging server makes the patience run out, so it is cut to 20 ms there.
  options.httpPatience = std::chrono::milliseconds(GetParam().reply && GetParam().reply->hang ? 20 : 5000);
  enter();
  submitName("Robin");
  waitFor("BtnOke", 3.5);
  EXPECT_TRUE(PrefsUtils::IsEnterName());
  tap("buttonBack");
  waitFor("Tube0");

  // None of these servers accepts a name, so the step is passed by hand to reach the win.
  PrefsUtils::IsEnterName.set(false);
  restart();
  enterLevel(*this);
  openDaily(*this);
  win();
  watchRanking();
  // With no usable page the game falls back to a list of its own, as long as the ranking shows.
  EXPECT_EQ(list().entries().size(), 150u);
  EXPECT_EQ(row(1).txtName->text, "Robin");
  replay();
  EXPECT_TRUE(has("Tube0"));
}

INSTANTIATE_TEST_SUITE_P(, DailyBadServer,
                         testing::Values(BadServer{"Down", {}}, BadServer{"Hangs", Reply{.hang = true}},
                                         BadServer{"Fails", Reply{.status = 500}},
                                         BadServer{"Garbage", Reply{.body = "<h1>\xff{"}},
                                         BadServer{"NoRows", Reply{.body = R"({"data":[]})"}}),
                         testing::PrintToStringParamName());

TEST_F(Daily, TheClimbingRowShowsItsNewRankAsItGrowsAndThenCountsDownToIt) {
  serve(replyWith(leaderboardPage(40, kShortWinPoints + 1050, 100)));
  enter("P20");
  win();
  // The list stops being draggable when the climb begins.
  ASSERT_TRUE(runUntil([] { return !list().scrollView->draggable; }));
  const PlayerInfomation& climber = row(20);
  ASSERT_TRUE(runUntil([&] { return climber.object().localScale.x > 1.01f; }));
  // It grows first, still at its old height but already with the new rank.
  EXPECT_EQ(climber.object().localPosition.y, list().heightOfRank(20));
  EXPECT_EQ(climber.txtRank->text, "12");

  // Heights are negative and rise towards rank 1, so a greater y means that the row has passed
  // rank 19. The number now runs from 20 down to 12.
  ASSERT_TRUE(runUntil([&] { return climber.object().localPosition.y > list().heightOfRank(19); }));
  EXPECT_THAT(std::stoi(climber.txtRank->text), testing::AllOf(testing::Gt(12), testing::Lt(20)));
  watchRanking();
  EXPECT_EQ(climber.txtRank->text, "12");
}

TEST_F(Daily, ARowShowsItsFlagWhateverTheCaseOfItsCountry) {
  Json page = leaderboardPage(40, 60'000, 100);
  page["data"][0]["country"] = "VN";
  page["data"][1]["country"] = "vn";
  serve(replyWith(page));
  enter("Robin");
  EXPECT_EQ(row(1).Flag->sprite->name, "vn");
  EXPECT_EQ(row(2).Flag->sprite, row(1).Flag->sprite);
}

TEST_F(Daily, ALateReplyLeavesTheListAlone) {
  serve({.status = 500});
  enter("Robin");
  // The failed first request has already left a made-up list, which the good reply must not
  // replace halfway.
  const std::vector<Myapi::Info> before = list().entries();
  answerWith(replyWith(leaderboardPage(3, 100, 1)));
  list().AddListPlayer();
  run(3);
  EXPECT_EQ(server->requests().size(), 2u);
  EXPECT_EQ(list().entries(), before);
}

TEST_F(Daily, ASecondWinDuringTheClimbStartsFromItsEnd) {
  serve(replyWith(leaderboardPage(150, kShortWinPoints + 450, 100)));
  enter("P150");
  win(2);
  // Waits just for the ranking to open and not for the climb to end, so the replay cuts into it.
  waitFor("BtnWorld");
  replay();
  run(11);  // A replay's clocks wait for its first tap.
  EXPECT_EQ(LevelManager::Instance->tubes[0]->currentPoint, 1000);
  // Five moves give 2000 + 195 × 200 = 41,000 points. Rank 9 has 41,050, so the player comes tenth
  // though the climb was cut short.
  EXPECT_EQ(list().myRank, 10);

  restart();
  enterLevel(*this);
  openDaily(*this);
  win(2);
  waitFor("BtnWorld");
  replay();
  win();
  EXPECT_TRUE(log.contains("my rank 9"));
  watchRanking();
  // Three moves give 41,400. Rank 5 has 41,450 and stays ahead.
  EXPECT_EQ(row(6).txtName->text, "P150");
  expectRowsInOrder();
}

TEST_F(Daily, BackDuringTheResultKeepsTheRankingOffTheNormalLevelAndKeepsThePlace) {
  enter("Robin");
  win();
  tap("buttonBack");
  // Time enough for a ranking that was still pending to open over the normal level.
  run(6);
  EXPECT_TRUE(has("Tube0") && has("shopBtn"));
  EXPECT_FALSE(PrefsUtils::IsPlayDailyLevel());

  openDaily(*this);
  tap("buttonShowRank");
  watchRanking();
  EXPECT_EQ(row(1).txtName->text, "Robin");
}

// The last pour comes a long way, and back is tapped once it has sorted the board.
TEST_F(Daily, BackAsTheLastPourSortsTheBoardLetsTheRunEnd) {
  enter("Robin", {{2, 2, 2, 1}, {1, 1, 1, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {}});
  // Tube 5 takes the 2, tube 1 is then completed with the 1 of tube 0, and the three 2s left in
  // tube 0 go the long way to tube 5.
  pour(*this, 1, 5);
  pour(*this, 0, 1);
  startPour(*this, 0, 5);
  ASSERT_TRUE(runUntil([] { return isSorted(shownTubes()[5]); }));
  // The slots are already sorted while the pour still runs, and this gap is where the tap has to
  // fall.
  ASSERT_TRUE(viewBoard().busy);
  tap("buttonBack");
  watchRanking();
  EXPECT_EQ(log.count("Push done"), 1);
}

// Only a tube that a pour completes earns its points, whichever check finds it complete first.
TEST_F(Daily, ATubeSortedFromTheStartEarnsNoPoints) {
  serve(replyWith(leaderboardPage(37, 45'000, 1000)));
  enter("Robin", {{3, 3, 3, 3}, {1, 1, 1, 2}, {2, 2, 2, 1}, {}, {}});
  pour(*this, 1, 3);
  // Tube 0 was complete before the first pour, and the check after that pour must not credit it.
  EXPECT_EQ(PrefsUtils::Timers(), 0);
  pour(*this, 2, 1);
  pour(*this, 3, 2);
  watchRanking();
  EXPECT_EQ(PrefsUtils::Timers(), 2000);
  const std::vector<std::string> submitted = submissions();
  ASSERT_FALSE(submitted.empty());
  // Two completed tubes and three moves; counting the third tube would add another 1000.
  EXPECT_THAT(submitted.front(), testing::HasSubstr(fmt::format("&time_completed=2000&point={}", kShortWinPoints)));
}

TEST_F(Daily, TheFourthWinShowsAnInterstitialAndTheMusicComesBack) {
  // The count starts at two, so the second win below is the fourth.
  setPref("noAdsCount", 2);
  setPref("cf_full2TypeShow", 0);
  enter("Robin");
  clock().jump(600);
  win();
  waitFor("BtnWorld", 5);
  replay();
  win();
  waitFor("adClose", 5);
  EXPECT_EQ(driver().takeStats().music, 0);
  tap("adClose");
  waitFor("BtnWorld", 5);
  EXPECT_EQ(driver().takeStats().music, 1);
  EXPECT_THAT(events(), Contains("show_ads_end_daily_level"));
}

TEST_F(Daily, TheLevelFollowsTheCalendar) {
  options.startMillis = platform::DateTime{2027, 12, 31, 23}.toMillis();
  enter("Robin");
  // The visits build on one another: each jump starts from the clock that the last one left, and
  // the level from the one already reached.
  const struct {
    const char* what;
    double jump;
    int level;
  } visits[] = {{"the same day", 600, 1},           {"over the year's end", 3600, 2},
                {"over a leap day", 60 * kDay, 62}, {"the clock set back", -10 * kDay, 62},
                {"and put right", 10 * kDay, 62},   {"the day after", kDay, 63}};
  for (const auto& visit : visits) {
    // The first pass leaves the level that enter opened, the later ones that of the visit before.
    tap("buttonBack");
    clock().jump(visit.jump);
    openDaily(*this);
    // January and a leap February make 60 days, so 2 becomes 62 on 1 March. Setting the clock back
    // takes no level away, and putting it right does not count those ten days twice.
    EXPECT_EQ(PrefsUtils::LevelDaily(), visit.level) << visit.what;
  }
  // A stored year of 0 counts no days and is replaced by the current year.
  PrefsUtils::year.set(0);
  EXPECT_EQ(daily().CountDayPassed(), 0);
  EXPECT_EQ(PrefsUtils::year(), 2028);
}

}  // namespace
}  // namespace test
