/*
 * Shows an icon on the ad overlay for three seconds of real time while a jingle plays. One
 * component drives it from the time elapsed: each frame sets position, size, opacity, progress and
 * bar heights afresh, and the last one destroys the object and calls `ended`. The area is asked
 * for again each frame, so the icon follows a rectangle that moves.
 */
#include "platform/standin/audio_ad_placeholder.hpp"

#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "platform/standin/ad_presenter.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

namespace ui = engine::ui;
using engine::Vec2;

constexpr float kPlaySeconds = 3;
constexpr float kFadeSeconds = 0.2f;
constexpr float kJingleVolume = 0.6f;
constexpr const char* kSoundSwitchKey = "Sound";
constexpr float kIconSize = 100;  ///< As it is laid out; it is scaled into its area.

class AudioPlaceholder : public engine::Component {
 public:
  AreaLink area;
  std::function<void()> ended;
  engine::Ref<ui::Image> progress;
  std::vector<engine::Ref<ui::Image>> bars;

  // Draws time zero, where the opacity is 0, so the icon does not flash up before its first frame.
  // This reads `progress`, which `buildIcon` must have set by then.
  void onEnable() override { animate(); }

  void onFrame() override {
    elapsed_ += engine::Time::unscaledDelta();
    animate();
    if (elapsed_ < kPlaySeconds) return;
    object().destroyNow();
    ended();
  }

 private:
  void animate() {
    const ScreenArea pixels = area ? area() : ScreenArea{};
    const Vec2 size = Vec2(pixels.width, pixels.height) / ui::Canvas::pixelsPerUnit();
    // Rises at the start and falls at the end: at 0.1 s and at 2.9 s it is 0.1 / 0.2 = 0.5. The
    // clamp holds it at 1 between, and at 0 when the last frame overshoots.
    const float presence = glm::clamp(std::min(elapsed_, kPlaySeconds - elapsed_) / kFadeSeconds, 0.f, 1.f);
    object().localPosition = {Vec2(pixels.x, pixels.y) / ui::Canvas::pixelsPerUnit() + size / 2.f, 0};
    // The shorter side decides, so the icon stays round in an oblong area: 200 by 80 units give a
    // scale of 0.8, or 0.56 while it is still invisible.
    object().localScale = engine::Vec3(std::min(size.x, size.y) / kIconSize * glm::mix(0.7f, 1.f, presence));
    object().widget()->alpha = presence;

    progress->setFill(elapsed_ / kPlaySeconds);
    float phase = 0;
    // The phase grows from bar to bar, so they swing out of step, each between 12 and 36 high.
    for (const auto& bar : bars) bar->size.y = 24 + 12 * std::sin(elapsed_ * 9 + (phase += 2.1f));
  }

  float elapsed_ = 0;
};

void buildIcon(AudioPlaceholder& placeholder, engine::Color progressColor) {
  engine::Object& icon = placeholder.object();
  for (const float x : {-11.f, 0.f, 11.f}) {
    placeholder.bars.emplace_back(
        ui::image(icon, "Bar", "ui/pill_white", ui::at({x, 0}, {8, 24}), engine::rgb(0xfff4d6)));
  }
  placeholder.progress = ui::image(icon, "Progress", "ui/pill_white", ui::at({0, -29}, {44, 6}), progressColor);
  engine::Object& mark =
      ui::image(icon, "AdMark", "ui/pill_white", ui::at({-36, 36}, {48, 30}), engine::rgb(0xffd84a)).object();
  ui::label(mark, "Text", "Ad", {.size = 22, .color = engine::rgb(0x07323f)}, ui::stretch());
}

}  // namespace

engine::Object& playAudioPlaceholder(Hub& hub, AreaLink area, engine::Color progressColor,
                                     std::function<void()> ended) {
  engine::Object& overlay = hub.shared<AdPresenter>().overlay();
  engine::Object* icon = nullptr;
  engine::build([&] {
    icon = &ui::image(overlay, "AudioAd", "ads/headphones", ui::at(ui::kBottomLeft, {0, 0}, Vec2(kIconSize))).object();
    auto& placeholder = icon->add<AudioPlaceholder>();
    placeholder.area = std::move(area);
    placeholder.ended = std::move(ended);
    buildIcon(placeholder, progressColor);

    auto& jingle = icon->add<engine::AudioSource>(engine::loadAudioClip("audio_ad_jingle"));
    // A placeholder has no business being heard by a player who has switched the sound off.
    jingle.volume = engine::prefs().getInt(kSoundSwitchKey, 1) == 1 ? kJingleVolume : 0;
    // The master volume does not reach this source, so the volume chosen above is what silences
    // it.
    jingle.playOnEnable = jingle.ignoresMasterVolume = true;
  });
  return *icon;
}

}  // namespace platform::standin
