/*
 * Sends web requests through ApiManager to a loopback server, then runs the leaderboard calls in a
 * world where no server address is set. In the first fixture the server records what reached it,
 * so tests compare both the wire form and the answer that came back. Answers arrive during a later
 * frame() or run(), which is why the checks follow one. The second fixture works on a stored board
 * instead, and its tests restart the world, move the clock or rewrite the file between calls.
 */
#include "net/api/leaderboard_requests.hpp"
#include "platform/files.hpp"
#include "support/loopback_server.hpp"
#include "support/world_test.hpp"

namespace Myapi {
namespace {

using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class WebClientThreads : public test::WorldTest {
 protected:
  // The body of the constructor runs after the members below are built, so the server already has
  // its address here.
  WebClientThreads() { settings.set("leaderboard_url", server.url("/")); }

  void answerWith(LoopbackServer::Reply reply) {
    server.setHandler([reply](auto&) { return reply; });
  }

  ApiManager& client = spawn<ApiManager>();
  // Until a test sets another handler, the reply names the path that was asked for, which shows
  // whose answer a caller got.
  LoopbackServer server{[](auto& request) { return LoopbackServer::Reply{.body = "reply to " + request.target}; }};
  std::vector<std::string> answers;
  const RequestCallback note =
      engine::unowned([this](bool ok, auto& text) { answers.push_back(ok ? text : "failed"); });
};

TEST_F(WebClientThreads, EachKindOfBodyHasItsWireForm) {
  // Joins the content type and body of the newest request. A bare " | " means that both were
  // empty.
  const auto sent = [&] {
    frame();
    const auto request = server.requests().back();
    return request.contentType + " | " + request.body;
  };
  ApiManager::postRequest(server.url("/"), note);
  EXPECT_EQ(sent(), " | ");
  ApiManager::postRequest(server.url("/"), "a b:c(*)~é`", note);
  // Escapes in a text body use lowercase hex, one per UTF-8 byte, so "é" becomes %c3%a9. The login
  // query further down uses uppercase.
  EXPECT_EQ(sent(), "application/x-www-form-urlencoded | a%20b%3ac(*)~%c3%a9%60");
  ApiManager::postRequest(server.url("/"), Bytes{'{', ' ', '}'}, note);
  EXPECT_EQ(sent(), "application/json | { }");
  // The "&" inside a value is escaped, as it would otherwise start a new field, and an empty value
  // keeps its "b=".
  ApiManager::postRequest(server.url("/"), {{"a", "1&2"}, {"b", ""}}, {}, note);
  EXPECT_EQ(sent(), "application/x-www-form-urlencoded | a=1%262&b=");
}

TEST_F(WebClientThreads, AFormWithAFileIsMultipartAndNothingInItCanForgeAPart) {
  // The file holds the boundary numbered 0, so the form has to move on to number 1. Otherwise the
  // content would read as the end of a part.
  platform::writeFile(data / "shot.txt", "--pourhouse-form-00000000");
  const auto request = formPost("", {{"a\"\r\n", "1"}}, {{"file", data / "shot.txt"}}).value();
  EXPECT_EQ(request.headers.at(0).second, "multipart/form-data; boundary=pourhouse-form-00000001");
  // The quote and line break in the field name are escaped, so they can neither close the name nor
  // start a header line.
  EXPECT_THAT(request.body, HasSubstr("name=\"a%22%0d%0a\"\r\n\r\n1\r\n--pourhouse-form-00000001\r\n"));
  EXPECT_THAT(request.body, HasSubstr("name=\"file\"; filename=\"shot.txt\""));

  ApiManager::postRequest(server.url("/"), {}, {{"file", data / "missing"}}, note);
  frame();
  EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST_F(WebClientThreads, OnlyGoodRepliesAreCachedAndTheCacheSparesTheNetwork) {
  const auto get = [&](const char* path) {
    ApiManager::getRequest(server.url(path), note, {.isgetCache = true, .isCache = true});
    run(0.3);
  };
  get("/kept");
  // The second /kept still gets its first reply, out of the cache. The 404 for /other has a body
  // of 11 bytes, so its status and not its length keeps it from being cached.
  answerWith({404, "long enough"});
  get("/kept");
  get("/other");
  // Four Latin-1 bytes become the five UTF-8 bytes of "café". Both of these calls reach the
  // server, which makes four requests: one for /kept and three for /other.
  answerWith({200, "caf\xe9", {{"Content-Type", "text/plain; charset=\"ISO-8859-1\""}}});
  get("/other");
  get("/other");
  // Being offline wins over the cache: /kept is stored by now and fails all the same.
  setOnline(false);
  get("/kept");
  EXPECT_THAT(answers, ElementsAre("reply to /kept", "reply to /kept", "failed", "café", "café", "failed"));
  EXPECT_EQ(server.requests().size(), 4u) << "five bytes are too few to cache";
}

TEST_F(WebClientThreads, ARequestEndsWithItsClientAndFailsWithoutOne) {
  ApiManager::getRequest(server.url("/"), note);
  // The request in flight dies with its client and its callback stays silent. The one sent
  // afterwards fails, though not before the next frames, so a single "failed" is heard.
  client.object().destroyNow();
  ApiManager::getRequest(server.url("/"), note);
  EXPECT_THAT(answers, ElementsAre());
  run(0.1);
  EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST_F(WebClientThreads, TheOnlineClockNeedsItsSettingAndAnExactDate) {
  const auto ask = [&](const char* date) {
    answerWith({.headers = {{"date", date}}});
    std::int64_t value = 0;
    ApiManager::getTimeOnline(engine::unowned([&](bool ok, std::int64_t millis) {
      // A failure and the value -1 have to go together.
      EXPECT_EQ(ok, millis != -1);
      value = millis;
    }));
    frame();
    return value;
  };
  // Without time_url the answer is a failure and no request goes out.
  EXPECT_EQ(ask("Sun, 20 Dec 2026 07:20:03 GMT"), -1);
  EXPECT_TRUE(calls("http").empty());

  settings.set("time_url", server.url("/"));
  EXPECT_EQ(ask("Sun, 20 Dec 2026 07:20:03 GMT"), (platform::DateTime{2026, 12, 20, 7, 20, 3}.toMillis()));
  // 20 December 2026 is a Sunday, so "Mon" contradicts its date. 31 February would roll over to 3
  // March, which is a Tuesday, so the weekday alone would not give that one away.
  for (const char* date : {"", "Mon, 20 Dec 2026 07:20:03 GMT", "Tue, 31 Feb 2026 07:20:03 GMT", "20 Dec 2026"}) {
    EXPECT_EQ(ask(date), -1) << date;
  }
}

// A zone an hour ahead of UTC, and two ahead from the moment that its clocks go forward.
TEST_F(WebClientThreads, TheOnlineClockTakesTheZonesOffsetAtTheServersMoment) {
  const std::int64_t summer = platform::DateTime{2027, 3, 28, 1}.toMillis();
  options.zone = [summer](std::int64_t moment) -> std::int64_t { return moment < summer ? 3'600'000 : 7'200'000; };
  // The zone is changed before the restart, and the new world needs an ApiManager of its own,
  // since requests fail without one.
  restart();
  spawn<ApiManager>();
  settings.set("time_url", server.url("/"));
  const auto localReading = [&](const char* date) {
    answerWith({.headers = {{"date", date}}});
    std::int64_t value = 0;
    ApiManager::getTimeOnline(engine::unowned([&](bool, std::int64_t millis) { value = millis; }));
    frame();
    return value;
  };
  // The clock still stands before the change, yet the June date gets two hours: 07:20:03 reads as
  // 09:20:03. One second before the change it is still one hour, so 00:59:59 reads as 01:59:59.
  ASSERT_LT(clock().utcMillis(), summer);
  EXPECT_EQ(localReading("Sun, 20 Jun 2027 07:20:03 GMT"), (platform::DateTime{2027, 6, 20, 9, 20, 3}.toMillis()));
  EXPECT_EQ(localReading("Sun, 28 Mar 2027 00:59:59 GMT"), (platform::DateTime{2027, 3, 28, 1, 59, 59}.toMillis()));

  // With the clock moved on by 60 days the answer must still follow the server's date: 00:30 gains
  // one hour, while 01:00 gains two and reads as 03:00.
  clock().jump(60 * 86'400);
  EXPECT_EQ(localReading("Sun, 28 Mar 2027 00:30:00 GMT"), (platform::DateTime{2027, 3, 28, 1, 30}.toMillis()));
  EXPECT_EQ(localReading("Sun, 28 Mar 2027 01:00:00 GMT"), (platform::DateTime{2027, 3, 28, 3}.toMillis()));
}

TEST_F(WebClientThreads, RequestsOfOneMillisecondEachReachTheirOwnCaller) {
  server.setHandler(
      [](auto& request) { return LoopbackServer::Reply{.body = "{\"mess\":\"" + request.target + "\"}"}; });
  const auto hear = engine::unowned([&](const std::optional<Login>& reply) { answers.push_back(reply.value().mess); });
  // A login without a callback is allowed, and its reply must not slip through to the next caller.
  PlayerLogin::Instance().checkLogin("unheard", nullptr);
  PlayerLogin::Instance().checkLogin("a b&c", hear);
  PlayerLogin::Instance().checkLogin("é", hear);
  frame();
  EXPECT_THAT(answers, ElementsAre(StartsWith("/api/login?name=a%20b%26c&install="),
                                   StartsWith("/api/login?name=%C3%A9&install=")));
}

TEST_F(WebClientThreads, EveryFailureReachesTheCallerAsNoRecord) {
  const auto page = [&](LoopbackServer::Reply reply) {
    answerWith(reply);
    std::vector<std::optional<PlayerData>> heard;
    GetPlayerInfo::Instance().check(1, engine::unowned([&](auto& record) { heard.push_back(record); }));
    frame();
    // Exactly one call is expected, whether the record is good or not.
    EXPECT_EQ(heard.size(), 1u);
    return heard.at(0);
  };
  // The bodies fail at different depths: no JSON, no object, data that is no list, a row that is
  // no object, and a status above 2147483647, the most that a 32-bit int holds.
  for (const char* body :
       {"", "null", "<html>", "[]", R"({"data":5})", R"({"data":[7]})", R"({"status":3000000000})"}) {
    EXPECT_FALSE(page({200, body})) << body;
  }
  EXPECT_FALSE(page({500, "{}"}));
  // A missing list is no failure: there is a record, and its data is empty.
  EXPECT_FALSE(page({200, R"({"status":1})"}).value().data);
  // Keys match in either case, the null row is dropped and the unknown key is ignored. The later
  // "point" wins over "Point", its text "20" is read as a number, and the number 7 becomes the
  // name "7".
  EXPECT_THAT(page({200, R"({"DATA":[null,{"Point":1,"point":"20","Name":7,"more":[]}]})"}).value().data.value(),
              ElementsAre(Info{.name = "7", .point = 20}));
  EXPECT_EQ(server.requests().back().target, "/api/dailyleaderboard?page=1");
}

TEST_F(WebClientThreads, ACallerThatFailsOnItsRecordHearsOfTheFailure) {
  answerWith({200, "{}"});
  PlayerLogin::Instance().checkLogin("a", engine::unowned([&](const std::optional<Login>& reply) {
                                       answers.push_back(reply ? "record" : "none");
                                       // Throwing on the record brings a second call without one.
                                       // The condition keeps that second call from throwing too.
                                       if (reply) throw std::runtime_error("cannot use it");
                                     }));
  frame();
  EXPECT_THAT(answers, ElementsAre("record", "none"));
}

// The mark of the install is a value of the query like any other, and one that the game did not make is made afresh:
// it could end every login before it was sent, or add a parameter of its own.
TEST_F(WebClientThreads, AStoredInstallMarkOfAnotherFormIsMadeAfreshAndEveryMarkIsEncoded) {
  constexpr std::string_view kKey = "mem_leaderboard_install", kGood = "0123456789abcdef0123456789abcdef";
  const auto installSent = [&] {
    PlayerLogin::Instance().checkLogin("ann", nullptr);
    run(0.3);
    if (server.requests().empty()) return std::string("no request");
    const std::string target = server.requests().back().target;
    // The mark is the last parameter and "&install=" has 9 characters, so the rest of the target
    // is the mark with whatever it might have dragged along.
    return target.substr(target.find("&install=") + 9);
  };
  prefs.setString(kKey, kGood);
  EXPECT_EQ(installSent(), kGood) << "a mark of its own form is kept";
  // A mark that is kept has 32 lowercase hex digits. These miss that by a space, a parameter, a
  // line break, a length of 1048576, a length of 15, and capital letters.
  const std::vector<std::string> bads = {"a b",
                                         "x&name=Eve",
                                         "line\nbreak",
                                         std::string(1 << 20, 'a'),
                                         "0123456789abcde",
                                         "0123456789ABCDEF0123456789ABCDEF"};
  for (const std::string& bad : bads) {
    prefs.setString(kKey, bad);
    const std::string sent = installSent();
    EXPECT_EQ(sent.size(), kGood.size()) << bad.substr(0, 12);
    EXPECT_EQ(sent.find_first_not_of("0123456789abcdef"), std::string::npos) << sent.substr(0, 40);
    EXPECT_EQ(prefs.getString(kKey), sent) << "the new mark is kept";
  }
}

class InProcessLeaderboard : public test::WorldTest {
 protected:
  // Removing this key makes the next login count as another install.
  static constexpr std::string_view kInstallMark = "mem_leaderboard_install";

  InProcessLeaderboard() { spawn<ApiManager>(); }

  int login(const std::string& name) {
    // Stays -1 when no answer comes within the frame, which differs from 0, the status of a
    // refused name.
    int status = -1;
    PlayerLogin::Instance().checkLogin(name, engine::unowned([&](auto& reply) { status = reply.value().status; }));
    frame();
    return status;
  }

  void submit(const Info& result) { PushPlayerInfo::Instance().check(PushPlayerInfo::queryOf(result), nullptr); }

  std::vector<Info> firstPage() {
    std::vector<Info> rows;
    GetPlayerInfo::Instance().check(1, engine::unowned([&](auto& reply) { rows = reply.value().data.value(); }));
    frame();
    return rows;
  }
};

TEST_F(InProcessLeaderboard, KeepsNamesForGoodAndEachPlayersBestResultForTheDay) {
  // The name carries an ampersand, a quote and an emoji, so it has to survive the query as well as
  // the stored file.
  const Info ann{"A&n \"😀", "A&n \"😀", "Android", "us", 12, 300, 900, 2}, bob{.userid = "bob", .point = 950, .top = 1};
  EXPECT_EQ(login(ann.name), Login::kAccepted);
  submit(ann);
  submit({.userid = "bob", .point = 100});
  submit(bob);
  // The lower 200 comes after 950 and must not replace it, just as 950 replaced the earlier 100.
  submit({.userid = "bob", .point = 200});

  restart();
  spawn<ApiManager>();
  EXPECT_THAT(firstPage(), ElementsAre(bob, ann));
  clock().jump(86'400);
  EXPECT_THAT(firstPage(), ElementsAre());
  // The results went with the day but the name did not: another install asking for it gets 0.
  prefs.remove(kInstallMark);
  EXPECT_EQ(login(ann.name), 0);
}

TEST_F(InProcessLeaderboard, ANameStaysWithTheInstallThatTookIt) {
  EXPECT_EQ(login("ann"), Login::kAccepted);
  ASSERT_TRUE(prefs.has(kInstallMark));
  const std::string mark = std::get<std::string>(*prefs.find(kInstallMark));
  restart();
  spawn<ApiManager>();
  EXPECT_EQ(login("ann"), Login::kAccepted);

  prefs.remove(kInstallMark);
  // The login finds no mark and stores a new one, which does not own "ann".
  EXPECT_EQ(login("ann"), 0);
  EXPECT_NE(std::get<std::string>(*prefs.find(kInstallMark)), mark);
  platform::writeFile(data / "leaderboard.json", R"({"names":["bob"],"day":0,"results":[]})");
  EXPECT_EQ(login("bob"), 0) << "a name of a file that has no owners";
}

TEST_F(InProcessLeaderboard, StartsAfreshFromAFileThatMakesNoSense) {
  for (const char* text : {"{", "[1]", R"({"names":5,"day":20878,"results":[1,[]]})"}) {
    // Written while the world runs and followed by no restart, so the calls below have to read the
    // file again.
    platform::writeFile(data / "leaderboard.json", text);
    EXPECT_THAT(firstPage(), ElementsAre()) << text;
    EXPECT_EQ(login("ann"), Login::kAccepted) << text;
  }
}

}  // namespace
}  // namespace Myapi
