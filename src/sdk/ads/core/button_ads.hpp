#pragma once

#include "engine/ui/button.hpp"

namespace zuvizi::sdk {

/// Keeps the button on its object enabled exactly while there is a rewarded ad for it.
class ButtonAds : public engine::Component {
 public:
  void onStart() override;
  void onFrame() override;

 private:
  engine::Ref<engine::ui::Button> btn;
};

}  // namespace zuvizi::sdk
