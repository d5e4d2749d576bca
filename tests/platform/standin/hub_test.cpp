#include "support/world_test.hpp"

namespace platform::standin {
namespace {

using StandInThreads = test::WorldTest;

struct Echo : JavaObject {
  JavaValue call(const std::string&, const JavaArgs& args) override { return argument<int>(args, 0); }
};

TEST_F(StandInThreads, JavaCallsAreRecordedUnderTheNameOfTheirObject) {
  JavaStandIn& java = hub().java;
  java.defineClass("some.place.Echo", [](const JavaArgs&) { return std::make_shared<Echo>(); });
  const JavaRef first = java.construct("some.place.Echo", {java.activity()});
  const JavaRef second = java.construct("some.place.Echo");
  run(0.5);
  EXPECT_EQ(second->call("say", {7, std::string("text"), first}), JavaValue(7));

  EXPECT_EQ(dumpJson(calls("Echo", "new").at(0).args), R"(["activity"])");
  // The second object of a class gets "#2" after its name, and an object passed as an argument is
  // recorded by its name.
  EXPECT_EQ(dumpJson(calls("Echo#2", "say").at(0).args), R"([7,"text","Echo"])");
  EXPECT_EQ(calls("Echo#2", "say").at(0).t, 0.5);
  // Echo reads its argument as an int, and a bool is not taken for one.
  EXPECT_THROW(first->call("say", {true}), JavaError);
  EXPECT_THROW(java.construct("some.place.Other"), JavaError);
}

TEST_F(StandInThreads, ListenersAndMessagesArriveUntilTheirRegistrationIsDropped) {
  JavaStandIn& java = hub().java;
  std::string heard;
  const auto hear = [&](const std::string& method, const JavaArgs&) {
    heard += method;
    if (method == "b") throw std::runtime_error("a listener fails");
  };
  auto listener = java.listen("some.Listener", hear);
  auto messages = java.receiveMessages("Receiver", hear);

  // "b" is queued first but is due after 0.1 seconds, so "a" is heard before it. Both "x" with a
  // delay of 1 are still pending when the registrations are dropped at 0.5, and "Nobody" has no
  // receiver.
  java.callBack(listener.object, "b", {}, 0.1);
  java.sendMessage("Receiver", "a");
  java.sendMessage("Nobody", "x");
  java.callBack(listener.object, "x", {}, 1);
  java.sendMessage("Receiver", "x", "", 1);
  EXPECT_EQ(heard, "");
  run(0.5);
  listener.registration.reset();
  messages.reset();
  run(1);
  EXPECT_EQ(heard, "ab");
  EXPECT_TRUE(log.contains("a listener fails"));
}

TEST_F(StandInThreads, RequestsFailWhileTheDeviceIsOffline) {
  hub().http.serve("http://here.invalid/",
                   [](auto& request) { return HttpReply::answered(200, queryParameter(request.url, "a")); });
  std::vector<std::string> answers;
  for (const bool online : {true, false}) {
    // The query holds "ab" before "a", so a match on the start of a name would give "1" instead of
    // "x&y".
    setOnline(online);
    hub().http.send({.url = "http://here.invalid/?ab=1&a=x%26y"},
                    [&](auto& reply) { answers.push_back(reply.ok() ? reply.body : "failed"); });
  }
  frame();
  EXPECT_THAT(answers, testing::ElementsAre("x&y", "failed"));
  EXPECT_EQ(calls("http", "GET").size(), 2u);
}

}  // namespace
}  // namespace platform::standin
