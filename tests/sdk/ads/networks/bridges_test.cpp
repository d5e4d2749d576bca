/*
 * Checks the path of a plug-in's callback: a Java listener, called on whatever thread, routes it
 * by format and queues it, and the queue's pass in frame() hands it to the subscribers on the main
 * thread, where the tests gather it in `heard`. Requests going the other way are checked through
 * the recorded calls of scripted plug-ins. AdsProcessCB holds the queue and has to be made in each
 * new world, hence prepareWorld() after a restart. The last two tests run clicking threads against
 * bridges and queues that are being destroyed.
 */
#include <atomic>
#include <thread>

#include "platform/android/ads_admob_my.hpp"
#include "sdk/ads/adapters_fixture.hpp"
#include "sdk/ads/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/ads_max_my_bridge.hpp"
#include "sdk/ads/networks/slot_plugin_bridge.hpp"

namespace test {
namespace {

using namespace zuvizi::sdk;
using namespace std::string_literals;
using platform::AdEvent;
using platform::AdFormat;
using platform::JavaArgs;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdEvent::Kind;

class Bridges : public AdaptersTest {
 public:
  std::vector<AdEvent> heard;

  Bridges() { prepareWorld(); }

  void prepareWorld() {
    for (const char* plugin : {kAdmobPlugin, kMaxPlugin, kMyTargetPlugin, kYandexPlugin}) script(plugin);
    spawn<AdsProcessCB>();
  }

  /// Makes the bridge and listens to all its events. Gives the listener that its plug-in got.
  template <class Bridge>
  platform::JavaRef connect() {
    // A bridge makes its plug-in only if no other of its class is alive, so plugins.back() is its
    // own only for the first one. Subscriptions belong to the bridge class, and a second connect()
    // adds to them.
    spawn<Bridge>();
    for (int format = 0; format < platform::kAdFormatCount; ++format) {
      Bridge::events().subscribe(static_cast<AdFormat>(format), answers.owned([this](const AdEvent& event) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread_);
        heard.push_back(event);
      }));
    }
    return plugins.back()->listener;
  }

  /// The `typeAds` codes for which the callback gets through, as digits.
  std::string codesRouted(const platform::JavaRef& listener, const char* method, Kind kind) {
    heard.clear();
    // -1 and 8 lie just outside the known codes 0 to 7. The same three arguments go to every
    // method, so onPaidEvent has to get through with its last ones missing.
    for (int code = -1; code <= 8; ++code) listener->call(method, {code, "placement"s, "id"s});
    frame();
    std::string codes;
    for (const AdEvent& event : heard) {
      EXPECT_EQ(event.kind, kind) << method;
      codes += std::to_string(static_cast<int>(event.format));
    }
    return codes;
  }

