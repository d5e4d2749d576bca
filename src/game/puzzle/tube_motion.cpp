/*
 * Moves the tube and its parts: the lift on selection, the change of tilting lip, the splash, and
 * the shake and dance of a complete tube. `place` sets the home that selection and pours refer to,
 * while a `Pour` child runs the pour itself. The shake is a chain of tweens that restart one
 * another through the shared `shake` handle, so it lasts until that handle is killed.
 */
#include "engine/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "game/house/character_controller.hpp"
#include "game/puzzle/pour.hpp"
#include "game/puzzle/pour_stream.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/puzzle/tube.hpp"

namespace game {
namespace {

using engine::Vec3;
namespace tween = engine::tween;

constexpr float kLiftSeconds = 0.14f;
constexpr float kStreamDepth = 1.25f;
constexpr float kShakeDegrees = 1.5f, kShakeSeconds = 0.1f;

}  // namespace

void Tube::place(Vec3 localPosition) {
  home_ = localPosition;
  originY = home_.y;
  // A tube in flight is not pulled out of its path; just its home changes.
  if (!isMoving) object().localPosition = home_;
}

Vec3 Tube::worldHome() const { return engine::transformPoint(object().parent()->worldMatrix(), home_); }

void Tube::select() { standAt(originY + kLift); }

void Tube::unSelect() { standAt(originY); }

// The tube is there at once, so that a quick second tap finds it in place; only the glass is seen to follow.
void Tube::standAt(float height) {
  const float rise = height - std::exchange(object().localPosition.y, height);
  if (!MainTube) return;
  // Cancels the jump of the parent, converted into its scale: a rise of 0.65 at scale 0.5 lowers
  // the glass by 1.3. Subtracting from the present offset keeps the glass from jumping when a tap
  // comes during the tween.
  MainTube->localPosition.y -= rise / object().localScale.y;
  liftTween_.kill();
  liftTween_ = tween::localMoveY(*MainTube, 0, kLiftSeconds).ease(engine::Ease::OutCubic);
}

void Tube::Pouring(Tube& target, int stepTut) {
  // The earlier pour must be told before `pour_` is overwritten, as the tube keeps no other handle
  // to it.
  if (pour_) pour_->handOver();
  pour_ = object().addChild("Pour").add<Pour>(*this, target, stepTut);
  pour_->begin();
}

void Tube::SplashWaterMove(float targetY, float duration) {
  splashTween_.kill();
  // `targetY` is a distance from where the splash is now, not a height to reach.
  splashTween_ = tween::localMoveY(*PissingFX, PissingFX->localPosition.y + targetY, duration)
                     .ease(engine::Ease::Linear)
                     .onComplete(PissingFX->owned(&engine::Object::hide));
}

void Tube::SetFxDir(int dir, float z) {
  fx->object().setParent((dir == 1 ? FX_R : FX_L).get(), false);
  fx->object().localPosition = {0, 0, z + kStreamDepth};
}

// The body may still be tilted about the other lip. It keeps its pose, and the tube's own object gives way.
void Tube::SetParentTube(int dir) {
  // Has to be read before the new parent is set, for the last line to know where the body stood.
  const Vec3 bodyPosition = CurrentTube->position();
  // Takes the tilt and straightens the old lip in one step. On the first call there is no old lip,
  // and the tilt is none.
  const engine::Quat tilt =
      ThisTube ? std::exchange(ThisTube->localRotation, engine::kNoRotation) : engine::kNoRotation;
  ThisTube = dir == 1 ? R : L;
  ThisTube->localRotation = tilt;
  CurrentTube->setParent(ThisTube.get(), false);
  CurrentTube->localPosition = -ThisTube->localPosition;
  // If the new parent moved the body from x 2 to 2.4, the whole tube shifts by -0.4 and the body
  // is back at 2.
  object().setPosition(object().position() + bodyPosition - CurrentTube->position());
}

void Tube::SetColorFXSplash(const Tube& selectTube) {
  for (auto* drops : PissingFX->allInChildren<engine::ParticleSystem>()) drops->settings.palette = {Color(selectTube)};
}

void Tube::TubeShaking() {
  if (!MainTube) return;
  shake.kill();
  // The first swing covers half the arc in half the time, so it runs as fast as the full swings of
  // 3 degrees that follow.
  shake = tween::localRotate(*MainTube, {0, 0, kShakeDegrees}, kShakeSeconds / 2).onComplete(owned(&Tube::shake1));
}

void Tube::shake1() {
  const auto swingBack = owned([this] {
    shake = tween::localRotate(*MainTube, {0, 0, kShakeDegrees}, kShakeSeconds).onComplete(owned(&Tube::shake1));
  });
  // Every leg is stored in `shake`; otherwise `Stopshake` would kill a finished tween while the
  // next one ran on.
  shake = tween::localRotate(*MainTube, {0, 0, -kShakeDegrees}, kShakeSeconds).onComplete(swingBack);
}

void Tube::Stopshake() {
  shake.kill();
  if (MainTube) MainTube->localRotation = engine::kNoRotation;
}

engine::Routine Tube::IEShakeNDance() {
  if (!iscomplete || !MainTube) co_return;
  TubeShaking();
  co_await engine::seconds(0.5f);

  // `iscomplete` is tested again after both waits, because an undo may have reopened the tube.
  // Particles that still play mean that an earlier celebration is not over.
  if (ParticleSystem->isPlaying() || !iscomplete) co_return;
  SoundManager::Instance->PlayOneShot(Sfx::kTubeComplete);
  ParticleSystem->play();
  co_await engine::seconds(0.2f);

  if (!iscomplete) co_return;
  MainTube->hide();
  // Dressed before it is shown, so that it does not appear in its old colours.
  SetupCharacter();
  Character->show();
}

// Ends the routine alone. A shake that it started goes on until `Stopshake`.
void Tube::StopIEDance() { dance_.stop(); }

void Tube::SetupCharacter() {
  auto* dresser = Character ? Character->getInChildren<CharacterController>() : nullptr;
  if (!dresser) return;
  dresser->RandomHair(Color(*this));
  dresser->ChangeColorClothes(GetLastItem());
  Stopshake();
}

}  // namespace game
