/*
 * Flies the room's camera to currentView and switches the screens, the touch dragging and the
 * board to match. Starting a mode stores the choice, flies to the tubes and loads the level only
 * when the flight completes; leaving the board leads to returnToRoom, which undoes this. Move
 * reads currentView, so a new destination must be set before the call. The delayed parts are held
 * in screenSwitch_ and visit_, which are stopped when something newer takes over.
 */
#include "game/house/camera_transition.hpp"

#include "engine/engine.hpp"
#include "engine/render/ahead.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/touch_camera.hpp"
#include "game/house/bg_controller.hpp"
#include "game/house/character.hpp"
#include "game/house/drag_grid.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/try_again.hpp"
#include "game/screens/ui_manager.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

constexpr int kHelpersFromLevel = 3;
constexpr int kPourRule = 2;
constexpr float kReturnSeconds = 1, kVisitSeconds = 2, kResumeDelay = 1.5f;

/// The tables, the long chair and the lanterns fill the room, and are seen from here and not from a viewpoint.
constexpr int kTablesSlot = 0, kLongChairSlot = 1, kLanternsSlot = 8;
// The same place as kRoomPosition but 50 units higher in y.
const engine::Vec3 kRaisedPosition{0, -50, -600};

int levelOf(cameraTransition::Mode mode) {
  return mode == cameraTransition::kNewMode ? PrefsUtils::CurrentLevel2() : PrefsUtils::CurrentLevel1();
}

// Null entries are skipped, which lets callers pass objects that a scene leaves out.
void setActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->setActive(active);
  }
}

}  // namespace

float cameraTransition::Move(engine::Action complete) {
  // Clears the running flight first, so that two flights never pull at the camera together. The
  // time follows from the distance: 1000 units at the default speed of 500 take 2 seconds.
  engine::tween::killAll(object());
  const float seconds = glm::distance(object().position(), currentView->position()) / transitionSpeed;
  engine::tween::move(object(), currentView->position(), seconds).onComplete(std::move(complete));
  engine::tween::rotateUnwrapped(object(), engine::eulerAngles(currentView->rotation()), seconds);
  return seconds;
}

void cameraTransition::switchScreens(bool toRoom, float seconds) {
  // A switch that is still waiting would set the dragging for the wrong screen. Without this,
  // starting a level within 2 seconds of coming back would turn dragging on during the level.
  screenSwitch_.stop();
  screenSwitch_ = start(_wait(toRoom, seconds));
}

engine::Routine cameraTransition::_wait(bool tru, float time) {
  UISceneview->setActive(tru);
  Ingame->setActive(!tru);
  // Set before the wait, so that visitDecoration sees the change at once, while the dragging
  // changes only after twice the given time.
  GameManager::Instance->isInGame = !tru;
  co_await engine::seconds(2 * time);
  if (tru) {
    ActiveInGame();
  } else {
    DeActiveInGame();
  }
}

void cameraTransition::startMode(Mode chosen) {
  // A visit that is still going on would take the flight over, and the level would never load.
  visit_.stop();

  LevelManager& board = *LevelManager::Instance;
  board.WatchAds5Step->hide();
  DisableMoneyBar();
  DisableCustomer();
  board.setStep();

  const std::string level = std::to_string(levelOf(chosen));
  txtLevel_main->text = "Level " + level;
  mode[chosen]->text = level;
  PrefsUtils::lastplayMode.set(chosen + 1);
  // Must be stored before the flight ends, because arriveAtTubes reads it to choose which level to
  // load.
  PrefsUtils::checkmode.set(chosen == kNewMode);
  PrefsUtils::Mode.set(kPourRule);

  currentView = views[kTubeView];
  switchScreens(false, 0);
  character->OnHello();
  Active_Btn_Undo();
  setActive(DecoDisable, false);
  // The board's pictures are made while the camera flies, so that the level opens sharp.
  board.SwitchView();
  // The flight starts while this argument is worked out, and its duration plus one second is what
  // gets passed on.
  engine::prepareToShow(*Tube, Move(owned(&cameraTransition::arriveAtTubes)) + 1);
  zuvizi::sdk::FIRhelper::logEvent(chosen == kNewMode ? "click_newmode" : "click_classic");
}

void cameraTransition::arriveAtTubes() {
  showBoard(true);
  LevelManager::Instance->LoadLevel(PrefsUtils::checkmode() ? PrefsUtils::Level1() : PrefsUtils::Level(), false);
  UIManager::Instance->offerOwedBonus();
}

void cameraTransition::showBoard(bool shown) {
  Tube->setActive(shown);
  object().require<engine::Camera>().setEnabled(!shown);
}

void cameraTransition::showRoom(bool shown) {
  // Otherwise a switch still waiting could change the dragging again after it has been set here.
  screenSwitch_.stop();
  UISceneview->setActive(shown);
  object().require<engine::Camera>().setEnabled(shown);
  setDrag(shown);
}