 private:
  const std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(Bridges, CallbacksAreRoutedByTheirCode) {
  // All three bridges stay connected, so an event that strayed into another one would add digits.
  // "37" means that only formats 3 and 7 got through. onDesTroyAd reaches nobody, so its Kind is
  // never compared.
  const struct {
    const char* method;
    Kind kind;
    const char *main, *lowFloor, *max;
  } routes[] = {
      {"onLoaded", Kind::Loaded, "01234567", "012345", "37"},
      {"onLoadFail", Kind::LoadFail, "01234567", "012345", "37"},
      {"onShowFail", Kind::FailedToShow, "3457", "345", "37"},
      {"onShowed", Kind::Showed, "01234567", "012345", "37"},
      {"onImpresstion", Kind::Impression, "01234567", "012345", "37"},
      {"onClick", Kind::Click, "01234567", "012345", "37"},
      {"onDismissed", Kind::Dismissed, "01234567", "012345", "37"},
      {"onPaidEvent", Kind::Paid, "01234567", "012345", "37"},
      {"onRewarded", Kind::Reward, "5", "5", ""},
      {"onDesTroyAd", Kind::Reward, "", "", ""},
  };
  const auto main = connect<AdsAdmobMyBridge>();
  const auto lowFloor = connect<AdsAdmobMyLowBridge>();
  const auto max = connect<AdsMaxMyBridge>();
  for (const auto& route : routes) {
    EXPECT_EQ(codesRouted(main, route.method, route.kind), route.main) << route.method;
    EXPECT_EQ(codesRouted(lowFloor, route.method, route.kind), route.lowFloor) << route.method;
    EXPECT_EQ(codesRouted(max, route.method, route.kind), route.max) << route.method;
  }
}

TEST_F(Bridges, ArgumentsArriveWholeAndInTheOrderOfTheirCallbacks) {
  // Too big for 32 bits, so a value cut short on the way would show.
  constexpr std::int64_t kHuge = 5'000'000'000;
  connect<AdsAdmobMyBridge>()->call("onPaidEvent", {4, "full_win"s, "unit"s, 3, "EUR"s, kHuge});
  connect<AdsMaxMyBridge>()->call("onPaidEvent", {7, "open"s, "unit"s, "net"s, "APPOPEN"s, "ad"s, "slot"s, 0.25});
  const auto yandex = connect<AdsMyYandexBridge>();
  yandex->call("onGiftPaidEvent", {1, "RUB"s, kHuge});
  yandex->call("onFullLoadFail", JavaArgs(1));
  // Six callbacks make five events, as iOSCBFullPaid is not passed on.
  for (const char* message : {"iOSCBFullPaid", "iOSCBonFullLoadFail"}) {
    hub().java.sendMessage("AdsMyYandexBridge", message, "by message");
  }
  EXPECT_THAT(heard, IsEmpty());
  frame();

  ASSERT_EQ(heard.size(), 5u);
  EXPECT_THAT(heard[0].paid, testing::FieldsAre(3, "EUR", kHuge));
  EXPECT_EQ(heard[0].placement, "full_win");
  EXPECT_THAT(heard[1].revenue, testing::FieldsAre("unit", "APPOPEN", "ad", "slot", 0.25));
  EXPECT_EQ(heard[1].netName, "net");
  EXPECT_THAT(heard[2].paid, testing::FieldsAre(1, "RUB", kHuge));
  EXPECT_EQ(heard[3].err, "");
  EXPECT_EQ(heard[4].err, "by message");
}

TEST_F(Bridges, RequestsReachThePluginWithTheArgumentsThatItTakes) {
  AdsAdmobMyBridge& bridge = spawn<AdsAdmobMyBridge>();
  forgetCalls();
  bridge.showBanner("bn", true, 1, -2, 0, 0.5f);
  bridge.loadBanner("bn", true, "id");
  bridge.showBannerRect("rect", 2, 300, 0.5f, 1.5f);
  bridge.showOpenAd("open");
  bridge.loadNativeFull("nt", "id", 1);
  bridge.showNativeFull("nt", 5, 2000, true);
  bridge.showFull("full");
  bridge.setCfNtFull({1, 2, 3, 4, 5});

  // Method and arguments are joined as text, so order and type count: 300 arrives as 300.0. The
  // lists differ from the bridge's own: showNativeFull loses its last flag, loadNativeFull its
  // last number, and showFull gains a 0.
  Texts sent;
  for (const Call& call : calls()) sent.push_back(call.method + call.args.dump());
  EXPECT_THAT(sent, ElementsAre(R"(showBanner["bn",1,-2,0,false,0.5])", R"(loadBanner["bn","id",false])",
                                R"(showBannerRect["rect",2,300.0,0.5,1.5])", R"(showOpenAd["open"])",
                                R"(loadNativeFull["nt","id"])", R"(showNativeFull["nt",5,2000])",
                                R"(showFull["full",0])", "setCfNtFull[1,2,3,4,5]"));
}

TEST_F(Bridges, OnlyTheFirstLiveBridgeHasAPluginAndSubscriptionsOutliveIt) {
  const auto first = connect<AdsMyTargetBridge>();
  spawn<AdsMyTargetBridge>();
  EXPECT_EQ(plugins.size(), 1u);
  EXPECT_EQ(AdsMyTargetBridge::Instance->object().name, "AdsMyTargetBridge");

  AdsMyTargetBridge::Instance->object().destroyNow();
  spawn<AdsMyTargetBridge>();
  spawn<AdsMyYandexBridge>();
  // Three callbacks, one event: the first listener's bridge is gone, and no one subscribed to
  // Yandex. The second myTarget bridge is heard through the subscriptions made for the first.
  first->call("onFullLoaded");
  plugins.at(1)->listener->call("onGiftLoaded");
  plugins.at(2)->listener->call("onBannerLoaded");
  frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].format, AdFormat::Gift);
}

