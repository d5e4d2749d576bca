#pragma once

#include <cmath>
#include <functional>

#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"

// Motion and glitter for widgets. All of it is decoration, and runs in real time.
namespace scenes::style {

/// Poses the widget by the seconds since it was shown, for as long as the component that this gives is enabled.
engine::Component& animate(engine::Object& widget, std::function<void(engine::Object&, float time)> pose,
                           float duration = INFINITY);

// Each of these starts afresh whenever the widget is shown, and gives the object back.
engine::Object& popIn(engine::Object& widget, float delay = 0);
engine::Object& fadeIn(engine::Object& widget, float delay = 0);
engine::Object& spin(engine::Object& widget, float degreesPerSecond);
/// Breathes by a share of its size. It owns the scale, as `popIn` does: nest them to have both.
engine::Object& pulse(engine::Object& widget, float amount = 0.04f, float period = 1.3f);
engine::Object& bob(engine::Object& widget, float height = 8, float period = 2.4f);

engine::ui::Image& spinner(engine::Object& parent, const engine::ui::Placement& place);
/// A glow and slowly turning rays, to go behind a prize.
engine::Object& rays(engine::Object& parent, const engine::ui::Placement& place,
                     engine::Color color = engine::rgb(0xffc860));

// Particles about the centre of `place`. The bursts wait for `play`, unless `settings.playOnEnable` is set.
engine::ParticleSystem& confettiBurst(engine::Object& parent, const engine::ui::Placement& place);
engine::ParticleSystem& sparkleBurst(engine::Object& parent, const engine::ui::Placement& place);
/// These two go on for as long as they are shown. Sparkles twinkle all over the size of `place`.
engine::ParticleSystem& sparkles(engine::Object& parent, const engine::ui::Placement& place);
engine::ParticleSystem& confettiRain(engine::Object& screen);
/// Out-of-focus lights that drift behind a screen.
void bokeh(engine::Object& screen);
/// For particles of one's own.
engine::ParticleSystem& particles(engine::Object& parent, std::string name, const engine::ui::Placement& place,
                                  engine::ParticleSettings settings);

}  // namespace scenes::style
