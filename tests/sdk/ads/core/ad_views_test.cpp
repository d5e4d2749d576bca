/*
 * Checks what a player sees and can click: native ad slots, the rewarded ad button, the loading
 * overlay and the game's own ads. The tests build views over the fake networks, hand them ads or
 * results as a network would, and let time run before they look. They compare visible texts, the
 * names of reachable controls and the requests that were made.
 */
#include "engine/assets/resources.hpp"
#include "engine/ui.hpp"
#include "engine/ui/inspect.hpp"
#include "platform/files.hpp"
#include "scenes/ads/house_ads.hpp"
#include "scenes/ads/native_slot.hpp"
#include "sdk/ads/admob/ads_native_admob.hpp"
#include "sdk/ads/core/ads_native_object.hpp"
#include "sdk/ads/core/button_ads.hpp"
#include "sdk/ads/core/facade_test.hpp"
#include "sdk/ads/core/house_ads.hpp"
#include "sdk/ads/core/loading_ads_ctr.hpp"
#include "sdk/ads/fake_native_ad.hpp"

namespace zuvizi::sdk {
namespace {

namespace ui = engine::ui;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

std::string aPicture() { return engine::encodePng(engine::Bitmap(4, 4, engine::kWhite)); }

class AdViewsTest : public FacadeTest {
 protected:
  AdViewsTest() {
    startAds();
    scenes::registerAdPopups();
    screen = ui::addCanvas(nullptr, "Screen", 100).object();
  }

  // The frame lets the new slot ask for its ad before it is returned. fill relies on that, since
  // it answers the newest callback.
  AdsNativeWrapper& addSlot(float y = 0, int layer = -1) {
    AdsNativeWrapper* slot = nullptr;
    engine::build([&] {
      slot = &scenes::addNativeSlot(*screen, E_PlacementNative::nt_main, ui::at({0, y}, scenes::kWideNativeSlot));
      slot->layerObject = layer;
    });
    frame();
    return *slot;
  }

  /// Answers the newest request as the adapter would.
  void fill(AdsNativeWrapper& slot) {
    // The ad is pushed with requests.callbacks.back(), so the slot to fill must be the last one
    // that asked. A failed ASSERT_TRUE leaves just this helper, and the test goes on with an
    // unfilled slot.
    const auto ad = std::make_shared<AdsNativeAdmob>();
    engine::sdk<platform::NativeAdSdk>().load("unit", {.loaded = [&ad](auto loaded) { ad->nativeAd = loaded; }});
    ASSERT_TRUE(runUntil([&] { return ad->nativeAd != nullptr; }));
    slot.adNativeObject->pushNativeToView("nt_main", ad, requests.callbacks.back());
    run(0.5);
  }

  void offerPromotion() {
    prefs.setString("cf_game_promo",
                    R"({"games": [{"pkg": "com.test.darts", "name": "Darts", "appid": "1", "des": "Aim",
        "link": "", "icon": "http://pictures.test/icon.png", "ad_h": "http://pictures.test/wide.png"}]})");
    hub().http.serve("http://pictures.test/",
                     [](const auto&) { return platform::HttpReply::answered(200, aPicture()); });
  }

  static std::vector<std::string> controls() {
    std::vector<std::string> names;
    for (const ui::Control& control : ui::reachableControls()) names.push_back(control.name);
    return names;
  }

  static void click(engine::Object& within, std::string_view name) { within.find(name)->require<ui::Button>().click(); }

  engine::Ref<engine::Object> screen;
};

TEST_F(AdViewsTest, ASlotPromotesAGameUntilANetworksAdComes) {
  offerPromotion();
  AdsNativeWrapper& slot = addSlot();
  run(1);
  EXPECT_THAT(ui::visibleTexts(), IsSupersetOf({"Darts", "INSTALL"}));
  EXPECT_THAT(controls(), ElementsAre("btntGame"));
  click(slot.object(), "btntGame");
  EXPECT_THAT(events(), Contains("click_promont"));

  fill(slot);
  EXPECT_THAT(ui::visibleTexts(), IsSupersetOf({"Your ad here", "4.5"}));
  EXPECT_THAT(controls(), ElementsAre("nativeAd"));
}