TEST_F(Bridges, ACallbackThatNobodyListensToIsNotKeptForLater) {
  spawn<AdsMyTargetBridge>();
  // Whether anybody listens is settled at the callback, not in frame(), so the subscription made
  // in between comes too late.
  plugins[0]->listener->call("onFullLoaded");
  connect<AdsMyTargetBridge>();
  frame();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Bridges, ANetworkWhosePluginIsMissingFailsItsLoads) {
  for (const char* plugin : {kAdmobPlugin, kMaxPlugin, kMyTargetPlugin, kYandexPlugin}) {
    hub().java.defineClass(plugin, [](const JavaArgs&) -> platform::JavaRef { throw platform::JavaError("missing"); });
  }
  // One error for each bridge: four plug-in classes, with AdMob's used by two bridges.
  expectedErrors = 5;
  startAds();
  for (const int id : {NetworkId::kAdmob, NetworkId::kAdmobLow, NetworkId::kMyTarget, NetworkId::kYandex}) {
    adapter(id).loadFull("full_win", answers.callback());
    adapter(id).showBanner("bn_home", false, 1, -2, answers.callback(), 0);
    adapter(id).hideBanner();
    EXPECT_EQ(answers.take(), (States{AD_LOAD_FAIL, AD_LOAD_FAIL})) << id;
  }
  adapter(NetworkId::kMaxPlugin).loadOpenAd("full_splash", answers.callback());
  EXPECT_EQ(answers.take(), States{AD_LOAD_FAIL});
}

TEST_F(Bridges, TheUtilityListenerTellsOnlyThoseStillSubscribed) {
  zuvizi::plugin::Android::AdsAdmobMy proxy(hub().java);
  std::string told;
  const int leaving = proxy.HandleOnNativeLoadFail.add([&](auto&) { told += "a"; });
  proxy.HandleOnNativeLoadFail.add([&](auto&) { told += "b"; });
  proxy.onNativeLoadFail("why");
  proxy.HandleOnNativeLoadFail.remove(leaving);
  proxy.onNativeLoadFail("why");
  proxy.onNativeLoaded();
  // The first call tells a and b, the second only b. onNativeLoaded has no subscriber and adds
  // nothing.
  EXPECT_EQ(told, "abb");
}

/// A plug-in's thread that reports clicks while the test goes on. It runs only so far ahead of each wait, because the
/// queue's pass takes what arrives during it, and would never end under a flood.
class Clicker {
 public:
  explicit Clicker(platform::JavaRef listener)
      : thread_([this, listener](std::stop_token stop) {
          for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(50))) {
            // allowed_ starts at 0, so nothing is sent before the first waitForMore().
            if (clicks_ >= allowed_) continue;
            // The number of the click travels as the placement, so a test can check order and
            // gaps. Code 3 is one that the AdMob and MAX bridges all route; onBannerClick serves
            // the other two.
            listener->call("onClick", {3, std::to_string(clicks_), "id"s});
            listener->call("onBannerClick");
            // Counted only after both calls, so a click that waitForMore() has seen is already
            // with the listener.
            ++clicks_;
          }
        }) {}

  void waitForMore() const {
    // With 10 clicks sent, the goal is 13 and the thread may go on to 113.
    const int goal = clicks_ + 3;
    allowed_ = goal + 100;
    while (clicks_ < goal) std::this_thread::yield();
  }

 private:
  std::atomic<int> clicks_ = 0;
  mutable std::atomic<int> allowed_ = 0;
  // Declared last, so it starts after the counters exist and is stopped and joined before they go.
  std::jthread thread_;
};

using BridgeThreads = Bridges;

TEST_F(BridgeThreads, ClicksArriveInOrderOnTheMainThreadUntilTheBridgeIsGone) {
  const Clicker clicker(connect<AdsAdmobMyBridge>());
  for (int i = 0; i < 10; ++i) {
    clicker.waitForMore();
    frame();
  }
  AdsAdmobMyBridge::Instance->object().destroyNow();
  frame();
  const std::size_t count = heard.size();
  ASSERT_GE(count, 30u);
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(heard[i].placement, std::to_string(i));

  clicker.waitForMore();
  frame();
  EXPECT_EQ(heard.size(), count);
}

TEST_F(BridgeThreads, TheQueueAndTheWholeWorldCanGoWhileEveryPluginReports) {
  for (int round = 0; round < 10; ++round) {
    const Clicker clickers[] = {Clicker(connect<AdsAdmobMyBridge>()), Clicker(connect<AdsAdmobMyLowBridge>()),
                                Clicker(connect<AdsMaxMyBridge>()), Clicker(connect<AdsMyTargetBridge>()),
                                Clicker(connect<AdsMyYandexBridge>())};
    heard.clear();
    for (const Clicker& clicker : clickers) clicker.waitForMore();
    frame();
    EXPECT_GE(heard.size(), 10u);
    // Even rounds lose the queue first and the world later, odd rounds lose both at once. The
    // waits in between show that the threads still get through their callbacks with nothing there
    // to take them.
    if (round % 2 == 0) AdsProcessCB::Instance().object().destroyNow();
    clickers[0].waitForMore();

    restart();
    for (const Clicker& clicker : clickers) clicker.waitForMore();
    prepareWorld();
  }
  EXPECT_FALSE(log.contains("in IFAds")) << "an error reached a plug-in's thread";
}

}  // namespace
}  // namespace test
