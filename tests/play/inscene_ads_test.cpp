#include "engine/audio/audio.hpp"
#include "engine/ui/widget.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "sdk/ads/inscene/ad_audio_helper.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"
#include "sdk/ads/inscene/ads_canvas.hpp"
#include "sdk/ads/inscene/idle_networks.hpp"

namespace {

using namespace zuvizi::sdk;
using testing::ElementsAre;
using InSceneAds = test::GameTest;

TEST_F(InSceneAds, EveryPosterFrameHoldsABillboardInViewUnlessTheyAreSwitchedOff) {
  boot();
  const auto spots = engine::findAll<AdsCanvas>();
  ASSERT_GE(spots.size(), 2u);
  for (const AdsCanvas* spot : spots) {
    ASSERT_TRUE(spot->ad && spot->ad->running());
    const engine::Vec3 position = spot->ad->object().position();
    EXPECT_LT(glm::distance(position, spot->object().position()), 0.01f);
    EXPECT_TRUE(spot->c->pixelRect().contains(spot->c->worldToScreen(position)));
  }

  setPref("cf_adcanvas_enable", 0);
  restart();
  EXPECT_TRUE(engine::findAll<BaseAdCanvasObject>().empty());
}

TEST_F(InSceneAds, TheRemoteConfigurationReachesTheManagersAtOnceAndAtTheNextStart) {
  const auto expectRemoteValues = [] {
    EXPECT_THAT(AdAudioHelper::Instance->ListTypeAdUse, ElementsAre(1, 1, 0));
    EXPECT_EQ(AdAudioHelper::Instance->CfCountShowAudioMob, 7);
    ASSERT_EQ(GoogleHelper::Instance->listIds.size(), 1u);
    EXPECT_THAT(GoogleHelper::Instance->listIds[0].ids, ElementsAre("a", "b"));
  };
  setRemoteConfig({{"cf_list_adaudio", "1,1,9,0"},
                   {"cf_count_show_aodiomob", 7},
                   {"cf_ids_placement", R"({"cf_immersive": {"room": {"list": "a;b"}}})"}});
  boot();
  expectRemoteValues();

  setRemoteConfig(test::Json::object());
  restart();
  expectRemoteValues();
}

TEST_F(InSceneAds, AHouseImageIsFetchedOnceAndKeptWithItsOwnAd) {
  setPref("adcanvas_v1_6x5", "https://pictures.invalid/a.png;first#https://pictures.invalid/b.png;second");
  boot();
  hub().http.serve("https://pictures.invalid/", [](const platform::HttpRequest& request) {
    return platform::HttpReply::answered(200, engine::encodePng({request.url.ends_with("a.png") ? 1 : 2, 1}));
  });
  std::vector<std::string> heard;
  const auto note = engine::unowned([&](const TTAdCanvas& ad, engine::TexturePtr image) {
    heard.push_back(ad.urlStore + std::to_string(image->width));
  });
  const auto ask = [&] { AdCanvasHelper::Instance->getTTDefault(nullptr, AdCanvasSize::Size6x5, note); };

  ask();
  ask();
  run(1);
  ask();
  EXPECT_THAT(heard, ElementsAre("first1", "second2", "first1"));
}

TEST_F(InSceneAds, AnAudioAdPlaysDuringALevelCoversNoControlAndGivesTheSoundBack) {
  setPref("count_full_4_point", 1);
  setPref("cf_list_adaudio", "1");
  test::prepareLevel(*this, 31);
  boot();
  test::enterLevel(*this);
  ASSERT_TRUE(runUntil([] { return engine::masterVolume() == 0; }, 10));
  run(1);

  const engine::Object* icon = nullptr;
  for (const auto* source : engine::findAll<engine::AudioSource>()) {
    if (source->ignoresMasterVolume) icon = &source->object();
  }
  ASSERT_TRUE(icon);
  const engine::Rect area = icon->widget()->screenRect();
  EXPECT_FALSE(area.empty());
  for (const auto& control : driver().controls()) {
    EXPECT_FALSE(area.contains(test::fromTopLeft(control.position))) << control.name;
  }

  setPaused(true);
  setPaused(false);
  EXPECT_TRUE(runUntil([] { return engine::masterVolume() == 1; }, 3));
}

}  // namespace
