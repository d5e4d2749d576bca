/*
 * Drives in-scene billboards through small test worlds and checks how requests, spots, house ads
 * and clicks behave. launch() builds the game's own networks, while launchProbes() builds networks
 * that log each request and refuse it, which exposes the order in which they are tried. Prefs
 * outlive restart(), so a start-up setting is stored before the launch that reads it. The click
 * tests run in the shell fixture and watch whether app-open ads are allowed.
 */
#include "sdk/ads/inscene/billboards.hpp"

#include "engine/render.hpp"
#include "scenes/ads/inscene.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"
#include "sdk/ads/inscene/ads_canvas.hpp"
#include "sdk/ads/inscene/idle_networks.hpp"
#include "sdk/ads/inscene/zuri_object.hpp"
#include "sdk/shell/shell_fixture.hpp"

namespace {

using namespace zuvizi::sdk;
using engine::Object;
using engine::Vec3;
using testing::ElementsAre;
using enum AdCanvasSize;

/// Notes what it is asked for, and has nothing to give.
struct Probe : IdleNetwork {
  using Asked = std::vector<std::pair<int, AdCanvasSize>>;

  Probe() : IdleNetwork({}) {}
  BaseAdCanvasObject* genAd(const BillboardRequest& request) override {
    // All probes of a world share one log, so its order is the order of the tries. The null answer
    // sends GenAd on to the next network.
    engine::perWorld<Asked>().emplace_back(typeNumber(), request.type);
    return nullptr;
  }
};

class Billboards : public test::WorldTest {
 protected:
  static AdCanvasHelper& manager() { return *AdCanvasHelper::Instance; }
  static BaseAdCanvasObject* poster() { return AdCanvasHelper::GenAd({.type = Size300x600}); }

  /// The game's own networks.
  void launch() {
    restart();
    engine::build([] { scenes::addInSceneAds(Object::create("Services")); });
    frame();
  }

  void launchProbes(const std::vector<int>& types) {
    restart();
    spawn<AdCanvasHelper>([&](AdCanvasHelper& self) {
      for (const int type : types) {
        self.listAdRes.emplace_back(self.object().add<Probe>());
        self.listAdRes.back()->TypeAdCanvas = static_cast<AdCanvasType>(type);
      }
    });
    frame();
  }

  // Takes the log and leaves an empty one, so each call gives only the tries of its own request.
  static Probe::Asked ask(AdCanvasSize size, int excluded = -1) {
    AdCanvasHelper::GenAd({.type = size}, excluded);
    return std::exchange(engine::perWorld<Probe::Asked>(), {});
  }

