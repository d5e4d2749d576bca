/*
 * Checks the ads that appear inside the game's scenes: billboards in poster frames, the settings
 * that steer them, house images, and audio ads with their icon. Settings are stored or served
 * before the game boots or restarts, and the tests then look at the running managers and objects.
 * For the icon, the last two tests compare its screen rectangle with what a tap could work, the
 * first by the centre of each control and the second by a grid of pixels over the icon.
 */
#include <set>

#include "engine/audio/audio.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/inspect.hpp"
#include "engine/ui/text_field.hpp"
#include "engine/ui/widget.hpp"
#include "game/puzzle/level_manager.hpp"
#include "platform/desktop/window.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"
#include "play/room_visit.hpp"
#include "sdk/ads/inscene/ad_audio_helper.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"
#include "sdk/ads/inscene/ads_audio_manager.hpp"
#include "sdk/ads/inscene/ads_canvas.hpp"
#include "sdk/ads/inscene/idle_networks.hpp"

namespace {

using namespace zuvizi::sdk;
using testing::ElementsAre;
using InSceneAds = test::GameTest;

/// The icon of the audio ad that plays, if one does.
const engine::Object* audioAdIcon() {
  // An audio ad is known by its source ignoring the master volume, which is turned down to 0 while
  // the ad plays. The object can go away when the ad ends, so ask again after running frames.
  for (const auto* source : engine::findAll<engine::AudioSource>()) {
    if (source->ignoresMasterVolume) return &source->object();
  }
  return nullptr;
}

/// What a tap at this pixel would work, if anything: a button, a field or a tube.
std::string workedAt(const engine::ui::TapMap& map, engine::Vec2 pixel) {
  // Takes engine pixels, counted from the lower left. A widget that catches the tap hides the
  // board, so a tube is looked for only where no widget is hit. A widget outside any button or
  // field gives an empty name, as it works nothing.
  if (const engine::ui::Widget* widget = map.at(pixel)) {
    const engine::Object& hit = widget->object();
    const bool control = hit.getInParents<engine::ui::Button>() || hit.getInParents<engine::ui::TextField>();
    return control ? hit.name : "";
  }
  const auto& board = game::LevelManager::Instance;
  return board && board->takesTaps() && board->tubeAt(pixel) ? "a tube" : "";
}

TEST_F(InSceneAds, EveryPosterFrameHoldsABillboardInViewUnlessTheyAreSwitchedOff) {
  boot();
  const auto spots = engine::findAll<AdsCanvas>();
  ASSERT_GE(spots.size(), 2u);
  for (const AdsCanvas* spot : spots) {
    // An assertion that ends the test, since the lines below read through `ad`.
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
  // Run twice: after the configuration arrives, and again after a restart.
  const auto expectRemoteValues = [] {
    EXPECT_THAT(AdAudioHelper::Instance->ListTypeAdUse, ElementsAre(1, 1, 0));
    EXPECT_EQ(AdAudioHelper::Instance->CfCountShowAudioMob, 7);
    ASSERT_EQ(GoogleHelper::Instance->listIds.size(), 1u);
    EXPECT_THAT(GoogleHelper::Instance->listIds[0].ids, ElementsAre("a", "b"));
  };
  // The 9 in the list is dropped and the rest keeps its order, so "1,1,9,0" must arrive as 1, 1,
  // 0. The placement's "a;b" splits into two ids.
  setRemoteConfig({{"cf_list_adaudio", "1,1,9,0"},
                   {"cf_count_show_aodiomob", 7},
                   {"cf_ids_placement", R"({"cf_immersive": {"room": {"list": "a;b"}}})"}});
  boot();
  expectRemoteValues();

  // The second start is offered an empty configuration, so the same values can only come from what
  // the first one stored.
  setRemoteConfig(test::Json::object());
  restart();
  expectRemoteValues();
}

TEST_F(InSceneAds, AHouseImageIsFetchedOnceAndKeptWithItsOwnAd) {
  // Entries are parted by `#`, and each holds a picture's address and, after the semicolon, its
  // store link.
  setPref("adcanvas_v1_6x5", "https://pictures.invalid/a.png;first#https://pictures.invalid/b.png;second");
  boot();
  hub().http.serve("https://pictures.invalid/", [](const platform::HttpRequest& request) {
    // The pictures differ in width, 1 for a.png and 2 for the other, so the width tells which one
    // was handed over.
    return platform::HttpReply::answered(200, engine::encodePng({request.url.ends_with("a.png") ? 1 : 2, 1}));
  });
  std::vector<std::string> heard;
  const auto note = engine::unowned([&](const TTAdCanvas& ad, engine::TexturePtr image) {
    // Joins the ad's link to the width of its picture: "first1" is a right pair, while "first2"
    // would mean that the ad got the other's picture.
    heard.push_back(ad.urlStore + std::to_string(image->width));
  });
  const auto ask = [&] { AdCanvasHelper::Instance->getTTDefault(nullptr, AdCanvasSize::Size6x5, note); };

  ask();
  ask();
  run(1);
  // No frame runs after this request, so its answer has to come at once from the pictures already
  // held. It is the first ad again, as the two take turns.
  ask();
  EXPECT_THAT(heard, ElementsAre("first1", "second2", "first1"));
}

TEST_F(InSceneAds, AnAudioAdPlaysDuringALevelCoversNoControlAndGivesTheSoundBack) {
  setPref("count_full_4_point", 1);
  setPref("cf_list_adaudio", "1");
  test::prepareLevel(*this, 31);
  boot();
  test::enterLevel(*this);
  // The master volume at 0 is the sign that an ad has begun.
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
    // Control positions count from the top left and the icon's rectangle from the lower left, so
    // each is flipped before the comparison.
    EXPECT_FALSE(area.contains(test::fromTopLeft(control.position))) << control.name;
  }

  // The ad must not leave the game silent after a pause and return: the master volume has to be
  // back at 1 within three seconds.
  setPaused(true);
  setPaused(false);
  EXPECT_TRUE(runUntil([] { return engine::masterVolume() == 1; }, 3));
}

TEST_F(InSceneAds, TheAudioAdsIconCoversNoControlOnAnyScreenOrDialogAtAnySize) {
  setPref("count_full_4_point", 1);
  setPref("cf_list_adaudio", "1");
  setPref("cf_adaudio_deltatime", 0);
  setPref("cf_count_show_aodiomob", 1000);
  test::prepareDecorator(*this, 2, 50'000);

  // Each step taps a control, or presses Escape, and then looks with an ad playing: one that started before the step
  // as often as one that starts after it.
  const std::pair<const char*, const char*> kWalk[] = {
      {"", "the room"},
      {"buttonDeco", "Decorate"},
      {"escape", "the room after Decorate"},
      {"menuBtn1", "the menu"},
      {"btnHouse", "the club"},
      {"BtnBack", "the room after the club"},
      {"_newmode", "the level"},
      {"menuBtn", "the level's menu"},
      {"escape", "the level after its menu"},
      {"btnSelectBG", "the view panel"},
      {"escape", "the level after the view panel"},
  };
  for (const auto size : {platform::desktop::WindowSize{540, 960}, {768, 1024}, {540, 1260}, {1280, 720}}) {
    // The display is read when the game starts, so it is set before the restart. The walk is then
    // repeated from the room for each size.
    options.display = platform::desktop::displayOf(size);
    restart();
    // The steps build on each other: each control must be on the screen that the step before has
    // left, so an entry cannot be moved or removed alone.
    for (const auto& [control, where] : kWalk) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", where, size.width, size.height));
      if (std::string_view(control) == "escape") {
        // An empty name does neither, so the first entry looks at the room just as the restart
        // shows it.
        driver().pressKey(platform::Key::Escape);
      } else if (*control) {
        waitAndTap(control);
      }
      run(0.8);
      // An ad still playing from an earlier step is kept, which tests an icon placed before the
      // screen changed. Otherwise a new one is started and given time to settle.
      if (!audioAdIcon()) {
        engine::findFirst<AdsAudioManager>()->ShowAudioAd();
        ASSERT_TRUE(runUntil([] { return audioAdIcon() != nullptr; }, 1));
        run(0.4);
      }

      const engine::Rect area = audioAdIcon()->widget()->screenRect();
      ASSERT_FALSE(area.empty());
      // Built after the icon is up and used before another frame runs, so it matches the rectangle
      // just read.
      const engine::ui::TapMap map;
      std::set<std::string> covered;
      // Steps by 2 pixels each way, so an icon of 100 by 50 takes 50 x 25 = 1250 lookups. The set
      // keeps each name once, and a failure lists what lies under the icon.
      for (float x = area.x; x < area.high().x; x += 2) {
        for (float y = area.y; y < area.high().y; y += 2) {
          if (const std::string worked = workedAt(map, {x, y}); !worked.empty()) covered.insert(worked);
        }
      }
      EXPECT_THAT(covered, testing::IsEmpty());
    }
  }
}

}  // namespace
