#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

/// Each particle draws its own value between the two.
struct Range {
  float low = 0, high = 0;

  Range(float both = 0) : low(both), high(both) {}
  Range(float from, float to) : low(from), high(to) {}
};

/// Lengths are in the units of the emitter's object.
struct ParticleSettings {
  SpritePtr sprite;            ///< Null: a soft dot.
  std::vector<Color> palette;  ///< Each particle takes one; none is white.
  bool additive = false;

  int burst = 0;       ///< Emitted as it starts.
  float rate = 0;      ///< Emitted each second.
  float duration = 1;  ///< Of the emission.
  bool loop = false;
  bool playOnEnable = false;

  Range lifetime = 1;
  Vec3 area{0};  ///< The size of the box in which they start.
  Vec3 direction{0, 1, 0};
  float spread = 0;  ///< Degrees either side of the direction; 180 is all round.
  bool flat = true;  ///< Spreads in x and y only.
  Range speed = 1;
  Vec3 gravity{0};
  float drag = 0;  ///< How fast speed is lost, per second.

  Range size = 0.1f;        ///< The width.
  float endScale = 1;       ///< The size at the end of life, as a factor.
  float fadeIn = 0;         ///< The share of life spent appearing,
  float fadeOut = 0.3f;     ///< and vanishing.
  Range spin = 0;           ///< Degrees each second. Spinning particles start at any angle.
  bool flutter = false;     ///< Tumbles, as paper does.
  bool worldSpace = false;  ///< Particles stay behind when the emitter moves, and gravity does not turn with it.
  bool unscaled = false;
};

/// Sprites that face the camera. Works in the world and below a canvas; switching it off clears it.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  ParticleSettings settings;

  void play();
  /// Ends the emission; the living particles go on.
  void stop() { emitting_ = false; }
  void clear() { particles_.clear(); }
  void emit(int count);
  bool isPlaying() const { return emitting_ || !particles_.empty(); }

  void onEnable() override;
  void onFrame() override;
  void onDisable() override;
  void drawBlended(Painter& painter, const Mat4& world) const override;

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float age, lifetime, size, angle, spin, phase;
  };

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0, owed_ = 0;
};

}  // namespace engine
