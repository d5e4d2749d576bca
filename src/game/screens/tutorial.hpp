#pragma once

#include "engine/ui/image.hpp"

namespace game {

/// The hand that keeps tapping for as long as it is shown.
class Tutorial : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Tut;

  void onEnable() override { start(tapForever()); }
  void onDisable() override;

 private:
  engine::Routine tapForever();
};

}  // namespace game
