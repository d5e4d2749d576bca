#pragma once

#include "engine/ui/label.hpp"

namespace game {

/// Shows the gold balance.
class MoneyBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> txtMoney;

  void onEnable() override { onFrame(); }
  void onFrame() override;
};

}  // namespace game