TEST_F(AdViewsTest, APartThatAnAdLacksShowsWhatTheViewWasBuiltWith) {
  AdsNativeObject& view = *addSlot().adNativeObject;
  engine::build([&] {  // The game's card keeps a place for the store and the price.
    view.storeTxt = ui::label(view.object(), "storeTxt", "Store", {}, ui::at({0, 0}, {100, 20}));
    view.priceTxt = ui::label(view.object(), "priceTxt", "Price", {}, ui::at({0, 0}, {100, 20}));
  });
  const engine::SpritePtr builtIcon = view.iconImg->sprite;
  // The same view takes one ad after another, so a part that is not reset would show in the next
  // result: "Bare again" must look as built right after an ad that filled these parts.
  const auto show = [&](platform::NativeAdAssets assets) {
    const auto ad = std::make_shared<AdsNativeAdmob>();
    ad->nativeAd = std::make_shared<test::FakeNativeAd>(std::move(assets));
    view.pushNativeToView("nt_main", ad, {});
    run(0.1);
    return std::vector<std::string>{view.advertiserTxt->text,
                                    view.storeTxt->text,
                                    view.priceTxt->text,
                                    view.starRatingTxt->text,
                                    fmt::format("{:.2f}", view.starRatingImg->fill()),
                                    view.iconImg->sprite == builtIcon ? "built icon" : "its icon"};
  };
  using Shown = std::vector<std::string>;
  const Shown built{"", "Store", "Price", "", "0.00", "built icon"};
  EXPECT_EQ(show({.headline = "Bare"}), built);
  EXPECT_THAT(ui::visibleTexts(), Contains("Bare"));
  EXPECT_EQ(show({.advertiser = "Maker", .store = "Shop", .price = "Free", .starRating = 4.5, .icon = aPicture()}),
            (Shown{"Maker", "Shop", "Free", "4.5", "0.90", "its icon"}));
  EXPECT_EQ(show({.headline = "Bare again"}), built);
  // A rating of 0 is still a rating and reads 0.0, unlike a missing one, which leaves the text
  // empty. The fill is the rating over 5, so 4.5 gives 0.90.
  EXPECT_EQ(show({.advertiser = "", .starRating = 0}), (Shown{"", "Store", "Price", "0.0", "0.00", "built icon"}));
}

TEST_F(AdViewsTest, ALatePromotionPictureDoesNotReplaceALoadedAd) {
  AdsNativeWrapper& earlier = addSlot();
  fill(earlier);
  // A loaded ad is borrowed from the hidden slot so that it can be pushed at once, while the
  // promotion's pictures are still on their way.
  const auto ad = earlier.adNativeObject->adNative;
  earlier.object().hide();

  offerPromotion();
  AdsNativeWrapper& slot = addSlot();
  report({AD_LOAD_FAIL});
  slot.adNativeObject->pushNativeToView("nt_main", ad, requests.callbacks.back());
  run(1);
  // Without a download this test would prove nothing, as there would be no late picture to ignore.
  EXPECT_THAT(calls("http"), Not(IsEmpty()));
  EXPECT_THAT(ui::visibleTexts(), Not(Contains("Darts")));
  EXPECT_THAT(controls(), ElementsAre("nativeAd"));
}

TEST_F(AdViewsTest, ASlotAsksAgainOnlyWhenItsAdIsOld) {
  AdsNativeWrapper& slot = addSlot();
  fill(slot);
  asked();
  // The clock jumps while the slot is hidden, without running a frame. After 10 seconds the ad is
  // still fresh; the further 51 make it old, and reopening asks once.
  const auto reopenAfter = [&](double seconds) {
    slot.object().hide();
    pass(seconds);
    slot.object().show();
    return asked().size();
  };
  EXPECT_EQ(reopenAfter(10), 0u);
  EXPECT_EQ(reopenAfter(51), 1u);

  // A slot that stays open also asks again by itself, here between 43 and 47 seconds after the
  // reopening.
  run(43);
  EXPECT_THAT(asked(), IsEmpty());
  run(4);
  EXPECT_THAT(asked(), ElementsAre("0 showNative nt_main"));

  ads->parserConfigAdsPlacement(R"({"nt_main": {"flag": 0}})");
  EXPECT_EQ(reopenAfter(100), 0u);
  EXPECT_THAT(ui::visibleTexts(), IsEmpty());
}

