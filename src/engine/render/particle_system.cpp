/*
 * Emits particles, moves them each frame and draws them as sprites turned to the camera. play
 * starts the emission, onFrame ages and removes particles before adding those that are due, and
 * drawBlended works out size and opacity from age alone. Positions and velocities are kept in
 * world space or in the emitter's own, as settings.worldSpace says, so changing that setting
 * misplaces particles already alive.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"
#include "engine/scene/random.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kFlutterSpeed = 9;

float draw(Range range) { return Random::cosmetic().range(range.low, range.high); }

Vec3 drawDirection(const ParticleSettings& settings) {
  if (settings.flat) return euler(0, 0, draw({-settings.spread, settings.spread})) * settings.direction;
  // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap
  // instead of crowding them at its middle. A spread of 180 draws from -1 to 1, the whole sphere.
  const float along = draw({std::cos(glm::radians(settings.spread)), 1}), angle = draw({0, 2 * kPi});
  const float aside = std::sqrt(std::max(0.f, 1 - along * along));
  return lookRotation(settings.direction) * Vec3(aside * std::cos(angle), aside * std::sin(angle), along);
}

// The y axis speaks for all three, so an uneven scale counts only by its height.
float scaleOf(const Mat4& world) { return glm::length(Vec3(world[1])); }

const SpritePtr& softDot() {
  static const SpritePtr dot = [] {
    constexpr int kSide = 48;
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Distance from the middle to the pixel's centre, 1 at the edge. The dot is opaque up to
        // 0.55 and fades out by 1.
        const float out = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f);
        bitmap.setPixel(x, y, withAlpha(kWhite, 1 - glm::smoothstep(0.55f, 1.f, out)));
      }
    }
    return makeSprite(makeTexture(std::move(bitmap)), "dot");
  }();
  return dot;
}

}  // namespace

void ParticleSystem::play() {
  if (!running()) return;
  // With neither a rate nor a loop there is only the burst, and the system stops playing when its
  // last particle dies.
  emitting_ = settings.rate > 0 || settings.loop;
  elapsed_ = owed_ = 0;
  emit(settings.burst);
}

void ParticleSystem::emit(int count) {
  if (count <= 0 || !running()) return;
  // World particles take the emitter's transform once, at birth; the others stay local and get it
  // at each draw.
  const Mat4 space = settings.worldSpace ? object().worldMatrix() : Mat4(1);
  const int colors = static_cast<int>(settings.palette.size());
  const bool spins = settings.spin.low != 0 || settings.spin.high != 0;
  // Particles beyond the limit are dropped, not put off.
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    const Vec3 share{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec3 direction = drawDirection(settings);
    // The w of 0 gives the velocity the emitter's turn and scale but not its place. The least
    // lifetime keeps the division by it in drawBlended valid.
    particles_.push_back({.position = transformPoint(space, share * settings.area),
                          .velocity = space * Vec4(direction * draw(settings.speed), 0),
                          .color = colors > 0 ? settings.palette[Random::cosmetic().range(0, colors)] : kWhite,
                          .age = 0,
                          .lifetime = std::max(draw(settings.lifetime), 0.001f),
                          .size = draw(settings.size) * scaleOf(space),
                          .angle = spins ? draw({0, 360}) : 0,
                          .spin = draw(settings.spin),
                          .phase = draw({0, 2 * kPi})});
  }
}

void ParticleSystem::onEnable() {
  if (settings.playOnEnable) play();
}

void ParticleSystem::onFrame() {
  if (!isPlaying()) return;
  const float delta = settings.unscaled ? Time::unscaledDelta() : Time::delta();
  const Vec3 pull = settings.gravity * (settings.worldSpace ? scaleOf(object().worldMatrix()) : 1) * delta;
  // Exponential decay loses the same speed over a second at any frame rate. A drag of 2 over 0.1
  // seconds keeps about 0.82.
  const float kept = std::exp(-settings.drag * delta);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  // Goes before the emission, to make room under the limit, and leaves only particles with a life
  // below 1 to draw.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  // Carries fractions over: 30 a second at 60 frames owes 0.5, which emits nothing, then 1, which
  // emits one.
  owed_ += settings.rate * delta;
  emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  elapsed_ += delta;
  if (elapsed_ < settings.duration) return;
  elapsed_ = 0;
  // A loop starts over with a new burst; otherwise emission ends and the living particles play
  // out.
  emitting_ = settings.loop;
  if (settings.loop) emit(settings.burst);
}

void ParticleSystem::onDisable() {
  stop();
  clear();
}

void ParticleSystem::drawBlended(Painter& painter, const Mat4& world) const {
  if (particles_.empty()) return;
  const Mat4 space = settings.worldSpace ? painter.space() : world;
  const glm::mat3 facing = painter.facing();
  SpriteStroke stroke{.sprite = settings.sprite ? settings.sprite : softDot(), .additive = settings.additive};
  const Vec2 half = Vec2(1, stroke.sprite->size.y / stroke.sprite->size.x) / 2.f;
  stroke.rect = Rect::between(-half, half);
  // One picture serves them all, however they grow and shrink.
  stroke.fixedWidth = settings.size.high * std::max(settings.endScale, 1.f) * painter.pixelsPerUnit(world).y;

  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // The lower of the two fades counts. With fadeIn 0.2, a life of 0.1 gives 0.5; a share of 0
    // skips its division.
    const float opacity = std::min({1.f, settings.fadeIn > 0 ? life / settings.fadeIn : 1,
                                    settings.fadeOut > 0 ? (1 - life) / settings.fadeOut : 1});
    stroke.color = particle.color * color * Color(1, 1, 1, opacity);

    const float size = particle.size * glm::mix(1.f, settings.endScale, life) * scaleOf(space);
    // Squeezes the height by a cosine that passes through 0 to negative, so the sprite seems to
    // turn over.
    const float tumble = settings.flutter ? std::cos(particle.phase + particle.age * kFlutterSpeed) : 1;
    const float cosine = std::cos(glm::radians(particle.angle)), sine = std::sin(glm::radians(particle.angle));
    // The columns come from the camera's axes, so the emitter's rotation moves particles but never
    // tilts their sprites.
    painter.sprite(stroke, {Vec4(facing * Vec3(cosine, sine, 0) * size, 0),
                            Vec4(facing * Vec3(-sine, cosine, 0) * size * tumble, 0), Vec4(facing[2], 0),
                            space * Vec4(particle.position, 1)});
  }
}

}  // namespace engine
