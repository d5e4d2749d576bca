/*
 * Keeps a tube's slots, the units promised to it and its shown liquid in step. `simulationPur`
 * reserves room in the target, `SendColor` later moves the units at once, and `UpdateTube` lets
 * both liquids follow over time, so the slots run ahead of the picture. Completion goes through
 * `markComplete`, whether the win test or the end of a pour finds it first, and the daily points
 * hang on that step. `reopen` takes completion back, but not the points.
 */
#include "game/puzzle/tube.hpp"

#include "engine/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/collider.hpp"
#include "engine/ui/floating_text.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/pour_stream.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/ranking/daily_level.hpp"
#include "sdk/platform/game_helper.hpp"

namespace game {
namespace {

using engine::Ease;

constexpr float kSettleSeconds = 0.25f;

constexpr int kClockStepSeconds = 10, kPointsLostPerStep = 100, kFewestPoints = 50, kMostPoints = 1000;
constexpr float kSmallestPointText = 0.5f, kLargestPointText = 0.8f, kPointCountSeconds = 1.5f;

}  // namespace

// An empty tube and a tube of one unit both give 0, so test `IsNone` where that matters. {3, 3, 5,
// 0} gives 2.
int Tube::GetTopColor(const Slots& color) { return std::max(filledLength(color) - 1, 0); }

Run Tube::GetFillCount() const { return topRun(tubeColors, PrefsUtils::Mode()); }

bool Tube::CheckFill(const Tube& tube1) const {
  return fits(GetFillCount(), tube1.tubeColors, PrefsUtils::checkmode());
}

// Reads `countFill`, not the slots: a target that holds 1 unit and is promised 2 has room for 1
// more, though `CheckFill` would still see 3 free.
bool Tube::willFit(const Tube& tube1) const { return tube1.countFill + GetFillCount().count <= kSlotCount; }

void Tube::simulationPur(Tube& tube1) const {
  tube1.promised_ += GetFillCount().count;
  tube1.countColor4WillFill();
}

void Tube::countColor4WillFill() { countFill = unitCount(tubeColors) + promised_; }

void Tube::SendColor(Tube& tube1) {
  // The run and the stream's colour are taken before `transfer`, which changes the top of this
  // tube.
  const Run run = GetFillCount();
  fx->color = Color(*this);
  transfer(run, tubeColors, tube1.tubeColors);
  if (tube1.isFullData()) tube1.completedByPour_ = true;
  // The units turn from promised into held, so the target's `countFill` stays right without a
  // recount: 1 held and 2 promised become 3 held. The floor of 0 covers a pour that was never
  // promised.
  tube1.promised_ = std::max(tube1.promised_ - run.count, 0);
  fillSendCount = run.count;

  fx->lifeTime = lifeTime;
  fx->play(tube1, run.count * kSecondsPerUnit);
  tube1.UpdateTube(run.count);
  UpdateTube(run.count);
}

// Safe to call repeatedly: a tube that is already complete still answers true, but its effect is
// not played again.
bool Tube::isCom() {
  if (!isFullData()) return false;
  if (markComplete()) {
    seal();
    ShowFxComplete();
  }
  return true;
}

bool Tube::CheckComplete() {
  if (!isFullData()) return false;
  const bool isNew = markComplete();
  // Runs even if `isCom` has marked the tube before, since `isCom` does not celebrate. The effect
  // below is for a new completion alone.
  celebrate();
  if (isNew) ShowFxComplete();
  seal();
  return isNew;
}

// The win test may find it sorted while the pour that sorted it is still landing: the result that the win sends
// must already hold its points.
bool Tube::markComplete() {
  if (std::exchange(iscomplete, true)) return false;
  // `iscomplete` is already set here, as `earnsPoints` requires.
  countPoints();
  return true;
}

void Tube::seal() {
  // While another pour is still filling it, that one brings the liquid to the top.
  if (!fillTween_.running()) liquid().set(Liquid::kFill, fillAmount);
  // `reopen` switches it on again.
  collider->setEnabled(false);
}

void Tube::celebrate() {
  // The daily level celebrates without dancers too, because the points must be shown.
  const bool dances = PrefsUtils::Level1() >= 2 && LevelManager::Instance->hasDancers();
  if (!dances && !PrefsUtils::IsPlayDailyLevel()) return;
  SetPointText(Color(*this), currentPoint);
  // Ends an earlier dance, so that two routines do not work on the same glass and character.
  StopIEDance();
  dance_ = start(IEShakeNDance());
}

// Leaves `completedByPour_` and `pointsCounted_` as they are. The glass is shown again because the
// dance may have swapped it for the character.
void Tube::reopen() {
  iscomplete = false;
  Stopshake();
  StopIEDance();
  Character->hide();
  MainTube->show();
  collider->setEnabled(true);
}

void Tube::ShowFxComplete() {
  if (!GameManager::Instance->isInGame || !iscomplete) return;
  engine::log("complete tube");
  fxComplete->play();
  if (PrefsUtils::VibrateOn()) zuvizi::sdk::GameHelper::Instance->Vibrate(zuvizi::sdk::Type_vibreate::Vib_Success);
}

void Tube::SetPointText(engine::Color color, int points) {
  if (!PrefsUtils::IsPlayDailyLevel() || !pointText) return;
  // 500 points are half of the most, which gives a size of 0.65.
  const float share = std::clamp(static_cast<float>(points) / kMostPoints, 0.f, 1.f);
  pointText->show(std::to_string(points), color, std::lerp(kSmallestPointText, kLargestPointText, share));
}

void Tube::countPoints() {
  // An undo that reopens it keeps them counted: completing it again earns nothing more.
  if (!PrefsUtils::IsPlayDailyLevel() || !earnsPoints() || std::exchange(pointsCounted_, true)) return;
  const int before = PrefsUtils::Timers();
  // The stored total jumps at once, and just the label takes its time. Anything that reads
  // `Timers` meanwhile gets the full sum.
  PrefsUtils::Timers.set(before + currentPoint);
  const auto showTotal = [daily = LevelManager::Instance->dailyLevel](float total) {
    // Once the run is won, the label counts up to the result instead (on a bonus level it does not).
    const bool resultIsShown = GameManager::Instance->IsWinDaily && !LevelManager::Instance->isLevelBonus;
    if (daily && !resultIsShown) daily->TxtTimers->text = std::to_string(std::lround(total));
  };
  engine::tween::value(*this, before, PrefsUtils::Timers(), kPointCountSeconds, showTotal).ease(Ease::Linear);
}

// Lowers what the tube is worth while it is incomplete. From 1000 points and a clock of 100, nine
// steps take off 100 each and leave 100; the tenth brings the clock to 0 and sets 50, after which
// nothing changes.
void Tube::onFrame() {
  if (iscomplete || !LevelManager::Instance->IsStartPlay || time <= 0) return;
  currentTime += engine::Time::delta();
  if (currentTime < kClockStepSeconds) return;
  currentTime = 0;
  time -= kClockStepSeconds;
  currentPoint = time > 0 ? currentPoint - kPointsLostPerStep : kFewestPoints;
}

void Tube::Init(bool col) {
  // `isMoving` must be cleared before `place` below, which leaves a moving tube where it is.
  isMoving = iswaitPuring = false;
  countContain = promised_ = 0;
  countColor4WillFill();
  grassFill = tube->require<engine::SpriteRenderer>();
  showBands();
  liquid().set(Liquid::kFill, IsNone() ? Liquid::kNoFill : restingFill());
  collider->setEnabled(col);
  place(object().localPosition);
}

// The liquid first runs to the material's own height for the new number of units, then settles
// within a quarter second at an even share of `fillAmount`: 2 units of a height of 3 settle at
// 1.5. The stream is hidden after that. A tube that has just been emptied skips the settling and
// sinks to `kNoFill`.
void Tube::UpdateTube(int len) {
  showBands();
  // The old tween would otherwise go on writing the same height as the new one.
  fillTween_.kill();
  if (shownFill() < 0) liquid().set(Liquid::kFill, Liquid::kNoFill);

  const auto hideStream = owned([this] { fx->object().hide(); });
  const auto settle = owned([this, hideStream] {
    tweenFill(fillAmount / kSlotCount * GetLength(), kSettleSeconds).ease(Ease::Linear).onComplete(hideStream);
  });
  const bool drains = IsNone() && shownFill() > 0;
  tweenFill(drains ? Liquid::kNoFill : restingFill(), len * kSecondsPerUnit)
      .ease(Ease::OutSine)
      .onComplete(drains ? engine::Action(hideStream) : engine::Action(settle));
}

// A height of 0.5 makes a full tube 2 high and puts the marks for 0 to 3 units at 0, 0.5, 1 and
// 1.5.
void Tube::setUnitHeight(float height) {
  fillTween_.kill();
  fillAmount = height * kSlotCount;
  for (int units = 0; units < kSlotCount; ++units) liquid().set(Liquid::kHeights[units], height * units);
  liquid().set(Liquid::kFill, height * GetLength());
}

engine::Material& Tube::liquid() const { return *tube->require<engine::SpriteRenderer>().material; }

float Tube::shownFill() const { return liquid().getFloat(Liquid::kFill); }

float Tube::restingFill() const {
  // `kHeights` ends at three units, so a full tube must not index it.
  return GetLength() == kSlotCount ? fillAmount : liquid().getFloat(Liquid::kHeights[GetLength()]);
}

engine::Tween Tube::tweenFill(float height, float seconds) {
  const auto apply = [this](float fill) { liquid().set(Liquid::kFill, fill); };
  // Starting from the shown height lets a new tween carry on where a killed one stopped. The
  // handle is kept for `kill` and for the check in `seal`.
  return fillTween_ = engine::tween::value(*this, shownFill(), height, seconds, apply);
}

// An emptied slot keeps its texture, so that the liquid keeps its colour while it sinks.
void Tube::showBands() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (tubeColors[slot] == 0) continue;
    // Colours count from 1 and textures from 0. The bands are shifted by one as well, since band 0
    // is the foot and repeats the lowest slot's texture.
    const engine::TexturePtr& texture = LevelManager::Instance->TubeTexture.at(tubeColors[slot] - 1);
    liquid().set(Liquid::kBands[slot + 1], texture);
    if (slot == 0) liquid().set(Liquid::kBands[0], texture);
  }
}

engine::Color Tube::Color(const Tube& selectTube) {
  return LevelManager::Instance->plainColor(selectTube.GetLastItem());
}

}  // namespace game
