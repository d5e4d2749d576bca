/*
 * Tests timers that fire on a worker thread, and the curl client against a loopback server, mostly
 * under a virtual clock. Advancing that clock fires nothing by itself: stepped timers run during
 * settle(), and HTTP replies reach their callbacks through poll(). The tests therefore advance,
 * settle or poll, and then look at what was recorded.
 */
#include <gmock/gmock.h>

#include <future>

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/system_clock.hpp"
#include "platform/desktop/worker_timers.hpp"
#include "platform/standin/virtual_clock.hpp"
#include "support/log_capture.hpp"
#include "support/loopback_server.hpp"

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using testing::HasSubstr;

TEST(TimerThreads, SteppedTimersFireInOrderOnTheWorkerAndOnlyWhileSettling) {
  test::LogCapture log;
  standin::VirtualClock clock(0);
  WorkerTimers timers(clock, WorkerTimers::Pace::Stepped);
  std::string fired;
  // Writes "!" instead of the name when called on the main thread, so the expected strings also
  // prove that the worker ran the callbacks.
  const auto note = [&, main = std::this_thread::get_id()](char name) {
    return [&, main, name] { fired += std::this_thread::get_id() == main ? '!' : name; };
  };
  timers.start(250, false, note('c'));
  const auto repeating = timers.start(100, true, note('r'));
  // Starts a timer with no delay from within a callback. It fires in the same settle(), after the
  // repeating one, which gives "rn".
  timers.start(100, false, [&] { timers.start(0, false, note('n')); });
  timers.start(50, false, [] { throw std::runtime_error("one timer fails"); });
  timers.stop(timers.start(10, false, note('x')));

  clock.advance(0.1);
  EXPECT_EQ(fired, "");
  timers.settle();
  EXPECT_EQ(fired, "rn");
  // The repeating timer was due at 200 ms and "c" at 250, so "r" comes first. The roughly one
  // hundred turns up to now shrink to that single "r".
  clock.advance(10);
  timers.settle();
  EXPECT_EQ(fired, "rnrc") << "missed turns are skipped";
  timers.stop(repeating);
  clock.advance(10);
  timers.settle();
  EXPECT_EQ(fired, "rnrc");
  EXPECT_TRUE(log.contains("one timer fails"));
}

TEST(TimerThreads, ASoonerTimerWakesTheWorkerAndAFarOneDoesNotHoldUpTheExit) {
  SystemClock clock;
  std::promise<double> firedAt;
  WorkerTimers timers(clock);
  // The worker may already be waiting for this one when the next starts, and the test ends with it
  // still pending.
  timers.start(1e18, false, [] { ADD_FAILURE(); });
  timers.start(5, false, [&] { firedAt.set_value(clock.steadySeconds()); });
  // The timer was set to 5 ms, and the bound leaves 0.1 ms of slack.
  EXPECT_GE(firedAt.get_future().get(), 0.0049);
}

class HttpThreads : public testing::Test {
 protected:
  static LoopbackServer::Reply serve(const LoopbackServer::Request& request) {
    // The rest of the path is the encoded destination, so a test can redirect to any address it
    // likes.
    if (request.target.starts_with("/to/")) return {302, "", {{"Location", percentDecode(request.target.substr(4))}}};
    if (request.target == "/loop") return {302, "", {{"Location", "/loop"}}};
    if (request.target == "/large") return {200, std::string(2000, 'x')};
    if (request.target == "/missing") return {404, "gone"};
    return {.body = request.method + request.body, .hang = request.target == "/hang"};
  }

  HttpReply fetch(HttpRequest request) {
    std::vector<HttpReply> replies;
    http.send(std::move(request), [&](const HttpReply& reply) { replies.push_back(reply); });
    // The callback must not run from within send().
    EXPECT_TRUE(replies.empty());
    http.settle(60s);
    http.poll();
    // The second poll must not deliver the reply again.
    http.poll();
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  LoopbackServer server{serve};
  standin::VirtualClock clock{0};
  // Declared last and so destroyed first, while the clock it was given still exists. The 2000
  // bytes of /large exceed the limit of 1000.
  CurlHttp http{clock, 1000};
};

TEST_F(HttpThreads, CarriesBodiesStatusesAndRedirects) {
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(fetch({"POST", server.url("/"), bytes}).body, "POST" + bytes);
  EXPECT_EQ(fetch({.url = server.url("/to/" + percentEncode(server.url("/")))}).body, "GET");

  // A 404 is a complete reply that keeps its status and body, unlike the failures in the next
  // test, which have status 0 and no body.
  const HttpReply missing = fetch({.url = server.url("/missing")});
  EXPECT_EQ(std::tuple(missing.ok(), missing.status, missing.body), std::tuple(false, 404, "gone"));
}

TEST_F(HttpThreads, RefusesOtherProtocolsEndlessRedirectsLargeRepliesAndForgedHeaders) {
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = "file:///etc/hostname"}, "Unsupported protocol"},
      {{.url = server.url("/to/" + percentEncode("ftp://127.0.0.1:1/"))}, "Unsupported protocol"},
      {{.url = server.url("/loop")}, "redirects"},
      {{.url = server.url("/large")}, "too large"},
      {{.url = server.url("/"), .headers = {{"A", "b\r\nC: d"}}}, "malformed"},
      {{.url = LoopbackServer::deadUrl()}, "connect"},
  };
  for (const auto& [request, cause] : cases) {
    const HttpReply reply = fetch(request);
    EXPECT_THAT(reply.error, HasSubstr(cause)) << request.url;
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.body, "");
  }
}

TEST_F(HttpThreads, AServerThatHangsHoldsUpNobodyAndRunsIntoTheTimeLimit) {
  std::optional<HttpReply> hung;
  http.send({.url = server.url("/hang"), .timeoutSeconds = 10}, [&](const HttpReply& reply) { hung = reply; });
  bool otherAnswered = false;
  // Sent second yet answered first. The clock stands still meanwhile, so the hanging request
  // cannot run into its limit of 10 seconds.
  http.send({.url = server.url("/")}, [&](const HttpReply& reply) { otherAnswered = reply.ok(); });
  while (!otherAnswered) http.poll();
  EXPECT_FALSE(hung);

  clock.advance(10);
  http.poll();
  EXPECT_THAT(hung.value().error, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace platform::desktop
