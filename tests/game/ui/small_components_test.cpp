/*
 * Checks small interface components against displays of different shape and density, and others
 * against the clock. The display is set first, the component is added and wired, and a frame lets
 * it run once; then anchors, positions or enabled flags are read. Components that work with delays
 * are checked before and after the moment they are due.
 */
#include "engine/audio/audio.hpp"
#include "engine/ui.hpp"
#include "game/ui/ads_loading.hpp"
#include "game/ui/device_layout.hpp"
#include "game/ui/image_change.hpp"
#include "support/world_test.hpp"

namespace game {
namespace {

using namespace engine::ui;
using engine::Object;
using engine::Vec2;
using testing::ElementsAre;

class SmallComponents : public test::WorldTest {
 protected:
  /// A widget on a canvas, after the first run of a T on it.
  template <class T>
  Widget& fitted(const platform::Display& display, const Placement& place, const std::function<void(T&)>& wire = {}) {
    // The order matters: the component reads the display on its first run, so the display must be
    // in place before it is added, and wire must set the fields before the frame.
    engine::world().setDisplay(display);
    Widget& widget = add(addCanvas(nullptr, "Canvas", 100).object(), "Widget", place);
    T& component = widget.object().add<T>();
    if (wire) wire(component);
    frame();
    return widget;
  }

