/*
 * Grants experience as soon as the screen is enabled and shows the bar filling. A full bar leads
 * to the bonus by itself after the animation; otherwise the button starts the next level.
 */
#include "game/screens/info_chest_ui.hpp"

#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/complete_ui.hpp"
#include "game/screens/experience_bar.hpp"
#include "game/screens/ui_manager.hpp"

namespace game {
namespace {

constexpr ExperiencePace kPace{.delay = 0.35f, .bonusDelayMillis = 800};

}  // namespace

void InfoChestUI::onEnable() {
  GameManager::Instance->IsWait = true;
  SoundManager::Instance->PlayOneShot(Sfx::kChestFill);
  const bool bonusDue = gainExperience(*ChestFill, *exp, kPace, owned(&InfoChestUI::ShowBonus));
  // Hidden while a bonus is due, so that the player cannot start the next level before the bonus
  // opens.
  nextButton->object().setActive(!bonusDue);
}

void InfoChestUI::ShowBonus() {
  object().hide();
  GlassBonus->show();
}

void InfoChestUI::NextLevel() {
  UIManager::Instance->startNextLevel();
  object().hide();
  SoundManager::Instance->soundSource->stop();
  CompleteUI::CheckTut();
}

}  // namespace game
