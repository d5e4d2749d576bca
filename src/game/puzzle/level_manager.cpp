/*
 * Builds the board of a level in place of the one before it. LoadLevel settles the bonus state and
 * the level's record first, since skins and tubes depend on them, then destroys the old board,
 * resets the state of play, and creates goals and tubes from `leveData`. The hand, the quest and
 * the timer for the ad preload come last, when the board stands.
 */
#include "game/puzzle/level_manager.hpp"

#include "engine/engine.hpp"
#include "game/house/camera_transition.hpp"
#include "game/puzzle/board_layout.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"
#include "game/screens/try_again.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

using zuvizi::sdk::AdsHelper;
using zuvizi::sdk::FIRhelper;

constexpr float kNarrowScreenAspect = 0.51f;
constexpr int kFirstLevelWithHelpers = 3;
constexpr float kAdPreloadDelay = 1;

void logPlayEvent(int level) {
  if (PrefsUtils::IsPlayDailyLevel()) {
    FIRhelper::logEvent(fmt::format("ranking_play_{:03}", PrefsUtils::Level1() - 1));
  } else if (!viewEventName().empty()) {
    FIRhelper::logEvent(fmt::format("level_{:03}_play_{}", level, viewEventName()));
  }
}

}  // namespace

void LevelManager::onCreate() {
  Instance = this;
  builtInPlan_ = remoteLevelConfig;
  setStep();
  const bool narrow = engine::Screen::aspect() <= kNarrowScreenAspect;
  ortho = narrow ? kNarrowScreenOrtho : kWideScreenOrtho;
  if (narrow) distanceTube = 1.25f;
}

void LevelManager::onStart() {
  // Cleared before the first load, which reads it to choose the play event and the bonus skin.
  PrefsUtils::IsPlayDailyLevel.set(false);
  // Only a hint that is on screen may hold the taps back, and it says so anew each time it shows.
  if (!PrefsUtils::TutisShow()) PrefsUtils::TutisShow.set(true);
  LoadLevel(PrefsUtils::Level1(), false);
}

void LevelManager::LoadLevel(int lvID, bool isRestart) {
  UIManager& ui = *UIManager::Instance;
  // Goes by Level1 and not by `lvID`, so both buttons stay hidden while Level1 is 1 or 2.
  const bool hasHelpers = PrefsUtils::Level1() >= kFirstLevelWithHelpers;
  ui.restartBtn->object().setActive(hasHelpers);
  ui.btn_BackStep->object().setActive(hasHelpers);

  decideBonus(lvID);
  if (!isRestart) logPlayEvent(lvID);
  TubeInLevel->show();
  // Before the level's record, whose own rule for the extra tube has the last word.
  if (cameraTransition::Instance) cameraTransition::Instance->Active_Btn_Undo();
  LoadLevelData(lvID);
  clearBoard();
  ui.SetLevelText();

  buildGoals();
  for (const Data& entry : leveData.data) {
    Tube& tube = createTube(entry._items);
    if (tube.IsNone()) --TubeRequireCount;
    CacheAllTube(tube.idTube, 0, tube);
    TestPos(tube, false);
  }
  SettingBackGround(static_cast<int>(tubes.size()));
  placeHand();
  ShowQuest();

  // Loading again within the delay drops the earlier timer, so that quick restarts ask for one ad
  // and not several.
  adPreload_.stop();
  adPreload_ = after(kAdPreloadDelay, [this] { LoadAds(); });
}

void LevelManager::clearBoard() {
  StopIEBreakAndDance();
  for (auto* list : {&tubes, &requireTubes}) {
    // Each list is emptied before its tubes are destroyed, so nothing that runs meanwhile can find
    // a dying tube in it.
    for (const auto& tube : std::exchange(*list, {})) tube->object().destroyNow();
  }
  leaving_ = nullptr;
  selectTube = currentSelectTube = nullptr;
  StepCount = stepTut = 0;
  dailyRunEnded_ = false;
  backStep = kUndoAllowance;
  setStep();
  WatchAds5Step->hide();
  storeRetry(Retry::None);
  GameManager::Instance->IsWin = false;
}

void LevelManager::buildGoals() {
  std::vector<Data> goals = leveData.requireData;
  // Goals whose first slot is empty are dropped, from a copy, before the count that places the
  // rest is taken.
  std::erase_if(goals, [](const Data& goal) { return goal._items[0] == 0; });
  for (int index = 0; index < std::ssize(goals); ++index) {
    Tube& goal = engine::instantiate(goalTemplate, goalGroup.get()).require<Tube>();
    goal.tubeColors = goals[index]._items;
    goal.object().localPosition = goalPlace(index, static_cast<int>(goals.size()));
    goal.Init(false);
    requireTubes.push_back(goal);
  }
}

Tube& LevelManager::createTube(const Slots& slots) {
  // The bonus index is used as it is, from 0, while the id of the usual skin counts from 1.
  const int bonusSkin = PrefsUtils::IsPlayDailyLevel() ? tubeDaily : tubeLevelBonus;
  const engine::Template& skin =
      isLevelBonus ? bonusSkinTemplates.at(bonusSkin) : skinTemplates.at(PrefsUtils::CurrentTubeId() - 1);

  Tube& tube = engine::instantiate(skin, tubeGroup.get()).require<Tube>();
  // Taken before the tube is added, so the id is its index in `tubes`; this needs clearBoard to
  // have emptied the list.
  tube.idTube = static_cast<int>(tubes.size());
  tube.object().name = fmt::format("Tube{}", tube.idTube);
  tube.tubeColors = slots;
  tube.Init(true);
  tubes.push_back(tube);
  return tube;
}

void LevelManager::LoadAds() {
  if (!AdsHelper::Instance) return;
  const int level = std::max(PrefsUtils::Level(), PrefsUtils::Level1());
  AdsHelper::Instance->loadFull4ThisTurn("level_manager_load_ads", false, level, 0, true, nullptr);
}

engine::Color LevelManager::plainColor(int color) const {
  // Colour 1 has the first texture, as 0 stands for an empty slot and must not be passed.
  const engine::Texture& texture = *TubeTexture.at(color - 1);
  return texture.pixel(texture.width / 2, texture.width / 2);
}

}  // namespace game
