/*
 * Switches two play buttons and refreshes their level labels, for callers that reach the component
 * created last through `Instance`.
 */
#pragma once

#include <array>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// The room's two play buttons and their level numbers.
class uiSceneViewConreoller : public engine::Component {
 public:
  // The values index `button` and `level`, so they must stay 0 and 1 to fit arrays of two.
  enum Mode { kClassic, kNewer };

  static inline engine::Ref<uiSceneViewConreoller> Instance;

  std::array<engine::Ref<engine::ui::Button>, 2> button;
  std::array<engine::Ref<engine::ui::Label>, 2> level;

  void EnableButtonClassic() { button[kClassic]->setEnabled(true); }
  void EnableButtonNewmod() { button[kNewer]->setEnabled(true); }
  void DisableButtonClassic() { button[kClassic]->setEnabled(false); }
  void DisableButtonNewmod() { button[kNewer]->setEnabled(false); }
  void UpdateTextLevelClassic();
  void UpdateTextLevelNewmod();

  void onCreate() override { Instance = this; }
};

}  // namespace game