TEST_F(AdViewsTest, OnlyTheSlotsThatOpenedLastTakeClicks) {
  fill(addSlot(400, 3));
  fill(addSlot(0, 3));
  EXPECT_EQ(controls().size(), 2u);
  // The two slots on layer 3 share the clicks. This one opens later with the default layer and
  // takes them alone until it is destroyed.
  AdsNativeWrapper& top = addSlot(-400);
  fill(top);
  EXPECT_EQ(controls().size(), 1u);
  top.object().destroy();
  run(0.1);
  EXPECT_EQ(controls().size(), 2u);
}

TEST_F(AdViewsTest, AnAdButtonIsEnabledWhileThereIsARewardedAd) {
  ui::Button& watch = ui::button(*screen, "watch", "ui/button_orange", ui::at({0, 0}, {200, 100}));
  watch.object().add<ButtonAds>();
  // Nothing tells the button about the stock, so it has to look for itself. One network with an ad
  // is enough to enable it.
  admob->stock = lowFloor->stock = max->stock = 0;
  run(0.1);
  EXPECT_THAT(controls(), IsEmpty());
  max->stock = 1;
  run(0.1);
  EXPECT_THAT(controls(), ElementsAre("watch"));
}

TEST_F(AdViewsTest, TheLoadingOverlayAnswersOnceReadyOrNot) {
  engine::Object& root = engine::instantiate(engine::findTemplate(LoadingAdsCtr::kResource), screen.get());
  std::vector<int> answers;
  for (const int stockAfterASecond : {1, 0}) {
    admob->stock = lowFloor->stock = max->stock = 0;
    // The second round reuses the overlay that the first one closed, so showPgr has to bring it
    // back up. The answer is 1 when an ad turns up after a second, and 0 when none has come by 3.5
    // seconds.
    root.getInChildren<LoadingAdsCtr>()->showPgr("win", root.owned([&](int ready) { answers.push_back(ready); }));
    run(1);
    EXPECT_TRUE(root.activeSelf());
    max->stock = stockAfterASecond;
    run(2.5);
    EXPECT_FALSE(root.activeSelf());
  }
  EXPECT_THAT(answers, ElementsAre(1, 0));
}

TEST_F(AdViewsTest, AHouseAdCanBeClosedAfterThreeSecondsAndLeadsToItsGame) {
  MyOpenAdsOb ad;
  ASSERT_TRUE(ad.fromString(MyOpenAdsOb{7, "link", "https://games.test/darts"}.ToString()));
  // The refused text must not spoil ad: the popup below still opens the address that the good text
  // gave it.
  EXPECT_FALSE(ad.fromString("id:seven,link:other"));

  engine::Object& root = engine::instantiate(engine::findTemplate(PopupMyOpenAds::kResource), screen.get());
  std::vector<int> reports;
  root.require<PopupMyOpenAds>().initAds(ad, screen->owned([&](int report) { reports.push_back(report); }));
  root.show();
  run(2.9);
  EXPECT_THAT(controls(), ElementsAre("onclickAds"));
  run(0.6);
  EXPECT_THAT(controls(), Contains("btClose"));

  click(root, "onclickAds");
  root.destroy();
  run(0.1);
  EXPECT_THAT(reports, ElementsAre(1, 2));
  ASSERT_EQ(calls("device").size(), 1u);
  EXPECT_EQ(calls("device")[0].args[0], "https://games.test/darts");
}

TEST_F(AdViewsTest, AStaticHouseAdTakesItsPictureOnlyFromTheDataFolder) {
  platform::writeFile(data / "poster.png", aPicture());
  const auto popup = MyOpenAdsStaticCtrl::Instance();
  const engine::SpritePtr builtIn = popup->imgBg->sprite;
  // This path leads back to the very file written above, so it is refused for leaving the folder
  // and not for a missing picture. The name is given without .png.
  popup->initAds(true, "../" + data.path().filename().string() + "/poster", "https://games.test/");
  EXPECT_EQ(popup->imgBg->sprite, builtIn);
  popup->initAds(true, "poster", "https://games.test/");
  EXPECT_NE(popup->imgBg->sprite, builtIn);
}

}  // namespace
}  // namespace zuvizi::sdk
