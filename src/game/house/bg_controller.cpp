/*
 * Runs the buying and placing of decorations in the room. `followLevels` loads what is owned at
 * the start and after a level changes; `upGradeBG_click` checks and pays for the chosen slot, and
 * `_ClaimLv1` puts it in the room. A decoration's index picks the same child of `Upgrade` and of
 * `mesh`. The choice, the price and the levels are read from `PrefsUtils`, and `pulse` being
 * enabled doubles as leave to buy.
 */
#include "game/house/bg_controller.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/house/camera_transition.hpp"
#include "game/house/decorations.hpp"
#include "game/house/set_controller.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "sdk/shell/game_res.hpp"

namespace game {
namespace {

using engine::Object;

constexpr int kFurnishedFromLevel = 4, kPickerFromLevel = 5;
constexpr int kJukeboxSlot = 16;
constexpr float kPlaceDelay = 0.5f, kReopenDelay = 1.5f, kZoomSeconds = 3;

int highestLevel() { return std::max(PrefsUtils::Level(), PrefsUtils::Level1()); }

std::pair<int, int> levels() { return {PrefsUtils::Level(), PrefsUtils::Level1()}; }

bool goldCoversPrice() { return PrefsUtils::Money() >= PrefsUtils::CurrentPrice(); }

/// Each Euler angle goes its share of the shorter way.
engine::Quat turnedToward(const Object& from, const Object& to, float share) {
  engine::Vec3 angles = engine::eulerAngles(from.rotation());
  const engine::Vec3 goal = engine::eulerAngles(to.rotation());
  // From 350 to 10 degrees the difference is 20, so a share of a half gives 360, not 180.
  for (int axis = 0; axis < 3; ++axis) angles[axis] += engine::deltaAngle(angles[axis], goal[axis]) * share;
  return engine::euler(angles);
}

}  // namespace

void BgController::onStart() {
  btnUpgrade->onClick(owned(&BgController::upGradeBG_click));
  btnDone->onClick(owned(&BgController::Claim));
  currGround = PrefsUtils::currentGround();
  currentWall = PrefsUtils::currentWall();
  currentInTable = PrefsUtils::currentInTable();

  music->require<engine::Animator>().setEnabled(PrefsUtils::SoundOn());
  followLevels();
}

void BgController::followLevels() {
  levelsSeen_ = levels();
  // Gifts are granted before the count, so that they are in it. Below level 4 the count is 0
  // whatever is owned, and nothing is placed.
  decorations::grantGifts();
  currentUnlock = PrefsUtils::CurrenselectDeco();
  recount(highestLevel() >= kFurnishedFromLevel ? decorations::ownedCount() : 0);
  if (DecounlockCount >= 1) placeOwned();
}

void BgController::onFrame() {
  // A level is reached in play as often as at a start, and its gifts are the same.
  if (levels() != levelsSeen_) followLevels();
  // `cou` changes in `recount` and not in `buy`, so a purchase counts here only once it is claimed
  // or a level changes.
  if (cou == decorations::kCount) full = true;

  if (highestLevel() < kPickerFromLevel) {
    buttonDeco->setEnabled(false);
  } else {
    if (!MenuGame->activeSelf()) buttonDeco->setEnabled(true);
    buttonDeco->widget().color = engine::kWhite;
  }
  TxtPrice->text = std::to_string(PrefsUtils::CurrentPrice());
  ScaleIcon();
}

void BgController::ScaleIcon() {
  // Once `full` is set, or while the scene view is open, the pulse stays as it was, so `canBuy`
  // has to check the gold itself.
  if (!full && !UISceneView->activeSelf()) pulse->setEnabled(goldCoversPrice());
}

SetController& BgController::slot(int index) const { return Upgrade->child(index).require<SetController>(); }

void BgController::recount(int owned) {
  cou = DecounlockCount = owned;
  PrefsUtils::DecoUnlockCount.set(owned);
}

void BgController::placeOwned() {
  for (int i = 0; i < decorations::kCount; ++i) {
    const bool isOwned = decorations::isOwned(i);
    slot(i).object().setActive(isOwned);
    if (isOwned) slot(i).ShowDecoretion();
  }
  DisableDecoClaimDone();
}

void BgController::DisableDecoClaimDone() {
  for (int i = 0; i < decorations::kCount; ++i) {
    Object& marker = mesh->child(i);
    marker.setActive(!decorations::isOwned(i));
    // `_ClaimLv1` hides this child, so a marker still in use gets it back here.
    if (marker.activeSelf()) marker.child(0).show();
  }
}

bool BgController::canBuy(int chosen) const {
  return pulse->enabled() && !buyBlock->activeSelf() && decorations::isSlot(chosen) && !decorations::isOwned(chosen) &&
         goldCoversPrice();
}

void BgController::upGradeBG_click() {
  const int chosen = PrefsUtils::CurrenselectDeco();
  if (!canBuy(chosen)) return;

  const int lastSlot = Upgrade->childCount() - 1;
  if (PrefsUtils::LastDecoration() < lastSlot) {
    buy(chosen);
    // While a gift is pending the click ends here: the slot is owned, but no gold is taken and no
    // fanfare shown.
    if (decorations::isGiftPending()) return;
    zuvizi::sdk::GameRes::AddRes(zuvizi::sdk::RES_type::GOLD, -PrefsUtils::CurrentPrice());
  }
  if (PrefsUtils::LastDecoration() == lastSlot) PrefsUtils::LevelDecoration.set(1);
  if (PrefsUtils::LevelDecoration() == 2) upgradeWithTag();
  fanfare->show();
}

void BgController::buy(int chosen) {
  // Runs before `markOwned`, so the chosen slot's marker stays on until `_ClaimLv1` hides its
  // child.
  DisableDecoClaimDone();
  slot(chosen).showMesh();
  panel->show();
  panel_preview_Deco->hide();

  currentUnlock = chosen;
  ++DecounlockCount;
  PrefsUtils::DecoUnlockCount.set(PrefsUtils::DecoUnlockCount() + 1);
  decorations::markOwned(chosen);
}

void BgController::_ClaimLv1() {
  const int chosen = PrefsUtils::CurrenselectDeco();
  if (!decorations::isSlot(chosen)) return;

  // Counted anew rather than raised by one, so a repeated claim does not add twice. It also brings
  // `cou` up to what `buy` counted.
  recount(decorations::ownedCount());
  panel->hide();
  basedeco->show();
  slot(chosen).Spawn();
  slot(chosen).object().show();
  UISceneView->hide();
  waitSpawn(slot(chosen).object());
  LevelManager::Instance->tutTap->hide();
  mesh->child(chosen).child(0).hide();
}

void BgController::waitSpawn(Object& place) {
  after(kPlaceDelay, place.require<SetController>().owned(&SetController::ShowDecoretion));
}

void BgController::waitSpawnDeco() {
  after(kReopenDelay, [] { cameraTransition::Instance->Show_panel_deco_preview(); });
}

void BgController::Show_preview_deco() {
  // Past the last slot there is nothing to preview.
  if (decorations::isSlot(currentUnlock + 1)) slot(currentUnlock + 1).showMesh_preview();
}

void BgController::setJukeboxAnimated(bool animated) {
  if (auto* animator = slot(kJukeboxSlot).firstLook->getInChildren<engine::Animator>()) animator->setEnabled(animated);
}

void BgController::zoomCam() {
  // Worked out at each call, so the later step uses its own frame's time: 0.02 s at a speed of 5
  // gives 0.1.
  const auto share = [this] { return std::clamp(engine::Time::delta() * speed, 0.f, 1.f); };
  cam->setPosition(view->position());
  cam->setRotation(turnedToward(*cam, *currentView, share()));
  after(kZoomSeconds, [this, share] {
    // A single step, measured from `currentView`: with a share of 0.1 and the camera 10 units
    // away, it lands 1 unit from it.
    cam->setPosition(glm::mix(currentView->position(), cam->position(), share()));
    cam->setRotation(turnedToward(*currentView, *cam, share()));
  });
}

}  // namespace game