  static auto types(auto... numbers) { return ElementsAre(testing::Key(numbers)...); }
};

TEST_F(Billboards, TheRotationKeepsOnlyRegisteredNetworks) {
  // Against the registered 2, 0, 1, 0, the text "0,1,4,0" loses the unknown 4 but keeps its
  // repeated 0. No entries at all give each registered type once; "x" is an entry, so it gets no
  // such default and the rotation stays empty.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"0,1,4,0", {0, 1, 0}}, {"9,x,,0", {0}}, {"", {2, 0, 1}}, {",,", {2, 0, 1}}, {"x", {}}};
  for (const auto& [text, rotation] : cases) {
    prefs.setString("cf_list_adcanvas", text);
    launchProbes({2, 0, 1, 0});
    EXPECT_EQ(manager().ListTypeAdUse, rotation) << text;
  }
}

TEST_F(Billboards, ARequestHasOneTryForEachNetworkAndTheNextGoesOnFromThere) {
  prefs.setString("cf_list_adcanvas", "0,1,2,2");
  launchProbes({0, 1, 2});
  // Three networks give three tries over four entries. The first request uses entries 0 to 2 and
  // the second starts at entry 3, hence 2, 0, 1. The third starts at entry 2 and spends two tries
  // on the excluded 2 before it reaches 0.
  EXPECT_THAT(ask(Size32x5), types(0, 1, 2));
  EXPECT_THAT(ask(Size32x5), types(2, 0, 1));
  EXPECT_THAT(ask(Size32x5, 2), types(0));

  prefs.setInt("cf_adcanvas_enable", 0);
  EXPECT_THAT(ask(Size32x5), types());
  launchProbes({0});
  prefs.setInt("cf_adcanvas_enable", 1);
  EXPECT_THAT(ask(Size32x5), types()) << "off at the start is off for the run";
}

TEST_F(Billboards, EveryThirdLandscapeRequestOfAStrongDeviceIsForVideo) {
  launchProbes({0});
  manager().isDeviceStrong = true;
  std::vector<AdCanvasSize> sizes;
  // The Size300x600 request is not counted, so the third 6x5, fourth in this list, is the one that
  // turns into Size4x3Video.
  for (const auto wanted : {Size6x5, Size300x600, Size6x5, Size6x5, Size6x5}) sizes.push_back(ask(wanted).at(0).second);
  EXPECT_THAT(sizes, ElementsAre(Size6x5, Size300x600, Size6x5, Size4x3Video, Size6x5));

  manager().initListVideo("1");
  manager().isDeviceStrong = false;
  EXPECT_EQ(ask(Size6x5).at(0).second, Size6x5);
}

TEST_F(Billboards, ThePoolReusesBeforeItCopiesAndStopsAtFifteen) {
  launch();
  auto& pool = *engine::findFirst<AdTestHelper>();
  EXPECT_EQ(AdCanvasHelper::GenAd({.type = Size32x5}), nullptr);

  BaseAdCanvasObject* first = AdCanvasHelper::GenAd({.type = Size300x600, .pos = {1, 2, 3}, .isDisableObj = true});
  ASSERT_EQ(first, pool.getTemplate(Size300x600));
  EXPECT_TRUE(first->object().activeInHierarchy());
  EXPECT_EQ(first->object().position(), Vec3(1, 2, 3));
  EXPECT_FALSE(first->object().find("Fittings")->activeSelf());

  // The template handed out above counts too: 1 + 14 copies = 15. The bound of 20 ends the loop
  // even if the pool never refuses.
  std::vector<BaseAdCanvasObject*> copies;
  while (BaseAdCanvasObject* copy = copies.size() < 20 ? poster() : nullptr) copies.push_back(copy);
  ASSERT_EQ(copies.size(), 14u);

  // A second FreeAd must not list the billboard twice, or both requests below would get copies[3].
  AdCanvasHelper::FreeAd(copies[3]);
  AdCanvasHelper::FreeAd(copies[3]);
  EXPECT_FALSE(copies[3]->object().activeSelf());
  EXPECT_EQ(poster(), copies[3]);
  EXPECT_EQ(poster(), nullptr);

  // A destroyed billboard must not return to the free list, so 14 of the 15 are left.
  copies[0]->object().destroyNow();
  AdCanvasHelper::FreeAll();
  EXPECT_EQ(pool.listAdsFree[Size300x600].size(), 14u);
  EXPECT_TRUE(engine::findAll<AdTestObject>().empty());
}

TEST_F(Billboards, ASpotNeverTakesBackWhatAnotherNowHolds) {
  launch();
  const auto addSpot = [this](std::vector<AdCanvasSize> sizes) -> AdsCanvas& {
    return spawn<AdsCanvas>([&](AdsCanvas& spot) { spot.adCanvasSizes = sizes; });
  };
  EXPECT_FALSE(addSpot({}).ad);

  AdsCanvas& first = addSpot({Size300x600});
  const auto billboard = first.ad;
  first.setEnabled(false);
  AdsCanvas& second = addSpot({Size300x600});
  ASSERT_EQ(second.ad, billboard);

  // The second spot holds the billboard by now, so the first has to ask for another instead of
  // resuming the one it had.
  first.setEnabled(true);
  ASSERT_TRUE(first.ad);
  EXPECT_NE(first.ad, second.ad);
  EXPECT_TRUE(second.ad->running());
  EXPECT_TRUE(manager().isEnableClick);
}

TEST_F(Billboards, HouseAdsTakeTurnsFromTheStoredIndex) {
  launch();
  EXPECT_EQ(manager().cf_adcanvas_alshow, 0);
  EXPECT_EQ(manager().getTTDefault(nullptr, Size6x5), nullptr);

  prefs.setString("adcanvas_v1_6x5", "a1,a2;s1#a3;s2;more");
  // Index 1 picks the second ad, whose entry with a third field is heard with an empty store, and
  // the next index wraps to 0. Indexes 2 and -1 lie outside the two ads, so the first is used and
  // 1 is stored.
  for (const auto& [stored, store] : {std::pair{1, ""}, {2, "s1"}, {-1, "s1"}}) {
    prefs.setInt("adcanvas_6x5_idx", stored);
    launch();
    EXPECT_EQ(manager().cf_adcanvas_alshow, 1);
    for (TTAdCanvas& ad : manager().dicDefault.at(Size6x5).list) ad.textures = {manager().textureDefault};

    // Tells a callback that never came from one that brought an empty store.
    std::string heard = "nothing";
    manager().getTTDefault(nullptr, Size6x5, engine::unowned([&](const TTAdCanvas& ad, auto) { heard = ad.urlStore; }));
    EXPECT_EQ(heard, store) << stored;
    EXPECT_EQ(prefs.getInt("adcanvas_6x5_idx"), stored == 1 ? 0 : 1);
  }
}

TEST_F(Billboards, AnSdkBillboardShowsEarlyOnlyWithHouseAds) {
  struct Case {
    const char* houseAds;
    bool faceLoaded, useMyDefault, shown, defaultShown;
  };
  // House ads or a loaded face are enough to show the billboard; its own model needs useMyDefault
  // as well.
  for (const Case& c : {Case{"", false, true, false, false}, Case{"", true, true, true, true},
                        Case{"a", false, true, true, true}, Case{"a", false, false, true, false}}) {
    prefs.setString("adcanvas_v1_6x5", c.houseAds);
    launch();
    manager().useMyDefault = c.useMyDefault;
    auto& billboard = spawn<GadsmeObject>();
    // Only the face goes into listAdInfo, so the billboard must find the backing as the face's
    // parent.
    auto& backing = engine::addModel(billboard.object(), "Backing", nullptr);
    auto& face = engine::addModel(backing.object(), "Face", nullptr);
    auto& own = engine::addModel(billboard.object(), "Own", nullptr);
    // The other two lack a backing, and everything.
    billboard.listAdInfo = {
        {face, own, false, c.faceLoaded}, {engine::addModel(billboard.object(), "Bare", nullptr)}, {}};
    billboard.listObBoard = {billboard.object().addChild("Stand")};

    billboard.initAds(*GoogleHelper::Instance, "test", nullptr);
    EXPECT_THAT((std::array{face.enabled(), backing.enabled(), billboard.listObBoard[0]->activeSelf()}),
                testing::Each(c.shown));
    EXPECT_EQ(own.enabled(), c.defaultShown);
  }
}

TEST_F(Billboards, AGoogleBillboardAsksAgainOnlyAfterFifteenSeconds) {
  auto& billboard = spawn<GoogleObject>();
  EXPECT_EQ(billboard.tloadFail, 0);
  // Re-enabling makes the billboard ask, and asking stamps tloadFail. The refused try 14.9 s after
  // the stamp leaves it alone, so 0.2 s later the wait has reached 15.1 s and it asks again.
  const auto stampedAfter = [&](double seconds) {
    run(seconds);
    billboard.setEnabled(false);
    billboard.setEnabled(true);
    return billboard.tloadFail == clock().utcMillis();
  };
  EXPECT_TRUE(stampedAfter(0.1));
  EXPECT_FALSE(stampedAfter(14.9));
  EXPECT_TRUE(stampedAfter(0.2));
}

TEST_F(Billboards, AZuRiBillboardIsLoadedByItsViewAndItsFrameStretches) {
  launch();
  auto& billboard = spawn<ZuRiObject>();
  Object& face = billboard.object().addChild("Face");
  face.hide();
  billboard.listAdInfo.emplace_back().face = face;
  spawn<ZuRiNativeOb>([&](ZuRiNativeOb& view) { view.adOb = billboard; });
  EXPECT_FALSE(face.activeSelf());
  billboard.initAds(*ZuRiHelper::Instance, "test", nullptr);
  EXPECT_TRUE(face.activeSelf());

  auto& border = spawn<ZuRiFaceSize>([](ZuRiFaceSize& self) {
    self.sizeAd = {2, 1};
    for (auto* piece : {&self.connerTL, &self.connerTR, &self.connerBL, &self.connerBR, &self.center, &self.top,
                        &self.buttom, &self.left, &self.right}) {
      *piece = self.object().addChild("Piece");
    }
  });
  frame();
  EXPECT_EQ(border.center->localScale, Vec3(3, 1, 0.2f));
  EXPECT_EQ(border.connerBR->localPosition, Vec3(-0.875f, -0.375f, 0));
  EXPECT_EQ(border.left->localPosition, Vec3(0.875f, 0, 0));
  EXPECT_EQ(border.left->localScale, Vec3(1, 1, 0.2f));
}

class BillboardClicks : public test::ShellFixture {
 protected:
  BillboardClicks() { launchPastPopups(); }

