/*
 * Checks the two networks from which GenAd gets no billboard. launch() builds a manager with one
 * such network and one template, and keeps references to the template's switchable parts in
 * `poster`. The tests then compare how house ads switch those parts, what each network does with a
 * null camera, and that a tap on Adverty has no effect on app-open ads.
 */
#include "sdk/ads/inscene/idle_networks.hpp"

#include "engine/render.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"
#include "sdk/ads/inscene/billboards.hpp"
#include "sdk/shell/shell_fixture.hpp"

namespace {

using namespace zuvizi::sdk;
using engine::Object;
using enum AdCanvasSize;

/// The parts of a template billboard that its set-up switches.
struct Template {
  engine::Ref<SdkBillboard> billboard;
  engine::Ref<engine::MeshRenderer> backing, face, own;
  engine::Ref<Object> stand;

  // Both are false when the three parts disagree, so a template that is only half switched fails
  // whichever of them a case expects.
  bool shown() const { return face->enabled() && backing->enabled() && stand->activeSelf(); }
  bool hidden() const { return !face->enabled() && !backing->enabled() && !stand->activeSelf(); }
};

/// A manager whose one network is the Bidstack or the Adverty network, with one template of its own.
class LastNetworks : public test::WorldTest {
 protected:
  // Restarts the world, so the network and `poster` of an earlier launch must not be used after
  // it. The settings and the template are in place before frame() runs the new world.
  template <class Network>
  Network& launch(AdCanvasType type, bool useMyDefault) {
    restart();
    Network* made = nullptr;
    spawn<AdCanvasHelper>([&](AdCanvasHelper& manager) {
      manager.useMyDefault = useMyDefault;
      Network& network = manager.object().addChild("Network").add<Network>();
      network.TypeAdCanvas = type;
      network.AdsTemplates = {&addTemplate(network.object())};
      manager.listAdRes.emplace_back(network);
      made = &network;
    });
    frame();
    return *made;
  }

  Template poster;

 private:
  SdkBillboard& addTemplate(Object& parent) {
    auto& billboard = parent.addChild("Template").add<SdkBillboard>();
    billboard.adType = Size6x5;
    auto& backing = engine::addModel(billboard.object(), "Backing", nullptr);
    auto& face = engine::addModel(backing.object(), "Face", nullptr);
    auto& own = engine::addModel(billboard.object(), "Own", nullptr);
    billboard.listAdInfo = {{face, own}};
    billboard.listObBoard = {billboard.object().addChild("Stand")};
    poster = {billboard, backing, face, own, billboard.listObBoard[0]};
    return billboard;
  }
};

TEST_F(LastNetworks, TheirTemplatesAreSetUpFreeAndAsTheHouseAdsSayAndNoneIsHandedOut) {
  struct Case {
    const char* houseAds;
    bool useMyDefault, shown, ownShown;
  };
  // With no house ads even useMyDefault shows nothing. With them the board shows, and the
  // network's own model only if useMyDefault is set.
  const Case cases[] = {{"", true, false, false}, {"a", true, true, true}, {"a", false, true, false}};
  const auto check = [&](BillboardPool& network, AdCanvasType type, const char* placement, const Case& c) {
    const std::string what = fmt::format("{} {} {}", static_cast<int>(type), c.houseAds, c.useMyDefault);
    EXPECT_EQ(poster.billboard->placement, placement) << what;
    EXPECT_FALSE(poster.billboard->object().activeSelf()) << what;
    EXPECT_EQ(network.listAdsFree[Size6x5].size(), 1u) << what;
    EXPECT_TRUE(network.listAdsUse[Size6x5].empty()) << what;
    EXPECT_TRUE(c.shown ? poster.shown() : poster.hidden()) << what;
    EXPECT_EQ(poster.own->enabled(), c.ownShown) << what;

    // Puts just this network into the rotation. The size check rules out an empty rotation as the
    // reason for the nulls below, which come even for Size6x5, where a free template is waiting.
    AdCanvasHelper::Instance->initListAdcanvas(std::to_string(static_cast<int>(type)));
    ASSERT_EQ(AdCanvasHelper::Instance->ListTypeAdUse.size(), 1u) << what;
    for (const auto size : {Size6x5, Size300x600, Size32x5}) {
      EXPECT_EQ(AdCanvasHelper::GenAd({.type = size}), nullptr) << what;
    }
    EXPECT_TRUE(network.listAdsUse[Size6x5].empty()) << what;
  };
  for (const Case& c : cases) {
    prefs.setString("adcanvas_v1_6x5", c.houseAds);
    check(launch<BidstackHelper>(AdCanvasType::Bidstack, c.useMyDefault), AdCanvasType::Bidstack, "cvbt_default", c);
    check(launch<AdvertyHelper>(AdCanvasType::AdVerty, c.useMyDefault), AdCanvasType::AdVerty, "cvav_default", c);
  }
}

TEST_F(LastNetworks, OnlyAdvertyFallsBackToTheMainCamera) {
  const auto cameras = [this] {
    auto& main = spawn<engine::Camera>([](engine::Camera& camera) { camera.object().tag = engine::kMainCameraTag; });
    auto& other = spawn<engine::Camera>();
    frame();
    return std::pair<engine::Camera*, engine::Camera*>(&main, &other);
  };
  auto& bidstack = launch<BidstackHelper>(AdCanvasType::Bidstack, true);
  // Bidstack's world has a tagged main camera too, so the null below does not come from the want
  // of one.
  engine::Camera* other = cameras().second;
  bidstack.onChangeCamera(other);
  EXPECT_EQ(bidstack.mainCamera, other);
  bidstack.onChangeCamera(nullptr);
  EXPECT_FALSE(bidstack.mainCamera);

  // launch() begins a new world, so the cameras have to be made again.
  auto& adverty = launch<AdvertyHelper>(AdCanvasType::AdVerty, true);
  const auto [mainAgain, otherAgain] = cameras();
  adverty.onChangeCamera(otherAgain);
  EXPECT_EQ(adverty.mainCamera, otherAgain);
  adverty.onChangeCamera(nullptr);
  EXPECT_EQ(adverty.mainCamera, mainAgain);
}

class AdvertyClicks : public test::ShellFixture {
 protected:
  AdvertyClicks() { launchPastPopups(); }
};

TEST_F(AdvertyClicks, ATapIsNeitherReportedNorGuarded) {
  // Sets every guard bit, so that a missing guard cannot be put down to the setting.
  prefs.setInt("cf_adcanvas_click", -1);
  auto& adverty = spawn<AdvertyHelper>();
  forgetCalls();
  adverty.onclickAdverty();
  adverty.onPause(true);
  run(1);
  // App-open ads stay allowed while the player is away and after the return, unlike with the
  // networks that guard their clicks.
  EXPECT_TRUE(device().isAlowShowOpen);
  adverty.onPause(false);
  run(1);
  EXPECT_FALSE(adverty.clicking);
  EXPECT_TRUE(device().isAlowShowOpen);
  EXPECT_THAT(events(), testing::Not(testing::Contains(testing::HasSubstr("onclick"))));
}

}  // namespace
