/*
 * Decides when the board is won and what follows. CheckWin2 passes a normal win to GameManager and
 * ends a daily run itself, once. A control that leaves the board hands its action to leaveBoard,
 * which runs it at once or keeps it for leaveOnceSettled to run from onFrame. For a bonus win,
 * LevelBonus starts the dance and, some seconds later, opens the gift or the win screen. Which
 * skin a bonus level shows is settled earlier, in decideBonus.
 */
#include "engine/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/animator.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_bonus.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/screens/ui_manager.hpp"

namespace game {
namespace {

constexpr float kDanceSeconds = 5;
constexpr int kLevelsBetweenGifts = 5;

int randomIndex(const std::vector<engine::Template>& list) {
  return engine::Random::range(0, static_cast<int>(list.size()));
}

int skinState(int skin) { return engine::prefs().getInt(PrefsUtils::skinKey(skin)); }

}  // namespace

void LevelManager::CheckWin2(Tube& tub) {
  tub.CheckComplete();
  const bool isDaily = PrefsUtils::IsPlayDailyLevel();
  // Outside the daily level, the first level is won by the first pour that gets here, sorted or
  // not.
  const bool onePourWins = !isDaily && activeLevel() == 1;
  if (!onePourWins && !allTubesSorted()) return;
  if (!isDaily) return GameManager::Instance->OnWin();

  // The last pours of a run may land one after the other.
  if (std::exchange(dailyRunEnded_, true)) return;
  if (dailyLevel) {
    dailyLevel->isPlay = false;
    dailyLevel->PushData();
  }
  engine::log("End daily level");
}

bool LevelManager::poursUnderWay() const {
  return std::ranges::any_of(tubes, [](const auto& tube) { return tube->hasPourUnderWay(); });
}

bool LevelManager::runIsOver() const { return GameManager::Instance->IsWin || dailyRunEnded_; }

void LevelManager::leaveBoard(engine::Action leave) {
  leaving_ = nullptr;
  if (!poursUnderWay()) return leave();
  // Both states are noted when the request is made, so only a change during the wait drops it. A
  // player who leaves after the win has IsWin set already, and the action still runs.
  leaving_ = owned([this, leave = std::move(leave), wasOver = runIsOver(), wasHeld = GameManager::Instance->IsWait] {
    const bool ended = runIsOver() && !wasOver, held = GameManager::Instance->IsWait && !wasHeld;
    if (!ended && !held) leave();
  });
}

void LevelManager::leaveOnceSettled() {
  // The member is emptied before the action runs, so the action may itself call leaveBoard without
  // its new request being wiped.
  if (leaving_ && !poursUnderWay()) std::exchange(leaving_, nullptr)();
}

// Whatever tubes its file spread the colours over. Every tube is walked, and each complete one marked so.
bool LevelManager::allTubesSorted() {
  bool sorted = true;
  for (const auto& tube : tubes) {
    if (!tube->isCom() && !tube->IsNone()) sorted = false;
  }
  return sorted;
}

void LevelManager::AddPoints() {
  // With a base of 200, 20 moves give 180 * 200 = 36000 points; from 200 moves on this part is 0.
  PointThisLevel = std::max(0, moveBase - PrefsUtils::MoveCount()) * moveBase;
  for (const auto& tube : tubes) {
    if (tube->earnsPoints()) PointThisLevel += tube->currentPoint;
  }
}

void LevelManager::decideBonus(int lvID) {
  const BonusSchedule schedule = BonusSchedule::stored();
  // The opening levels go by lvID and the schedule by the player's level. An opening bonus rules
  // out a scheduled one, so the two are never both set.
  const bool isOpeningBonus = schedule.opensWithBonus && lvID <= EndBonus;
  const bool isScheduledBonus = !isOpeningBonus && schedule.includes(PrefsUtils::Level1());

  // The first template is set on each call, so the bonus look does not linger after the opening
  // levels.
  skinTemplates.at(0) = isOpeningBonus ? bonusTemplate : defaultTemplate;
  UIManager::Instance->level->object().setActive(!isScheduledBonus);
  UIManager::Instance->BonusLevel->object().setActive(isScheduledBonus);
  isLevelBonus = isOpeningBonus || isScheduledBonus;
  if (isScheduledBonus) GetTubeLevelBonus();

  if (PrefsUtils::IsPlayDailyLevel()) {
    // For the daily level this replaces the result above instead of adding to it.
    isLevelBonus = schedule.dailyIsBonus;
    tubeDaily = randomIndex(bonusSkinTemplates);
  }
}

// A bonus level shows off a skin that the player has yet to win.
int LevelManager::GetTubeLevelBonus() {
  const int skinCount = static_cast<int>(bonusSkinTemplates.size());
  tubesBonusLooked.clear();
  for (int index = 0; index < skinCount; ++index) {
    const bool isLocked = skinState(PrefsUtils::kFirstCharacterSkin + index) == PrefsUtils::kLocked;
    if (isLocked) tubesBonusLooked.push_back(bonusSkinTemplates[index]);
  }
  // With every skin won, any of them may be shown.
  if (tubesBonusLooked.empty()) return tubeLevelBonus = randomIndex(bonusSkinTemplates);

  const int pick = randomIndex(tubesBonusLooked);
  // The pick is an index into the shorter list of locked skins, and the caller needs one into
  // bonusSkinTemplates. If the first two skins are won, pick 0 stands for index 2; the mark in the
  // template's name leads back to it.
  for (int index = 0; index < skinCount; ++index) {
    if (tubesBonusLooked[pick].name.find(bonusSkinMark(index)) != std::string::npos) return tubeLevelBonus = index;
  }
  return tubeLevelBonus = pick;
}

bool LevelManager::hasDancers() const {
  return isLevelBonus || PrefsUtils::isCharacterSkin(PrefsUtils::CurrentTubeId());
}

void LevelManager::LevelBonus() {
  // A show that is still running is stopped, or two of them would each open a screen.
  winBonus_.stop();
  winBonus_ = start(IEShowWinBonus());
}

engine::Routine LevelManager::IEShowWinBonus() {
  // The dance runs on its own alongside this routine, within the five seconds waited below.
  Dancing();
  UIManager::Instance->hideLevelScreens();
  co_await engine::seconds(kDanceSeconds);

  const int level = PrefsUtils::Level1();
  engine::log("Level = {}", level);
  engine::log("Level Bonus = {}", EndBonus);
  // With EndBonus at 3, a gift is due at level 4 and then at 6, 11, 16 and so on.
  const bool giftIsDue = level == EndBonus + 1 || (level > EndBonus && (level - 1) % kLevelsBetweenGifts == 0);
  SoundManager::Instance->StopSound();
  if (giftIsDue && skinState(PrefsUtils::CurrentTubeId() - 1) != PrefsUtils::kOwned) {
    UIManager::Instance->ShowGift();
  } else {
    UIManager::Instance->ShowWin();
  }
}

void LevelManager::Dancing() {
  // Only one dance runs at a time; a second would shake the tubes and play the particles again.
  StopIEBreakAndDance();
  breakAndDance_ = start(IEBreakAndDance());
}

void LevelManager::StopIEBreakAndDance() { breakAndDance_.stop(); }

engine::Routine LevelManager::IEBreakAndDance() {
  for (const auto& tube : tubes) tube->TubeShaking();
  co_await engine::seconds(0.5f);

  for (const auto& tube : tubes) tube->ParticleSystem->play();
  co_await engine::seconds(0.2f);

  SoundManager::Instance->PlayOneShot(Sfx::kBonusDance);
  for (const auto& tube : tubes) {
    // The glass of every tube is hidden, but only complete ones get a character, so empty tubes
    // vanish from the board.
    tube->MainTube->hide();
    if (!tube->iscomplete) continue;
    // A character that is already on show is kept as it is, except below level 3, where it is set
    // up each time.
    if (PrefsUtils::Level1() < 3 || !tube->Character->activeSelf()) tube->SetupCharacter();
    tube->Character->show();
    if (auto* animator = tube->Character->getInChildren<engine::Animator>()) animator->crossFade("dancing", 0.1f);
  }
}

}  // namespace game
