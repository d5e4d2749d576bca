#pragma once

#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"

namespace game {

class MyDancer;

/// The club's dancers, who dance for a tip. Its object holds the tip buttons, and is scaled to nothing to hide them.
class DancerController : public engine::Component {
 public:
  static inline engine::Ref<DancerController> Instance;
  static constexpr int kDances = 4;

  std::vector<engine::Ref<game::MyDancer>> MyDancer;
  std::vector<engine::Template> TemplateDancer;  ///< The first four go with the tube skins that have a character.
  float danceTime = 3.25f, loopCount = 5;
  int price = 250;
  int dancerSelected = 0;

  engine::Ref<engine::Object> Tip, Ads;
  engine::Ref<engine::ui::Button> BtnTip, BtnAds;
  engine::Ref<engine::Light> light;
  engine::Ref<engine::ParticleSystem> FXMinusMoney, FXOpenShop;
  engine::Ref<engine::AudioSource> DancingMusic;

  void SetupDancer();
  /// Offers the tip for gold or for an ad, as the balance allows; during a dance, for when it is over.
  void CheckGold();
  void ClickBtnTip();
  void ClickBtnAds();
  /// A dance that is under way starts over.
  void Dancing();
  /// Lights the stage for the length of a dance, and then brings the buttons back.
  void ShowUI();

  void onCreate() override;
  void onEnable() override { endDance(); }
  void onStart() override;
  void onDisable() override;

 private:
  void playDanceMusic();
  engine::Routine lightStage();
  void endDance();

  bool dancing_ = false;
  engine::TaskHandle show_;
};

}  // namespace game
