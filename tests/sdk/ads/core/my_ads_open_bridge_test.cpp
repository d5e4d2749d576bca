/*
 * Checks how the open-ad bridge answers its callers and how the client's callbacks reach the
 * listeners. Load paths of up to four characters are reported as failed, while longer ones and
 * shows bring no event. Events go through one shared set, so a listener hears them whichever
 * bridge received them.
 */
#include "sdk/ads/core/my_ads_open_bridge.hpp"

#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MyAdsOpen : public test::WorldTest {
 protected:
  /// What the bridge's events said, in order.
  std::vector<std::string> heard;

  void listen() {
    auto& events = MyAdsOpenBridge::events();
    const auto note = [this](std::string what) { return engine::unowned([this, what] { heard.push_back(what); }); };
    events.onLoaded.add(note("loaded"));
    events.onOpen.add(note("open"));
    events.onClose.add(note("close"));
    events.onLoadFail.add(engine::unowned([this](std::string err) { heard.push_back("fail " + err); }));
  }
};

TEST_F(MyAdsOpen, AShortPathFailsAndALongerOneDoesNothing) {
  auto& bridge = spawn<MyAdsOpenBridge>();
  bridge.load("abcd", true);  // Nobody listens yet.
  listen();
  // Four characters is the longest path that load reports as wrong, and the five of "abcde" below
  // are the fewest that pass in silence.
  for (const char* path : {"", "a", "abcd"}) bridge.load(path, false);
  EXPECT_THAT(heard, ElementsAre("fail Path not correct", "fail Path not correct", "fail Path not correct"));

  heard.clear();
  bridge.load("abcde", true);
  // Unlike load, this call stays silent even for a path that is too short.
  bridge.loadAndShow("ab", true, 1, 1);
  EXPECT_FALSE(bridge.show("ads/open.png", 1, 1));
  EXPECT_FALSE(bridge.show("", 0, 0));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MyAdsOpen, TheFirstBridgeIsTheOneThatTheClientReaches) {
  MyAdsOpenAndroid client;
  client.onLoaded();  // No bridge: dropped.
  auto& first = spawn<MyAdsOpenBridge>();
  auto& second = spawn<MyAdsOpenBridge>([](MyAdsOpenBridge& self) { self.object().name = "Other"; });
  EXPECT_EQ(MyAdsOpenBridge::Instance, &first);
  EXPECT_EQ(first.object().name, "MyAdsOpenBridge");
  EXPECT_EQ(second.object().name, "Other");

  listen();
  client.onLoaded();
  client.onStart();
  client.onLoadFail("no fill");
  client.onClose();
  // A second bridge does not replace Instance, but what it receives still reaches the same
  // listeners.
  second.iOSCBOpen("ignored");
  second.iOSCBLoadFail("timeout");
  EXPECT_THAT(heard, ElementsAre("loaded", "open", "fail no fill", "close", "open", "fail timeout"));
  EXPECT_FALSE(client.show("ads/open.png", 1, 1));
}

}  // namespace
}  // namespace zuvizi::sdk
