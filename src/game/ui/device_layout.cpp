/*
 * Fits widgets, cameras and layout to the screen, mostly by turning pixels of the safe area into
 * shares of the screen's size. Most of the components do this once, in onStart, and so do not
 * follow a later change; SwitchView compares the screen's sides in each frame. The Android helpers
 * keep their state per world, apart from any component.
 */
#include "game/ui/device_layout.hpp"

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui/scroll_list.hpp"

namespace game {
namespace {

using engine::Rect;
using engine::ui::Widget;
namespace Screen = engine::Screen;

constexpr float kTabletRatio = 1.5f;
constexpr float kTabletTop = 0.92f;
constexpr float kBannerDp = 50, kDpPerInch = 160;
constexpr float kBannerBottom = 0.91f;
constexpr Rect kWholeScreen{0, 0, 1, 1};

struct AndroidUi {
  int navigationBarHeight = 0;
  /// The work that has been handed to the interface thread and has not run yet.
  std::map<int, platform::JavaBridge::Registration> runnables;
  int runnableCount = 0;
};

// The listener goes with its camera, so that sound is heard from the view that is on.
void switchCamera(engine::Camera& camera, bool on) {
  camera.setEnabled(on);
  if (auto* listener = camera.object().get<engine::AudioListener>()) listener->setEnabled(on);
}

}  // namespace

// 2048 by 1536 gives 1.33 and counts as a tablet; 1920 by 1080 gives 1.78 and does not.
bool isTabletShaped() { return Screen::size().y / Screen::size().x < kTabletRatio; }

void CanvasPropertyOverrider::UpdateCanvasProperty() {
  if (!isSafeCanvas) return;
  const Rect safe = Screen::safeArea();
  // With a safe area 2200 high that starts at 100, on a screen 2400 high at 320 dpi, the banner
  // takes 100 pixels: 2200 + 50 - 100 = 2150, an anchor of about 0.896.
  const float top = safe.height + safe.y / 2 - kBannerDp * Screen::dpi() / kDpPerInch;
  object().require<Widget>().anchorMax = {1, isTabletShaped() ? kTabletTop : top / Screen::size().y};
}

int CanvasPropertyOverrider::navigationBarHeight() { return engine::perWorld<AndroidUi>().navigationBarHeight; }

void CanvasPropertyOverrider::GetNavigationBarHeight() {
  const platform::JavaRef activity = engine::host().java.activity();
  const platform::JavaValue window = activity->call("getWindow");
  const auto resources = std::get<platform::JavaRef>(activity->call("getResources"));
  const int id = std::get<int>(resources->call("getIdentifier", {"navigation_bar_height", "dimen", "android"}));
  // Android gives 0 for a resource it does not find; the stored height then stays as it was.
  if (id < 1) return;
  engine::perWorld<AndroidUi>().navigationBarHeight = std::get<int>(resources->call("getDimensionPixelSize", {id}));
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(engine::Action target) {
  AndroidUi& ui = engine::perWorld<AndroidUi>();
  const int id = ++ui.runnableCount;
  // Erased by way of the main thread's queue, so the registration is not dropped while its own
  // callback runs. `target` itself runs on the interface thread.
  const auto release = engine::unowned([id] { engine::perWorld<AndroidUi>().runnables.erase(id); });
  const auto runnable = engine::host().java.listen("java.lang.Runnable", [target, release](auto&, auto&) {
    engine::postToMainThread(release);
    target();
  });
  engine::host().java.activity()->call("runOnUiThread", {runnable.object});
  ui.runnables[id] = runnable.registration;
}

Rect CameraPropertyOverrider::SafeSize() const {
  const Rect base = useFullSize ? kWholeScreen : RectSize();
  const engine::Vec2 corner = Screen::safeArea().low() / Screen::size();
  const engine::Vec2 share = Screen::safeArea().size() / Screen::size();
  // From the whole screen, a safe area 1800 high that starts at 100 of 2000 gives y 0.05 and
  // height 0.9.
  return {corner.x + base.x / share.x, corner.y + base.y / share.y, share.x / base.width, share.y / base.height};
}

void CameraPropertyOverrider::UpdateCameraProperty() {
  if (isSafeAreaCamera) {
    myCamera().viewport = SafeSize();
  } else if (useFullSize) {
    myCamera().viewport = kWholeScreen;
  }
}

void ScaleInIpad::onStart() {
  if (!isTabletShaped()) return;
  object().localScale *= Scale;

  engine::Vec3& position = object().localPosition;
  Widget* widget = object().widget();
  // Equal anchors mean a fixed width: such a widget moves left by the padding. One stretched
  // between its anchors moves right instead and is widened below.
  if (widget && widget->anchorMin.x == widget->anchorMax.x) {
    position = {position.x - static_cast<float>(padding), position.y, 0};
    return;
  }
  position.x += static_cast<float>(padding);
  // The size of a stretched widget is an addition to the span of its anchors, so the difference is
  // added: a width of 800 and a factor of 1.25 add 200.
  if (widget) widget->size.x += std::trunc(width * widget->rect().width) - widget->rect().width;
}

void PositionIpad::onStart() {
  Widget* widget = object().widget();
  if (!isTabletShaped() || !widget || widget->anchorMin.y == widget->anchorMax.y) return;
  // `left` moves both sides alike and keeps the width, while `bot` and `top` move their edges
  // separately.
  widget->anchorMin += engine::Vec2(left, bot);
  widget->anchorMax += engine::Vec2(left, top);
}

void SetSizeBanner::onStart() {
  const Rect safe = Screen::safeArea();
  const float bottom = safe.height / Screen::size().y * kBannerBottom;
  object().require<Widget>().anchorMin = {0, bottom};
  object().localPosition = {0, safe.y / 2, 0};
  engine::log("Mlog:{}", bottom);
}

void SwitchView::onFrame() {
  // A square screen counts as portrait.
  const bool portrait = Screen::height() >= Screen::width();
  switchCamera(*PortraitCamera, portrait);
  switchCamera(*LandscapeCamera, !portrait);
}

void RefreshLayoutGroup::onEnable() {
  if (refreshOnEnable) start(refresh());
}

engine::Routine RefreshLayoutGroup::refresh() {
  co_await engine::seconds(delay);
  object().require<engine::ui::LayoutGroup>().arrange();
}

}  // namespace game
