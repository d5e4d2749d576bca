#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// The two moving surfaces of a tube: one rises while it is filled, the other tilts while it pours.
class WaveWater : public engine::Component {
 public:
  engine::Ref<engine::SpriteMask> SpriteMask;
  engine::Ref<engine::SpriteRenderer> SurfaceRenderer, SurfaceRenderer2;
  engine::Ref<engine::Object> RootWave, RootWave2;
  engine::MaterialPtr wave, wave2;
  engine::Vec2 DefaultTiling{1};

  /// Rises by `endValue` from `startValue`, and then sinks out of sight.
  void WaveUp(float startValue, float endValue, float duration, engine::Color color);
  void WaveDown(float value, float duration);
  /// Keeps the surface level in a tube of `lenght` units that tilts from `rot1` to `rot2`.
  void WaveRotation(float rot1, float rot2, float lenght, engine::Color color, float duration);
  void SetUpWave2(float rot1, float len, engine::Color color);
  void StopWave();
  void Waving(const engine::MaterialPtr& material);

  void onStart() override;

 private:
  engine::Tween sink_, rise_;
};

}  // namespace game
