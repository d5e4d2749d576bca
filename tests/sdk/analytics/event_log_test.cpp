/*
 * Sends event records through LogEventApi to an HTTP server on the loopback interface and checks
 * what arrives there. A record counts as delivered when the server gives the expected answer;
 * otherwise it is kept, outlives a restart through log.dat and goes out again on pushMemLog().
 * Tests steer this by swapping the server's reply with answerWith() and by writing log.dat
 * themselves. After restart() a test must call start() again to spawn the managers and set the
 * device values.
 */
#include "net/api/api_manager.hpp"
#include "platform/files.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/platform/game_helper.hpp"
#include "support/loopback_server.hpp"
#include "support/world_test.hpp"

namespace Myapi {
namespace {

using test::LoopbackServer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using zuvizi::sdk::GameHelper;

class EventLogThreads : public test::WorldTest {
 protected:
  EventLogThreads() {
    settings.set("event_log_url", server.url("/api"));
    start();
  }

  void start() {
    spawn<ApiManager>();
    spawn<GameHelper>().setEnabled(false);
    // The space and the ampersand in these values make the escaping visible in the login address:
    // "v n" becomes v%20n and "dev&ice" becomes dev%26ice.
    GameHelper::Instance->countryCode = "v n";
    GameHelper::Instance->deviceid = "dev&ice";
    GameHelper::Instance->AdsIdentify = "00";
  }

  void answerWith(LoopbackServer::Reply reply) {
    // The handler runs when a request comes in, after this method has returned, so it holds its
    // own copy of the reply.
    server.setHandler([reply](auto&) { return reply; });
  }

  /// The decoded bodies from this request on.
  std::vector<std::string> bodies(std::size_t first = 0) {
    std::vector<std::string> all;
    for (const auto& request : server.requests()) all.push_back(platform::percentDecode(request.body));
    // first must not exceed the number of requests received, or the range would start past its
    // end.
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
  }

  void send(const std::string& body) { LogEventApi::Instance().LogEvent(MyEventLog::logDie, body); }

  // Declared before server because the server's handler reads it through this: members are built
  // in this order and destroyed in reverse, so the reply exists as long as the server does.
  const LoopbackServer::Reply kept{200, R"({"status":1})"};
  LoopbackServer server{[this](auto&) { return kept; }};
};

TEST_F(EventLogThreads, EveryKindHasItsExactWireForm) {
  LogEventApi& api = LogEventApi::Instance();
  api.logLogin();
  frame();
  const auto login = server.requests().at(0);
  EXPECT_EQ(
      login.target,
      "/api/login?gameid=1001&deviceid=dev%26ice&version=16&platform=ANDROID&country=v%20n&createTime=1803895200");
  EXPECT_EQ(login.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(login.body, "%7b%22country%22%3a%22v%20n%22%7d");

  // Hard is written by name, but the status cast from 42 comes out as the text "42". LogAds below
  // is given neither level nor count and fills in both itself.
  api.logLevel(3, "a\"b", TypeDif::Hard, static_cast<LevelPassStatus>(42), 17, "home");
  api.logResource(3, "Source", "res", 0, "gold", 5, 10, 15, "win");
  api.logSessionMode(3, "m", 1, 2, 1);
  api.LogAds(AdsTypeLog::Reward, "undo");
  frame();
  EXPECT_THAT(
      bodies(1),
      UnorderedElementsAre(
          R"({"level":3,"mode":"a\"b","levelDifficulty":"Hard","duration":"17","passLevelStatus":"42","where":"home"})",
          R"({"level":3,"flowType":"Source","itemType":"res","itemId":0,"currency":"gold","amount":5,"valueBefore":10,"valueAfter":15,"dictionaryDetail":"win"})",
          R"({"level":3,"mode":"m","startTime":1,"endTime":2,"duration":1})",
          R"({"level":1,"typeAd":"Reward","where":"undo","count":1})"));
}

TEST_F(EventLogThreads, EveryRecordArrivesExactlyOnceAfterAnOutageAndARestart) {
  // None of these counts as delivered: the first has the right body but status 500, the second
  // differs from the accepted body by a single space, the third is no JSON.
  const LoopbackServer::Reply failures[] = {{500, kept.body}, {200, R"({"status": 1})"}, {200, "<html>"}};
  const char* const lost[] = {R"({"n":1})", R"({"n":";s;s;"})", R"({"n":3})"};
  for (int i = 0; i < 3; ++i) {
    answerWith(failures[i]);
    send(lost[i]);
    run(1);
  }
  // The server still answers with the HTML page, so this retry fails too and must not lose or
  // double a record.
  LogEventApi::Instance().pushMemLog();
  run(1);

  restart();
  start();
  answerWith(kept);
  const std::size_t before = server.requests().size();
  send("new");
  send("new");
  LogEventApi::Instance().pushMemLog();
  run(1);
  auto arrived = bodies(before);
  // Two equal records are two events: both must arrive, and neither may be merged away.
  EXPECT_EQ(std::erase(arrived, "new"), 2u);
  EXPECT_THAT(arrived, ElementsAre(lost[0], R"({"n":"\u003bs\u003bs;"})", lost[2]));
  EXPECT_EQ(server.requests().back().target, server.requests().at(2).target) << "a retry keeps its first address";
  EXPECT_EQ(platform::readFile(data / "log.dat"), "");
}

TEST_F(EventLogThreads, LoadingSkipsMalformedLinesAndRecordsThatFailedOftenAndForLong) {
  const auto line = [&](int hoursAgo, int tries, const char* body) {
    return fmt::format("{};s;{};s;{};s;{}\n", clock().localMillis() - hoursAgo * 3'600'000LL, tries, server.url("/"),
                       body);
  };
  // A record is dropped when it is both old and often tried: 73 hours with 4 tries goes, while 500
  // hours with 3 tries and 71 hours with 9 tries stay. The other lines have too few fields, no
  // text, a time that is no number, or one field too many.
  platform::writeFile(data / "log.dat", line(73, 4, "given up") + line(500, 3, "few tries") + "1;s;2;s;3\n\n" + "x" +
                                            line(0, 0, "no number") + line(0, 0, "five;s;parts") +
                                            line(71, 9, "young"));
  prefs.setInt("mem_flag_log", 0);
  LogEventApi::Instance().LogAds(AdsTypeLog::Interstitial, "switched off");
  LogEventApi::Instance().pushMemLog();
  run(1);
  EXPECT_THAT(bodies(), ElementsAre("few tries", "young"));
  // The switched-off ad sends no record but still moves the counter on.
  EXPECT_EQ(prefs.getInt("gameResCountAds"), 2);
}

}  // namespace
}  // namespace Myapi