  static bool opensAllowed() { return device().isAlowShowOpen; }
};

TEST_F(BillboardClicks, EachNetworkIsGuardedByItsOwnBitAndAlwaysReports) {
  auto& gadsme = spawn<GadsmeHelper>();
  auto& google = spawn<GoogleHelper>();
  auto& zuri = spawn<ZuRiHelper>();
  // Gadsme answers to bit 1, Google and ZuRi share bit 16, and -1 sets every bit. The events must
  // come for 0 too.
  for (const int mask : {0, 1, 16, -1}) {
    prefs.setInt("cf_adcanvas_click", mask);
    forgetCalls();
    gadsme.onclickGadsme();
    google.onclickGoogle();
    zuri.onclickZuRi();
    EXPECT_EQ(gadsme.clicking, mask == 1 || mask == -1) << mask;
    EXPECT_THAT((std::array{google.clicking, zuri.clicking}), testing::Each(mask == 16 || mask == -1)) << mask;

    // The player never leaves here, so the guard ends by itself between 3.4 and 3.6 s after the
    // click.
    run(3.4);
    EXPECT_EQ(opensAllowed(), mask == 0);
    run(0.2);
    EXPECT_TRUE(opensAllowed());
    EXPECT_THAT(events(), testing::IsSupersetOf({"Gadsme_onclick", "Google_onclick", "ZuRi_onclick"}));
  }
}

TEST_F(BillboardClicks, AppOpenAdsComeBackShortlyAfterThePlayerDoes) {
  auto& gadsme = spawn<GadsmeHelper>();
  gadsme.onclickGadsme();
  gadsme.onPause(true);
  // Longer than the guard lasts by itself, yet app-open ads are still barred 0.3 s after the
  // return: the wait now counts from the return.
  run(5);
  gadsme.onPause(false);
  run(0.3);
  EXPECT_FALSE(opensAllowed());
  run(0.1);
  EXPECT_TRUE(opensAllowed());
}

}  // namespace
