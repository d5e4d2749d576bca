#include "game/puzzle/pour.hpp"

#include "engine/engine.hpp"
#include "engine/scene/collider.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/puzzle/wave_water.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

constexpr float kSideStep = 0.35f, kHeightAboveTarget = 1, kPourDepth = -0.76f;
constexpr float kSplashUnitHeight = 0.8f;
constexpr float kEnlargedScale = 1.1f;

LevelManager& board() { return *LevelManager::Instance; }
bool isWon() { return GameManager::Instance->IsWin; }

}  // namespace

void Pour::begin() {
  Tube &source = *source_, &target = *target_;
  source.isMoving = true;
  source.iswaitPuring = false;
  fillCount_ = source.GetFillCount().count;
  const Vec3 scaleError = source.object().localScale - kEnlargedScale;
  source.isScale = glm::dot(scaleError, scaleError) < 1e-10f;

  // The target may itself still be flying home, so aim at where it will stand.
  const Vec3 start = source.object().position(), aim = target.worldHome();
  const int side = poursOverRightLip(start.x, aim.x) ? 1 : -1;
  const PourTilt tilt = pourTilt(source.tubeColors, source.isScale);
  tilt_ = {-side * tilt.first, -side * tilt.deepest};
  source.SetFxDir(side, aim.z);
  source.SetParentTube(side);
  const Vec3 pourPosition{aim.x - side * (kSideStep - source.offset), aim.y + kHeightAboveTarget, kPourDepth};
  flightSeconds_ = flightSeconds(glm::distance(start, pourPosition));

  splashHeight_ = target.GetLength() * kSplashUnitHeight;
  target.PissingFX->localPosition.y = splashHeight_;
  target.SetColorFXSplash(source);

  source.collider->setEnabled(false);
  engine::log("checkpouring {}-countContainccc={}", target.object().name, ++target.countContain);
  source.simulationPur(target);

  tween::move(source.object(), pourPosition, flightSeconds_).ease(Ease::OutQuart);
  tween::rotate(*source.ThisTube, {0, 0, tilt_.first}, flightSeconds_)
      .ease(Ease::OutSine)
      .onComplete(owned(&Pour::arrive));
}

void Pour::arrive() {
  Tube &source = *source_, &target = *target_;
  ++board().StepCount;
  if (board().dailyLevel) board().dailyLevel->AddMove();
  board().AddedTube(board().isAddTube, board().StepCount);

  showFlow();
  source.SendColor(target);
  source.countColor4WillFill();
  target.countColor4WillFill();
  tween::rotate(*source.ThisTube, {0, 0, tilt_.deepest}, pourSeconds()).onComplete(owned(&Pour::flyBack));

  // The tutorial takes one pour at a time: its tubes stay busy until the source has landed.
  if (LevelManager::isScripted()) return;
  auto& queue = zuvizi::sdk::AdsProcessCB::Instance();
  queue.Enqueue(owned(&Pour::targetEnd), pourSeconds());
  queue.Enqueue(owned(&Pour::sourceEnd), sourceBusySeconds(pourSeconds() + flightSeconds_));
}

void Pour::showFlow() {
  Tube &source = *source_, &target = *target_;
  if (PrefsUtils::SoundOn()) source.AudioPouring->play();

  const float rise = target.fillAmount / kSlotCount * fillCount_;
  target.PissingFX->show();
  target.SplashWaterMove(rise, pourSeconds());

  const engine::Color color = Tube::Color(source);
  if (target.wave) target.wave->WaveUp(splashHeight_, rise, pourSeconds(), color);
  if (source.wave) source.wave->WaveRotation(tilt_.first, tilt_.deepest, source.GetLength(), color, pourSeconds());
}

void Pour::flyBack() {
  tween::localMove(source_->object(), source_->home(), flightSeconds_).ease(Ease::OutQuart);
  tween::rotate(*source_->ThisTube, Vec3(0), flightSeconds_).onComplete(owned(&Pour::land));
}

// The start of the return step, which a source that is handed over to another pour skips.
void Pour::land() {
  Tube& source = *source_;
  source.isMoving = false;
  // The layout may have changed while it flew.
  source.place(source.home());
  if (!isWon()) board().onTubefinishMove();
  finish();
}

void Pour::handOver() {
  tween::killAll(source_->object());
  tween::killAll(*source_->ThisTube);
  finish();
}

// No level is won out of sight, in the room or the club: the rest of the return step waits until the board is seen.
void Pour::finish() {
  waitsForBoard_ = !running();
  if (waitsForBoard_) return;
  returnStep();
  object().destroyNow();
}

void Pour::returnStep() {
  // The target's timer goes with this pour, and a win does not stop the target's end.
  if (isWon()) return targetEnd();
  board().Tutorial2(stepTut_);
  UIManager::Instance->btn_BackStep->setEnabled(true);
  SoundManager::Instance->pouring->stop();
  // The tutorial times neither end, and the queue runs on the wall clock, which the player may have set back.
  sourceEnd();
  targetEnd();
  board().CheckWin2(*target_);
}

void Pour::sourceEnd() {
  if (!claim(End::Source) || isWon()) return;
  board().AddedTube(board().isAddTube, board().StepCount);
  LevelManager::SetStatusTube(*source_, LevelManager::TubeStatus::Idle);
  source_->AudioPouring->stop();
  source_->collider->setEnabled(true);
}

void Pour::targetEnd() {
  if (!claim(End::Target)) return;
  engine::log("checkpouring {}-countContain={}", target_->object().name, --target_->countContain);
  if (target_->countContain > 0) return;
  target_->countContain = 0;
  LevelManager::SetStatusTube(*target_, LevelManager::TubeStatus::Idle);
}

void Pour::onFrame() {
  if (waitsForBoard_) finish();
}

}  // namespace game
