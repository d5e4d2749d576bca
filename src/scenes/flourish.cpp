/*
 * Supplies the decorative motion and particle effects for widgets. A motion is a function that
 * poses an object for a given time; `animate` wraps it in a `Motion` component, which restarts it
 * whenever the object is enabled and drives it by unscaled time. Poses write scale, rotation,
 * height or alpha outright, so two motions on one object must not share a property. The particle
 * functions start from the `confetti` or `glitter` settings, add their own and pass the result to
 * `particles`.
 */
#include "scenes/flourish.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "scenes/style.hpp"

namespace scenes::style {

using namespace engine::ui;
using engine::Ease;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::rgb;
using engine::Vec3;

namespace {

/// Poses its object by the time since it was shown, until `duration` is over.
class Motion : public engine::Component {
 public:
  using Pose = std::function<void(Object&, float time)>;
  Motion(Pose pose, float duration) : pose_(std::move(pose)), duration_(duration) {}

  // Poses at time 0 at once, so that a widget shown again doesn't appear for a frame as its last
  // run left it.
  void onEnable() override { pose_(object(), time_ = 0); }
  void onFrame() override {
    // The last step may overshoot: with a duration of 0.32, a step of 0.016 from 0.31 gives 0.326.
    // The pose therefore gets at least one time at or past the end, and must clamp if it has a
    // final state. An infinite duration never stops.
    if (time_ < duration_) pose_(object(), time_ += engine::Time::unscaledDelta());
  }

