/*
 * Pins down what callers get from two ad networks that never have an ad. The common loads answer
 * AD_LOAD_FAIL before they return, so a waterfall can move on at once, while the other loads stay
 * silent. A show returns false without calling back, and stock always reads as not loaded.
 */
#include "sdk/ads/core/stub_adapters.hpp"

#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StubAdapters : public test::WorldTest {
 protected:
  /// Both networks, each as its name.
  std::vector<std::pair<const char*, NetworkAdapter*>> adapters() {
    // Each call spawns a new pair, so a test should take its adapters from one call.
    return {{"iron", &spawn<AdsIron>()}, {"topon", &spawn<AdsToponMe>()}};
  }
  AdCallBack listener() {
    return engine::unowned([this](AD_State state) { heard.push_back(state); });
  }

  std::vector<AD_State> heard;
};

TEST_F(StubAdapters, EveryLoadWithACallbackFailsBeforeItReturns) {
  for (const auto& [name, adapter] : adapters()) {
    EXPECT_EQ(adapter->getname(), name);
    EXPECT_FALSE(adapter->isEnable) << name;
    // The two banner shows are listed here because they also answer through the load callback,
    // besides returning false.
    const std::function<void()> loads[] = {
        [&] { adapter->loadFull("full_default", listener()); },
        [&] { adapter->loadGift("gift_default", listener()); },
        [&] { adapter->loadOpenAd("open_default", listener()); },
        [&] { adapter->loadBanner("bn_default", false, listener()); },
        [&] { EXPECT_FALSE(adapter->showBanner("bn_default", false, 0, 320, listener(), 0)); },
        [&] { EXPECT_FALSE(adapter->showCollapseBanner("cl_default", "bn_default", 0, 320, 0, listener())); },
    };
    for (const auto& load : loads) {
      // Emptied before each load, so that exactly one failure must come from that load alone.
      heard.clear();
      load();
      EXPECT_THAT(heard, ElementsAre(AD_LOAD_FAIL)) << name;
    }

    // A callback stored in a record is failed once, and the record lets go of it.
    AdPlacementFull full;
    full.cbLoad = listener();
    AdPlacementBanner banner;
    banner.cbLoad = listener();
    heard.clear();
    // Both calls use the same record. The first fails its callback and clears it, so the second
    // finds none, and the banner record behaves likewise. Four calls thus give two failures, and a
    // caller is never failed twice for one request.
    adapter->tryLoadFull(full);
    adapter->tryloadGift(full);
    adapter->tryLoadBanner(banner);
    adapter->tryLoadBanner(banner);
    EXPECT_THAT(heard, ElementsAre(AD_LOAD_FAIL, AD_LOAD_FAIL)) << name;
    EXPECT_FALSE(full.cbLoad);
    EXPECT_FALSE(banner.cbLoad);
  }
}

TEST_F(StubAdapters, TheOtherLoadsAndEveryShowAnswerNothing) {
  for (const auto& [name, adapter] : adapters()) {
    heard.clear();
    adapter->loadNativeFull("ntfull_default", listener());
    adapter->loadCollapseBanner("cl_default", listener());
    adapter->loadRectBanner("rect_default", listener());
    adapter->loadNtCl("ntcl_default", listener());
    adapter->loadNative("nt_default", nullptr, listener());
    adapter->loadFull("full_default", nullptr);  // Dropped without a word.

    // The flag is stored although the show fails: isFull2 follows the second argument, first true
    // and then false.
    EXPECT_FALSE(adapter->showFull("full_default", true, 0, listener()));
    EXPECT_TRUE(adapter->isFull2) << name;
    EXPECT_FALSE(adapter->showFull("full_default", false, 0, listener()));
    EXPECT_FALSE(adapter->isFull2) << name;
    EXPECT_FALSE(adapter->showGift("gift_default", 0, listener()));
    EXPECT_FALSE(adapter->showOpenAd("open_default", false, true, listener()));
    EXPECT_FALSE(adapter->showNativeFull("ntfull_default", false, 5, 0, false, listener()));
    EXPECT_FALSE(adapter->showNtCl("ntcl_default", 0, 320, 0, listener()));
    EXPECT_THAT(heard, IsEmpty()) << name;

    // The answer is the same for default placements and for one of the game's own.
    for (const char* placement : {"full_default", "gift_default", "full_win"}) {
      EXPECT_EQ(adapter->getFullLoaded(placement), AdsBase::kNotLoaded);
      EXPECT_EQ(adapter->getGiftLoaded(placement), AdsBase::kNotLoaded);
      EXPECT_EQ(adapter->getOpenAdLoaded(placement), AdsBase::kNotLoaded);
      EXPECT_EQ(adapter->getNativeFullLoaded(placement), AdsBase::kNotLoaded);
    }
  }
  EXPECT_FALSE(engine::findFirst<AdsToponMe>()->showSplashAds());
}

}  // namespace
}  // namespace zuvizi::sdk
