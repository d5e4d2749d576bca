#pragma once

#include <string>

#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

class CompleteUI;

/// The gift box, which swells and bursts to show a tube skin.
class GiftOpen : public engine::Component {
 public:
  engine::Ref<engine::Object> Gift, Reward;
  engine::Ref<engine::ui::Image> UITube;
  engine::Ref<engine::ParticleSystem> ConfettiFX, ShineFX, SmokeFX, BreakFX;

  void Open(const std::string& spritePath);

  void onEnable() override;

 private:
  void burst();
};

/// Offers the skin of a bonus level for a rewarded ad, and then gives way to the win screen.
class GiftController : public engine::Component {
 public:
  engine::Ref<game::GiftOpen> GiftOpen;
  engine::Ref<engine::ui::Button> BtnGetIt, BtnLoseIt, BtnDone;
  engine::Ref<game::CompleteUI> CompleteUI;

  void OnButtonGetIt();
  void OnButtonLoseIt() { OnButtonDone(); }
  void OnButtonDone();

  void onCreate() override;
  void onEnable() override;

 private:
  engine::Routine present();
  void offer(engine::ui::Button& button);
  void grant();
};

}  // namespace game