 private:
  Pose pose_;
  float duration_;
  float time_ = 0;
};

// Starts at 0 and swings between -1 and 1: with a period of 1.2 it peaks at 0.3 and is lowest at
// 0.9.
float wave(float time, float period) { return std::sin(time / period * 2 * engine::kPi); }

// The look alone. The callers add number, lifetime, speed and direction.
ParticleSettings confetti() {
  return {.sprite = engine::loadSprite("ui/confetti"),
          .palette = {kGold, kPink, kMint, kSky, rgb(0xff8a2a), rgb(0xb79bff)},
          .size = {14, 24},
          .spin = {-260, 260},
          .flutter = true,
          .unscaled = true};
}

ParticleSettings glitter() {
  return {.sprite = engine::loadSprite("ui/sparkle"),
          .palette = {engine::kWhite, rgb(0xffeaa0), kGold},
          .lifetime = {0.5f, 1},
          .spread = 180,
          .size = {22, 52},
          .endScale = 0.3f,
          .fadeOut = 0.5f,
          .unscaled = true};
}

}  // namespace

engine::Component& animate(Object& widget, Motion::Pose pose, float duration) {
  return widget.add<Motion>(std::move(pose), duration);
}

Object& popIn(Object& widget, float delay) {
  constexpr float kSeconds = 0.32f;
  const auto pose = [delay](Object& object, float time) {
    // Stays at 0 through the delay, which holds the scale at 0.82 while `fadeIn` keeps the widget
    // clear.
    const float progress = std::clamp((time - delay) / kSeconds, 0.f, 1.f);
    // `OutBack` runs past 1 before it settles, so the widget briefly grows beyond full size.
    object.localScale = Vec3(glm::mix(0.82f, 1.f, engine::eased(Ease::OutBack, progress)));
  };
  animate(widget, pose, delay + kSeconds);
  return fadeIn(widget, delay);
}

Object& fadeIn(Object& widget, float delay) {
  constexpr float kSeconds = 0.14f;
  // Never quite clear once its time has come, since a clear widget lets taps through.
  const auto pose = [delay](Object& object, float time) {
    // The object must carry a widget. With a delay of 0.2, alpha is 0 before 0.2, then 0.05,
    // reaches 0.5 at 0.27 and 1 at 0.34.
    object.widget()->alpha = time < delay ? 0 : std::clamp((time - delay) / kSeconds, 0.05f, 1.f);
  };
  animate(widget, pose, delay + kSeconds);
  return widget;
}

Object& spin(Object& widget, float degreesPerSecond) {
  animate(widget, [degreesPerSecond](Object& object, float time) {
    object.localRotation = engine::euler(0, 0, time * degreesPerSecond);
  });
  return widget;
}

Object& pulse(Object& widget, float amount, float period) {
  animate(widget, [=](Object& object, float time) { object.localScale = Vec3(1 + amount * wave(time, period)); });
  return widget;
}

Object& bob(Object& widget, float height, float period) {
  // The resting height is read once, here. Place the widget before calling this: a later change of
  // its y is overwritten on the next frame.
  const float rest = widget.localPosition.y;
  animate(widget, [=](Object& object, float time) { object.localPosition.y = rest + height * wave(time, period); });
  return widget;
}

Image& spinner(Object& parent, const Placement& place) {
  Image& dots = image(parent, "Spinner", "ui/spinner", place);
  spin(dots.object(), -300);
  return dots;
}

Object& rays(Object& parent, const Placement& place, Color color) {
  // The beams turn inside a group that itself has no motion, so a caller can scale or move the
  // whole halo. The colour's own alpha weakens both layers: 0.5 gives 0.21 for the rays and 0.2
  // for the glow.
  Object& halo = group(parent, "Halo", place);
  Image& beams = image(halo, "Rays", "ui/rays", stretch(), engine::withAlpha(color, 0.42f * color.a));
  Image& glow = image(halo, "Glow", "ui/glow", at({0, 0}, place.size * 0.7f), engine::withAlpha(color, 0.4f * color.a));
  beams.additive = glow.additive = true;
  spin(beams.object(), -12);
  return halo;
}

ParticleSystem& particles(Object& parent, std::string name, const Placement& place, ParticleSettings settings) {
  return group(parent, std::move(name), place).add<ParticleSystem>(std::move(settings));
}

ParticleSystem& confettiBurst(Object& parent, const Placement& place) {
  ParticleSettings settings = confetti();
  settings.burst = 80;
  settings.lifetime = {1.4f, 2.6f};
  settings.spread = 110;
  settings.speed = {350, 1350};
  settings.gravity = {0, -620, 0};
  // Strong drag takes the force out of the fast start, after which gravity brings the pieces down.
  settings.drag = 2.4f;
  return particles(parent, "Confetti", place, std::move(settings));
}

ParticleSystem& confettiRain(Object& screen) {
  ParticleSettings settings = confetti();
  settings.rate = 9;
  settings.loop = settings.playOnEnable = true;
  settings.lifetime = {3, 5};
  settings.area = {900, 0, 0};
  settings.direction = {0, -1, 0};
  settings.spread = 16;
  settings.speed = {130, 230};
  return particles(screen, "ConfettiRain", at(kTop, {0, 20}, {0, 0}), std::move(settings));
}

ParticleSystem& sparkleBurst(Object& parent, const Placement& place) {
  ParticleSettings settings = glitter();
  settings.burst = 18;
  settings.speed = {180, 520};
  settings.drag = 3.5f;
  return particles(parent, "SparkleBurst", place, std::move(settings));
}

ParticleSystem& sparkles(Object& parent, const Placement& place) {
  ParticleSettings settings = glitter();
  // The rate grows with the width, so wide places don't look sparse: 360 across gives 6. The
  // height has no part in it.
  settings.rate = 2 + place.size.x / 90;
  settings.loop = settings.playOnEnable = true;
  settings.area = Vec3(place.size, 0);
  settings.speed = {0, 14};
  settings.fadeIn = 0.35f;
  return particles(parent, "Sparkles", place, std::move(settings));
}

void bokeh(Object& screen) {
  const Color tints[] = {rgb(0xffb060, 0.09f), rgb(0xff5fae, 0.08f), rgb(0x8f7af0, 0.11f)};
  // A fixed seed gives the same layout each time. Every light draws its size and then its period,
  // so an extra draw in the loop would change all that follow.
  engine::RandomStream layout(3);
  for (int i = 0; i < 15; ++i) {
    // Steps of 0.382, wrapped at 1, scatter the lights across without clumps: 0.06, 0.442, 0.824,
    // 0.206 and so on. The height climbs evenly from 0.1 to about 0.77.
    const Vec2 anchor{std::fmod(0.06f + float(i) * 0.382f, 1.f), 0.1f + float(i) * 0.048f};
    const float side = layout.range(36.f, 130.f);
    Image& light = image(screen, "Bokeh", "ui/bokeh", at(anchor, {0, 0}, Vec2(side)), tints[i % 3]);
    light.additive = true;
    bob(light.object(), 16, layout.range(6.f, 12.f));
  }
}

}  // namespace scenes::style