void cameraTransition::back() { LevelManager::Instance->leaveBoard(owned(&cameraTransition::returnToRoom)); }

void cameraTransition::returnToRoom() {
  // After a win, or while a retry is pending, nothing below runs and the board stays as it is.
  if (GameManager::Instance->IsWin || isRetryPending()) return;

  EnableMoneyBar();
  EnableCustomer();
  LevelManager::Instance->tutTap->hide();
  for (const Mode each : {kClassic, kNewMode}) mode[each]->text = std::to_string(levelOf(each));
  UIManager::Instance->winUI->hide();

  currentView = views[kRoomView];
  // Dragging comes back 2 seconds later, since _wait doubles this time, and not while the camera
  // is setting off.
  switchScreens(true, kReturnSeconds);
  Move();
  showBoard(false);
  setActive(DecoDisable, true);
}

void cameraTransition::CheckFreeDeco() {
  if (!decorations::isGiftPending()) return;
  EnableCustomer();
  UISceneview->hide();
  // The mode is read when the delay is over, so it is the one stored at that moment.
  after(kResumeDelay, [this] { startMode(PrefsUtils::checkmode() ? kNewMode : kClassic); });
}

void cameraTransition::Decoshow() {
  setActive({Deco, DecobacktoMain}, true);
  UISceneview->hide();
}

void cameraTransition::DecoBack() {
  setActive({Deco, DecobacktoMain}, false);
  switchScreens(true, 0);
  // No destination is chosen here: the camera flies to whatever currentView was last set to.
  Move();
  showBoard(false);
}

void cameraTransition::Show_panel_deco_preview() {
  PrefsUtils::Free.set(decorations::kFreeOver);
  dragGrid->CheckTapFull();
  // The camera jumps here first, so the flight started by Move below sets out from this position.
  object().setPosition(kRoomPosition);
  DisableDrag();
  Move();
  UISceneview->hide();
  panel_deco_preview->show();

  DecoPreviewController& buyButton = *DecoPreviewController::Instance;
  if (BgController::Instance->full) {
    buyButton.DisableButtonUpgrade();
    buyButton.EnableDecoMax();
  } else {
    buyButton.EnableButtonUpgrade();
    buyButton.DisableDecoMax();
  }
}

void cameraTransition::back_deco_view() {
  if (isRetryPending()) return;
  EnableDrag();
  UISceneview->show();
  object().setPosition(kRoomPosition);
  panel_deco_preview->hide();
}

void cameraTransition::Claim_move_cam() {
  const int slot = PrefsUtils::CurrenselectDeco();
  // A stored choice that is no slot leaves the camera and the dragging untouched.
  if (!decorations::isSlot(slot)) return;

  // These three have no flight: the camera is put in place at once and can be dragged straight
  // away. For the others, dragging stays off until the visit is over.
  if (slot == kTablesSlot || slot == kLongChairSlot || slot == kLanternsSlot) {
    object().setPosition(slot == kLanternsSlot ? kRoomPosition : kRaisedPosition);
    EnableDrag();
    return;
  }
  DisableDrag();
  currentView = DecoNew->child(slot);
  visit_.stop();
  // The routine runs on GameManager and not on this component, so it is static and is handed the
  // component as self.
  visit_ = GameManager::Instance->start(visitDecoration(this));
}

engine::Routine cameraTransition::visitDecoration(Ref<cameraTransition> self) {
  self->Move();
  // The wait is fixed, whatever Move returns. At the default speed it covers 1000 units; a longer
  // flight is cut off by the one back to the room.
  co_await engine::seconds(kVisitSeconds);
  self->currentView = self->views[kRoomView];
  self->Move();
  co_await engine::seconds(kVisitSeconds);
  // A level may have begun during the visit, and the room must not become draggable under it.
  if (!GameManager::Instance->isInGame) self->EnableDrag();
}

void cameraTransition::Active_Btn_Undo() {
  if (shownLevel() < kHelpersFromLevel) {
    DisableBtnUndo();
    DisableBtnAddTube();
  } else {
    EnableBtnUndo();
    EnableBtnAddTube();
  }
}

void cameraTransition::EnableBtnUndo() { setGreyedOut(*Undo, false); }
void cameraTransition::DisableBtnUndo() { setGreyedOut(*Undo, true); }
void cameraTransition::EnableBtnAddTube() { setGreyedOut(*Add_Tube, false); }
void cameraTransition::DisableBtnAddTube() { setGreyedOut(*Add_Tube, true); }

void cameraTransition::EnableCustomer() { setActive(customer, true); }
void cameraTransition::DisableCustomer() { setActive(customer, false); }

void cameraTransition::setDrag(bool enabled) { object().require<engine::TouchCamera>().setEnabled(enabled); }

}  // namespace game
