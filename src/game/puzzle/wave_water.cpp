/*
 * Animates a tube's two wave surfaces. `onStart` gives them materials and sorting orders of their
 * own and sets both drifting for good. Filling uses `RootWave`, which rises and then sinks, and
 * tilting uses `RootWave2`; starting either hides the other.
 */
#include "game/puzzle/wave_water.hpp"

#include "game/puzzle/tube.hpp"

namespace game {
namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr int kOrdersPerTube = 3;
constexpr float kOvershoot = 0.2f, kTiltedSink = 0.25f;
constexpr float kDriftLength = 2, kDriftSeconds = 4;

engine::MaterialPtr takeOwnMaterial(engine::SpriteRenderer& renderer, engine::Vec2 tiling) {
  // Copies the material, because the colour, tiling and offset set later would otherwise show on
  // every renderer that shares it.
  renderer.material = std::make_shared<engine::Material>(*renderer.material);
  renderer.material->tiling = tiling;
  renderer.material->offset = engine::Vec2(0);
  return renderer.material;
}

}  // namespace

void WaveWater::onStart() {
  // Each tube has sorting orders of its own, so that its mask confines no other tube's waves.
  const int order = kOrdersPerTube * object().getInParents<Tube>()->idTube;
  SpriteMask->backOrder = order;
  SpriteMask->frontOrder = order + 2;
  SurfaceRenderer->sortingOrder = SurfaceRenderer2->sortingOrder = order + 1;

  wave = takeOwnMaterial(*SurfaceRenderer, {3, 1.25f});
  wave2 = takeOwnMaterial(*SurfaceRenderer2, {1, 1.5f});
  Waving(wave);
  Waving(wave2);
  DefaultTiling = wave->tiling;
}

void WaveWater::Waving(const engine::MaterialPtr& material) {
  // The drift ends on a whole number, so with a repeating texture the jump back to 0 is not seen.
  tween::value(*this, 0, kDriftLength, kDriftSeconds, [material](float x) { material->offset.x = x; })
      .ease(Ease::Linear)
      .loops(engine::Tween::kForever);
}

void WaveWater::WaveUp(float startValue, float endValue, float duration, engine::Color color) {
  RootWave->localRotation = engine::kNoRotation;
  // A wave that is still visible rises on from where it is, so that pours in quick succession do
  // not make it jump.
  if (!RootWave->activeSelf()) RootWave->localPosition.y = startValue;
  // A sink left running would pull against the new rise and then hide the wave.
  sink_.kill();
  rise_.kill();
  SurfaceRenderer->material->color = color;
  RootWave->show();
  RootWave2->hide();

  // From a start of 1, a wave already at 1.5 and an `endValue` of 0.5, the top is 2.2.
  const float top = std::max(startValue, RootWave->localPosition.y) + endValue + kOvershoot;
  rise_ = tween::localMoveY(*RootWave, top, duration).ease(Ease::OutSine).onComplete(owned([this] { WaveDown(1, 1); }));
}

void WaveWater::WaveDown(float value, float duration) {
  sink_ = tween::localMoveY(*RootWave, RootWave->localPosition.y - value, duration)
              .ease(Ease::OutSine)
              .onComplete(RootWave->owned(&engine::Object::hide));
}

void WaveWater::WaveRotation(float rot1, float rot2, float lenght, engine::Color color, float duration) {
  // Sets the starting pose first, since both tweens below set out from it.
  SetUpWave2(rot1, lenght, color);
  RootWave2->show();
  RootWave->hide();
  tween::localRotate(*RootWave2, {0, 0, -rot2}, duration);
  tween::localMoveY(*RootWave2, RootWave2->localPosition.y - kTiltedSink, duration)
      .onComplete(RootWave2->owned(&engine::Object::hide));
}

void WaveWater::SetUpWave2(float rot1, float len, engine::Color color) {
  SurfaceRenderer2->material->color = color;
  RootWave2->localRotation = engine::euler(0, 0, -rot1);
  // Whole numbers from 1 to 4 count as liquid: 2 puts the surface at 3.55, while 0 or 2.5 puts it
  // at 0.
  const bool holdsLiquid = len >= 1 && len <= kSlotCount && len == std::floor(len);
  RootWave2->localPosition = {0, holdsLiquid ? 3.35f + 0.1f * len : 0, 0};
}

void WaveWater::StopWave() { RootWave->hide(); }

}  // namespace game