  // The tablet has a width to height ratio of 0.75 and the phone one of 0.667, which keeps the
  // phone as the counterexample in the tablet tests.
  const platform::Display tablet{1536, 2048}, phone{1080, 1620, 160};
};

TEST_F(SmallComponents, TheTopEdgeClearsNotchAndBanner) {
  const std::pair<platform::Display, float> cases[] = {
      {tablet, 0.92f},
      {phone, 1570.f / 1620},
      {{.width = 1080, .height = 2340, .dpi = 320, .insetTop = 80, .insetBottom = 60}, (2200.f + 30 - 100) / 2340},
  };
  for (const auto& [display, top] : cases) {
    EXPECT_FLOAT_EQ(fitted<CanvasPropertyOverrider>(display, stretch()).anchorMax.y, top);
  }

  const Widget& banner = fitted<SetSizeBanner>({.width = 500, .height = 1000, .insetBottom = 100}, stretch());
  // The bottom inset leaves 0.9 of the height, and 0.91 of that puts the anchor at 0.819.
  EXPECT_FLOAT_EQ(banner.anchorMin.y, 0.9f * 0.91f);
  EXPECT_FLOAT_EQ(banner.object().localPosition.y, 50);
}

TEST_F(SmallComponents, OnlyATabletScalesAndShifts) {
  // The full std::function type is needed because fitted deduces its component from it, which a
  // bare lambda would not allow.
  const std::function<void(ScaleInIpad&)> narrower = [](auto& fit) { fit.padding = 10, fit.width = 0.5f; };
  EXPECT_EQ(fitted(phone, stretch(), narrower).object().localScale.x, 1);

  const Widget& wide = fitted(tablet, stretch(), narrower);
  EXPECT_EQ(wide.object().localScale.x, 0.75f);
  EXPECT_EQ(wide.object().localPosition.x, 10);
  EXPECT_NEAR(wide.rect().width, Canvas::screenSize().x / 2, 1);
  // The sign of the padding turns for a widget that does not stretch.
  EXPECT_EQ(fitted(tablet, at({0, 0}, {50, 50}), narrower).object().localPosition.x, -10);

  const std::function<void(PositionIpad&)> shifted = [](auto& fit) { fit.top = -0.25f, fit.left = 0.5f; };
  // The shifts are added to the anchors: 1 + 0.5 across and 1 - 0.25 up. A widget with fixed
  // anchors stays at 0.5.
  EXPECT_EQ(fitted(tablet, stretch(), shifted).anchorMax, Vec2(1.5f, 0.75f));
  EXPECT_EQ(fitted(tablet, at({0, 0}, {50, 50}), shifted).anchorMax, Vec2(0.5f));
  EXPECT_EQ(fitted(phone, stretch(), shifted).anchorMax, Vec2(1));
}

TEST_F(SmallComponents, CamerasFollowTheSafeAreaAndTheOrientation) {
  engine::world().setDisplay({.width = 500, .height = 1000, .insetTop = 250, .insetBottom = 250});
  auto& portrait = spawn<engine::Camera>();
  auto& landscape = spawn<engine::Camera>();
  portrait.object().add<CameraPropertyOverrider>().UpdateCameraProperty();
  // The safe area runs from 250 to 750 of 1000 pixels, so the viewport starts at a quarter and is
  // half as high.
  EXPECT_EQ(portrait.viewport, (engine::Rect{0, 0.25f, 1, 0.5f}));

  const auto& listener = landscape.object().add<engine::AudioListener>();
  spawn<SwitchView>([&](auto& view) { view.PortraitCamera = portrait, view.LandscapeCamera = landscape; });
  frame();
  // The listener has to follow its camera, otherwise the hidden view would still be the one that
  // hears.
  EXPECT_TRUE(portrait.enabled() && !landscape.enabled() && !listener.enabled());
  engine::world().setDisplay({1000, 500});
  frame();
  EXPECT_TRUE(!portrait.enabled() && landscape.enabled() && listener.enabled());
}

TEST_F(SmallComponents, ALayoutIsRefreshedAfterItsDelay) {
  auto& refresh = spawn<RefreshLayoutGroup>([](auto& wired) {
    wired.object().template add<Widget>();
    wired.object().template add<LayoutGroup>();
    wired.refreshOnEnable = true;
    wired.delay = 0.5f;
  });
  const Object &first = group(refresh.object(), "First"), &second = group(refresh.object(), "Second");
  run(0.4);
  // Until the delay of 0.5 s has passed the children lie on the same spot; afterwards the first
  // stands above the second.
  EXPECT_EQ(first.localPosition, second.localPosition);
  run(0.2);
  EXPECT_GT(first.localPosition.y, second.localPosition.y);
}

using AndroidUiThreads = test::WorldTest;

TEST_F(AndroidUiThreads, MeasuresTheNavigationBarAndRunsWork) {
  // The returned height is not used here; the component spawned next must show a bar of more than
  // 0 in its offset.
  CanvasPropertyOverrider::GetNavigationBarHeight();
  EXPECT_GT(spawn<CanvasPropertyOverrider>([](auto& fit) { fit.isSafeCanvas = false; }).offset().height, 0);

  // Atomic, so that the count holds whichever thread runs the work.
  std::atomic<int> runs = 0;
  CanvasPropertyOverrider::RunOnAndroidUiThread(engine::unowned([&] { ++runs; }));
  run(0.1);
  EXPECT_EQ(runs, 1);
}

TEST_F(SmallComponents, ImageChangeKeepsToItsListAndBlinks) {
  std::vector<int> shown;
  auto& change = spawn<ImageChange>([&](auto& wired) {
    wired.object().template add<engine::SpriteRenderer>();
    wired.object().template add<Image>();
    wired.listSprite = {engine::loadSprite("ui/coin"), nullptr, engine::loadSprite("ui/star")};
    wired.changeCallBack = engine::unowned([&](int index) { shown.push_back(index); });
  });
  for (const int index : {7, -1}) change.ChangeImage(index);
  for (const int index : {7, -1, 0, 1}) change.ChangeImageUI(index);
  // Neither 7 nor -1 may reach the callback as given, since the list has only three entries.
  EXPECT_THAT(shown, ElementsAre(2, 0));
  // The last index was 1, whose sprite is null, and that leaves the image disabled.
  EXPECT_FALSE(change.tmp->enabled());

  shown.clear();
  change.Fade();
  run(0.7);
  change.StopFade();
  run(1);
  // Three changes fall into the first 0.7 s, and the second after StopFade adds none.
  EXPECT_THAT(shown, ElementsAre(1, 0, 1));
}

TEST_F(SmallComponents, TheAdSpinnerTurnsAndHidesAtEveryShowing) {
  Object& loading = spawn<AdsLoading>().object();
  loading.addChild("Dim");
  const Object& spinner = loading.addChild("Spinner");
  // The second round shows that the time limit of about three seconds starts afresh at each
  // showing.
  for (int showing = 0; showing < 2; ++showing) {
    loading.show();
    const engine::Quat before = spinner.localRotation;
    run(2.9);
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_NE(spinner.localRotation, before);
    run(0.2);
    EXPECT_FALSE(loading.activeSelf());
  }
}

}  // namespace
}  // namespace game
