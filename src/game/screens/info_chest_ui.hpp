#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// The experience bar on a screen of its own. Each showing grants experience.
class InfoChestUI : public engine::Component {
 public:
  static inline engine::Ref<InfoChestUI> Instance;

  engine::Ref<engine::ui::Button> nextButton;
  engine::Ref<engine::ui::Label> exp;
  engine::Ref<engine::ui::Image> ChestFill;
  engine::Ref<engine::Object> GlassBonus;

  void NextLevel();

  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onStart() override { nextButton->onClick(owned(&InfoChestUI::NextLevel)); }

 private:
  void ShowBonus();
};

}  // namespace game
