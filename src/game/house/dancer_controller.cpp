/*
 * Fills the stage with dancers of one template and runs a dance once a tip is paid in gold or by
 * an ad. Both ways end in `Dancing`, which sets every slot moving, starts the music and hands over
 * to a timed routine. When that runs out, `endDance` puts the light out and offers the buttons
 * again. `dancing_` marks the time between, so that a `CheckGold` during a dance can't bring the
 * buttons back early.
 */
#include "game/house/dancer_controller.hpp"

#include "engine/engine.hpp"
#include "game/house/club_wallet.hpp"
#include "game/house/my_dancer.hpp"
#include "game/house/popup_info_table.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace game {
namespace {

constexpr int kFirstCharacterSkin = 9, kLastCharacterSkin = 12;

}  // namespace

void DancerController::onCreate() {
  Instance = this;
  SetupDancer();
  BtnTip->onClick(owned(&DancerController::ClickBtnTip));
  BtnAds->onClick(owned(&DancerController::ClickBtnAds));
}

void DancerController::onStart() {
  if (PrefsUtils::FirstTimeInHouse() != 0) return;
  PrefsUtils::FirstTimeInHouse.set(1);
  if (FXOpenShop) FXOpenShop->play();
}

// The flag is cleared here, and `onEnable` runs `endDance`, so a dance cut short doesn't leave the
// buttons hidden.
void DancerController::onDisable() {
  dancing_ = false;
  if (FXMinusMoney) FXMinusMoney->stop();
}

void DancerController::SetupDancer() {
  dancerSelected = PrefsUtils::CurrentTubeId();
  if (TemplateDancer.empty()) return;
  // Skins 9 to 12 go with templates 0 to 3, so skin 11 gets template 2. Any other skin, or one
  // past the end of a short list, gets a random template.
  const int ofSkin = dancerSelected - kFirstCharacterSkin;
  const bool hasOwn = ofSkin >= 0 && dancerSelected <= kLastCharacterSkin && ofSkin < std::ssize(TemplateDancer);
  const engine::Template& dancer = hasOwn ? TemplateDancer[ofSkin] : engine::Random::pick(TemplateDancer);
  for (const auto& slot : MyDancer) {
    slot->danceTime = danceTime;
    slot->loopCount = loopCount;
    slot->SpawnDancer(dancer);
  }
}

void DancerController::CheckGold() {
  Tip->setActive(canAfford(price));
  Ads->setActive(!canAfford(price));
  if (!dancing_) object().localScale = engine::Vec3(1);
}

void DancerController::ClickBtnTip() {
  if (PopupInfoTable::isOpen()) return;
  bookGold(-price);
  if (PopupInfoTable::Instance) PopupInfoTable::Instance->CheckAllTable();
  zuvizi::sdk::FIRhelper::logEvent("click_to_tip");
  Dancing();
}

void DancerController::ClickBtnAds() { watchClubAd("click_watch_ads_to_tip", owned(&DancerController::Dancing)); }

void DancerController::Dancing() {
  if (!running()) return;
  // One draw serves all the slots, so they get the same dance.
  const int dance = engine::Random::range(0, kDances);
  for (const auto& slot : MyDancer) slot->Dancing(dance);
  if (PrefsUtils::SoundOn()) playDanceMusic();
  dancing_ = true;
  object().localScale = engine::Vec3(0);
  if (FXMinusMoney) FXMinusMoney->play();
  ShowUI();
}

// The dance joins the game's tune on its beat, in the same bar of the chords that they share, and joins it again each
// time the tune starts over, as it does after an ad: the tune begins where the game says, and the dance follows it.
void DancerController::playDanceMusic() {
  const auto& sound = SoundManager::Instance;
  if (sound && sound->audioSource) return DancingMusic->playInStepWith(*sound->audioSource);
  DancingMusic->play();
}

void DancerController::ShowUI() {
  // Without this the routine of an earlier dance would end the new one too soon.
  show_.stop();
  show_ = start(lightStage());
}

engine::Routine DancerController::lightStage() {
  light->object().show();
  // By default 3.25 * 5, or 16.25 seconds.
  co_await engine::seconds(danceTime * loopCount);
  endDance();
}

void DancerController::endDance() {
  // Cleared before `CheckGold`, which leaves the object at scale 0 while a dance is on.
  dancing_ = false;
  CheckGold();
  light->object().hide();
}

}  // namespace game
